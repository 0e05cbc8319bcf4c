#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "model/character/Tool.h"
#include "model/collectables/Collectable.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class IAssetsService;
class ICollectablesService;

/// One reward of the reward screen. It stays hidden until `ShowBounce`.
class RewardCellView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    /// An amount of 1 is not written.
    void Render(const Collectable& collectable, bool rare);
    void Render(ToolType tool, bool rare);
    void ShowBounce(float duration);

private:
    Ref<SceneObject> _root;
    Ref<SceneObject> _rareMark;
    Ref<Image> _icon;
    Ref<Text> _amountText;
    Service<ICollectablesService> _collectablesService;
    Service<IAssetsService> _assetsService;
    bool _showsAmount = false;
};

}  // namespace Borea
