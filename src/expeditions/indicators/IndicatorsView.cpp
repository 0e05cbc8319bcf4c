/*
 * Owns one pointer per known target and decides on each frame which of them show and where.
 * RefreshRendersData adds targets, creates their pointers and regroups them; Refresh then measures
 * each target, lets IndicatorRules choose, and shows, hides and places the pointers. Groups and
 * chosen pointers are indices into `_indicatorsData`, so its order must not change without new
 * groups. Lock and LateUpdate go through the same Refresh, which makes the lock hold from frame to
 * frame.
 */
#include "expeditions/indicators/IndicatorsView.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "expeditions/indicators/IndicatorRules.h"
#include "expeditions/indicators/IndicatorView.h"
#include "framework/params/IParamsService.h"
#include "model/common/RecordChanges.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"

namespace Borea {

void IndicatorsView::Describe(Fields& field) {
    field("indicatorTemplate", _indicatorTemplate);
    field("indicatorsRoot", _indicatorsRoot);
    field("screenPadding", _screenPadding);
    field.Optional("indicatorsSafeArea", _indicatorsSafeArea);
    field.Optional("canvas", _canvas);
}

// Dispose comes before the store is passed on, so pointers and targets of an earlier run do not
// mix with the new one. The settings are read only here; later changes to the params wait for the
// next call.
void IndicatorsView::Initialize(WorldStore store, Ref<SceneObject> characterTransform) {
    const BaseValuesWrapper& values = OrBlank(OrBlank(Params().Current<ParamsWrapper>()->Values).Default);
    _minShowDistance = values.ExpeditionIndicatorsMinDistance;
    _similarTypesShowCount = values.ExpeditionIndicatorsSimilarTypesShowCount;
    _groupRadius = values.ExpeditionIndicatorsGroupRadius;
    _characterTransform = std::move(characterTransform);
    Dispose();
    Initialize(std::move(store));
}

// The three lists are emptied together: a group left behind would hold indices into an empty
// `_indicatorsData`.
void IndicatorsView::Dispose() {
    for (const IndicatorData& data : _indicatorsData) {
        if (data.Indicator) data.Indicator->Owner().Destroy();
    }
    _rendersData.clear();
    _indicatorsData.clear();
    _groupedIndicatorsData.clear();
}

void IndicatorsView::RefreshRendersData(const std::vector<RenderData>& rendersData) {
    const auto known = [](const auto& list, const Ref<SceneObject>& target) {
        return Any(list, [&](const auto& entry) { return entry.Target == target; });
    };
    // The check runs against the growing list, so a target that comes twice in one batch is also
    // added once, and the first entry wins.
    for (const RenderData& data : rendersData) {
        if (!known(_rendersData, data.Target)) _rendersData.push_back(data);
    }
    for (int i = 0; i < static_cast<int>(_rendersData.size()); ++i) {
        const RenderData& data = _rendersData[i];
        if (known(_indicatorsData, data.Target)) continue;
        const Ref<SceneObject> object = _indicatorTemplate.Instantiate(_indicatorsRoot);
        object->SetName(Format("Indicator_{0}", i));
        const Ref<IndicatorView> indicator = object->GetComponent<IndicatorView>();
        indicator->Render(data.Sprite);
        // Hide would return at once here, since a new pointer already counts as not visible, and
        // the template's body could stay on screen.
        indicator->ForceHide();
        _indicatorsData.push_back({data.Target, indicator, data.AvailableFunc});
    }
    std::vector<IndicatorRules::Member> members;
    for (const IndicatorData& data : _indicatorsData) {
        // A target that is gone keeps its place with a zero position, so that member indices still
        // match `_indicatorsData`; grouping leaves it out.
        members.push_back({.Position = data.Target ? data.Target->Position() : Vector3{},
                           .Icon = data.Indicator->Sprite().Name(),
                           .Destroyed = !data.Target});
    }
    // Groups form only here, from the positions of this moment. Targets that move apart later stay
    // grouped until the next call.
    _groupedIndicatorsData = IndicatorRules::GroupByRadius(members, _groupRadius);
    Refresh();
}

void IndicatorsView::Lock(bool value) {
    _isLocked = value;
    Refresh();
}

void IndicatorsView::LateUpdate() {
    Refresh();
}

void IndicatorsView::Refresh() {
    const Ref<Camera> camera = Camera::Main();
    // This comes before the lock check, so a lock set without a camera or character hides nothing
    // yet; LateUpdate applies it once both exist.
    if (!camera || !_characterTransform) return;
    if (_isLocked) {
        for (IndicatorData& data : _indicatorsData) data.Indicator->Hide();
        return;
    }

    const Rect safeArea = App().Instance<Screen>().SafeArea();
    std::optional<Rect> area;
    if (_indicatorsSafeArea) {
        // The corners are used as screen points without conversion, which needs a canvas whose
        // world units are screen pixels. Place relies on the same when it sets a screen point as
        // position.
        const auto corners = RectTransform::Of(*_indicatorsSafeArea).WorldCorners();
        area = IndicatorRules::Intersect(safeArea, Rect::Between(corners[0].XY(), corners[2].XY()));
    } else {
        area = safeArea;
    }
    if (!area) {
        Logger().Warning(
            Format("[IndicatorsView] Something wrong with _bannerSafeArea in {0}. No intersects with "
                   "SafeArea.Indicators area set as Screen.safeArea (fallback)",
                   Owner().Name()));
        // From here on `area` always holds a value, which the dereference below needs.
        area = safeArea;
    }

    const Vector3 character = _characterTransform->Position();
    std::vector<IndicatorRules::Member> members;
    for (const IndicatorData& data : _indicatorsData) {
        IndicatorRules::Member member{.Icon = data.Indicator->Sprite().Name(), .Destroyed = !data.Target};
        if (data.Target) {
            member.Position = data.Target->Position();
            // An entry without a check counts as available.
            member.Available = !data.AvailableFunc || data.AvailableFunc();
            member.Showable = IndicatorRules::IsShowable(camera->WorldToViewportPoint(member.Position),
                                                         Distance(character, member.Position), _minShowDistance);
        }
        members.push_back(std::move(member));
    }
    const std::vector<int> shown =
        IndicatorRules::ChooseShown(members, _groupedIndicatorsData, character, _similarTypesShowCount);
    for (int i = 0; i < static_cast<int>(_indicatorsData.size()); ++i) {
        if (Contains(shown, i)) {
            _indicatorsData[i].Indicator->Show();
        } else {
            _indicatorsData[i].Indicator->Hide();
        }
    }
    // Placing follows the choice because Place skips hidden pointers; a pointer shown in this pass
    // is thus positioned in the same pass.
    for (IndicatorData& data : _indicatorsData) Place(data, *area);
}

void IndicatorsView::Place(IndicatorData& data, const Rect& area) {
    // A pointer whose target is gone vanishes without the fade, as there is no position left to
    // follow.
    if (!data.Target) return data.Indicator->ForceHide();
    if (!data.Indicator->IsVisible()) return;
    const Ref<Camera> camera = Camera::Main();
    const float scale = _canvas ? _canvas->ScaleFactor() : 1;
    // Padding is in canvas units and the area in pixels: 70 units at a scale of 1.5 keep 105
    // pixels free.
    const Vector2 margin = Vector2::One * (_screenPadding * scale);
    const Vector2 point = IndicatorRules::Place(camera->WorldToScreenPoint(data.Target->Position()), area, margin);
    data.Indicator->Owner().SetPosition({point.X, point.Y, 0});
    const float angle = IndicatorRules::ArrowAngle(data.Target->Position(), _characterTransform->Position());
    data.Indicator->RotationRoot()->SetRotation(Quaternion::Euler({0, 0, angle}));
}

}  // namespace Borea
