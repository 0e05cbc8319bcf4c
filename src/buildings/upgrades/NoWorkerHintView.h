#pragma once

#include <string>

#include "framework/injection/InjectContextBehaviour.h"
#include "model/Model.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class IAssetsService;
class IRenderService;
struct Npc;

/// Names the settler whom a building is waiting for, and shows where they are at a tap.
class NoWorkerHintView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void Render(const Npc& npc);

private:
    void OnInjectComplete() override;

    Ref<Text> _nameText;
    Ref<Image> _iconImage;
    Ref<Button> _button;
    Service<IRenderService> _renderService;
    Service<IAssetsService> _assetsService;
    std::string _latestNpcId;
};

}  // namespace Borea
