#pragma once

#include "model/common/Kinds.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class IAssetsService;
class IRenderService;

/// The HUD's button to the other city. A hand points at it for a while when the camera looks for a travel sign.
class ChangeCityView final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    Observable<> ChangeCityListener() const;
    /// Shows where it leads.
    void Render(LocalityType locality);

private:
    void OnInitialized() override;
    void OnSignSought();

    Ref<Button> _button;
    Ref<Image> _image;
    Ref<Text> _text;
    Ref<SceneObject> _pointer;
    Service<IAssetsService> _assetsService;
    Service<IRenderService> _renderService;
    Subscription _pointerWait;
};

}  // namespace Borea
