#pragma once

#include <vector>

#include "base/Enum.h"
#include "base/Task.h"
#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Borea {

/// Where a slide enters from. With `None` it fades in where it is.
BOREA_ENUM(SlideDirection, None, FromLeft, FromRight);

/// One picture of the comic: it slides in, then its captions and bubbles pop up one by one.
class ComicSlideView final : public Component {
public:
    /// Seconds for each step.
    static constexpr float SlideDuration = 0.25f;

    void Describe(Fields& field) override;

    /// Cancelling completes it, and leaves the slide as it is at that moment.
    Task<> RenderAsync(CancellationToken token);
    void Hide();

private:
    /// Gives the place that the slide belongs in.
    Vector3 MoveOffStage();
    Task<> EnterAsync(Vector3 origin, CancellationToken token);

    SlideDirection _direction = SlideDirection::None;
    std::vector<Ref<SceneObject>> _layouts;
    /// These two are the slide's own unless they are given.
    Ref<Image> _image;
    Ref<RectTransform> _rectTransform;
};

}  // namespace Borea
