#pragma once

#include "engine/tween/Tween.h"
#include "objects/sinks/BaseSinkView.h"
#include "objects/sinks/SinkCells.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Borea {

/// A panel on the ground with the sink's title and needs. It takes goods once the character has stood on it a moment.
class DefaultSinkView : public BaseSinkView {
public:
    void Describe(Fields& field) override;

    void Render(const Sink& sink) override;
    void SetInside(bool isInside) override;

private:
    void OnInjectComplete() override;
    void Update() override;

    /// Folds the panel away for good, except while the character is within the hidden collider.
    void SetHidden();
    void Unfold(bool isNear);

    Ref<SceneObject> _root;
    Ref<Collider> _hiddenCollider;
    Ref<Image> _bgImage;
    Ref<Image> _progressImage;
    Ref<Text> _titleText;
    Ref<SceneObject> _iconImage;
    SinkCells _cells;
    Color _defaultColor{0, 0, 0, 0.1f};
    Color _activeColor{0.31f, 1, 0, 0.25f};

    bool _hidden = false;
    /// Seconds that the character has stood inside, and seconds that it must.
    float _insideTime = 0;
    float _insideTarget = 0;
    Tween _scaleTween;
    Tween _colorTween;
};

}  // namespace Borea
