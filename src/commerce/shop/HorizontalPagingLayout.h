#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/templates/Template.h"
#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace Engine {
class HorizontalLayout;
class PointerArea;
class RectTransform;
class Toggle;
struct PointerEvent;
}  // namespace Engine

namespace Borea {

/// Shows a row of equally wide children one page at a time, with page dots, swipes and an optional timer.
class HorizontalPagingLayout final : public Component {
public:
    static constexpr float MoveTime = 0.3f;

    void Describe(Fields& field) override;

    /// Lays the children out as pages and starts on the first. Zero seconds never turn pages by themselves.
    void Render(TimeSpan swapDelay);
    void Next();
    void Previous();
    /// A drag on the pages ended.
    void OnDragEnded(float pressX, float endX);

    int CurrentPage() const { return _currentPage; }
    int MaxPage() const { return _maxPage; }
    /// On its way from one page to another: only then is a page seen in part.
    bool IsSliding() const { return _move.IsPlaying(); }

private:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void StartInterval();
    void MoveToCurrent();
    /// How far the left edge of the content's window lies inside the canvas's, in the canvas's units.
    float InsetFromCanvas(const Ref<RectTransform>& canvasRect) const;

    Ref<RectTransform> _content;
    Ref<HorizontalLayout> _layoutGroup;
    Ref<SceneObject> _dotsParent;
    Template _dotTemplate;
    Ref<PointerArea> _dragArea;

    std::vector<Ref<Toggle>> _dots;
    int _currentPage = 0;
    int _maxPage = 0;
    float _pageWidth = 0;
    float _targetX = 0;
    float _threshold = 0;
    TimeSpan _swapInterval;
    Subscription _interval;
    Tween _move;
};

}  // namespace Borea
