#pragma once

#include "engine/tween/Tween.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/settlers/Hunger.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

/// The HUD's bar of how well fed the town is. A tap on it explains hunger.
class PeopleHungerView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// Shown only while hunger is enabled. The bar rises at once and falls slowly.
    void Render(const Shared<Hunger>& hunger);

private:
    void OnInjectComplete() override;
    void SetFill(float fill);
    Task<> OnShowTutorialClick();

    Ref<Text> _progressText;
    Ref<SceneObject> _defaultIcon, _warningIcon;
    Ref<Image> _defaultProgressImage, _warningProgressImage;
    Ref<Button> _showTutorialButton;

    Tween _fall;
};

}  // namespace Borea
