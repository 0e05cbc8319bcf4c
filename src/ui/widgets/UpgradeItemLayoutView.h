#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "model/activities/ActivityType.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class IAssetsService;
struct World;

/// The badge of a tool: its icon and its level.
class UpgradeItemLayoutView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void Render(const Shared<World>& world, UpgradeType type);

private:
    Ref<Image> _icon;
    Ref<Text> _levelText;
    Service<IAssetsService> _assetsService;
};

}  // namespace Borea
