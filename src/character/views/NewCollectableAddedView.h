#pragma once

#include "engine/tween/Tween.h"
#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class ICollectablesService;
struct Collectable;

/// One gain, which pops up over the character and then destroys itself.
class NewCollectableAddedView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    void Render(const Collectable& collectable);
    /// Cuts it short to make room.
    void HideForce();

private:
    void PlayAnimation();
    Tween FadeOut() const;

    Ref<Text> _newCollectableText;
    Ref<Image> _newCollectableImage;
    Ref<CanvasGroup> _canvasGroup;
    Service<ICollectablesService> _collectablesService;
    Service<IMultiChannelAudioService> _audioService;
    Tween _sequence;
};

}  // namespace Borea
