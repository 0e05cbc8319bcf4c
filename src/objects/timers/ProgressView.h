#pragma once

#include "engine/tween/Tween.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/Model.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Borea {

/// A bar over a field, which pulses whenever its share changes.
class ProgressView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// From 0 to 1. The same share as last time does nothing, even after `Hide`.
    void Render(float percent);
    void Hide();
    /// The share last rendered.
    float Percent() const { return _latestPercent; }

private:
    void OnInjectComplete() override;

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _fillImage;
    float _latestPercent = 0;
    Tween _sequence;
};

}  // namespace Borea
