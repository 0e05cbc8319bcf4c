/*
 * Draws a factory's panel on request from the world, the configuration and the predicted sinks.
 * The render methods look up the factory's configuration by id and do nothing when there is none.
 * Cells are kept in three separate lists, for inputs, product and delivered amounts, and
 * GetCellView reuses or creates them by type, so rendering again updates the panel instead of
 * adding to it. The progress bar is independent of the cells and runs on its own tween.
 */
#include "buildings/factory/FactoryView.h"

#include <array>

#include "buildings/factory/FactoryCollectableView.h"
#include "buildings/factory/FactoryRules.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Slider.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/TransformExtensions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "ui/widgets/WorldViews.h"

namespace Borea {

void FactoryView::Describe(Fields& field) {
    field("progressSlider", _progressSlider);
    field.Optional("canvasGroup", _canvasGroup);
    field("cellTemplate", _cellTemplate);
    field("fromParent", _fromParent);
    field("toParent", _toParent);
    field("amountTemplate", _amountTemplate);
    field("amountParent", _amountParent);
    field.Inject("_cacheService", _cacheService);
}

// The panel starts without what the template holds, but keeps the cells it made while it was still asleep.
void FactoryView::OnInjectComplete() {
    // A render call can create cells before injection completes, so a child is recognised by
    // comparing its address with the owners of the views in all three lists.
    const auto isCell = [this](const Ref<SceneObject>& child) {
        return std::ranges::any_of(std::array{&_fromViews, &_toViews, &_amountViews}, [&](const Cells* cells) {
            return std::ranges::any_of(*cells, [&](const auto& view) { return view && &view->Owner() == child.Get(); });
        });
    };
    for (const auto& parent : {_fromParent, _toParent, _amountParent}) {
        for (const Ref<SceneObject>& child : GetChildren(parent))
            if (!isCell(child)) child->Destroy();
    }
    if (_canvasGroup) FadeWithHud(*this, _canvasGroup);
}

void FactoryView::RenderItems(const std::string& id, const World& state) {
    EnsureInjected();
    const Shared<Factory> factory = FirstOrDefault(state.Factories, HasId(id));
    if (!factory) return;
    const Shared<FactoryValue> value = FindFactoryValue(*Params().Current<ParamsWrapper>(), factory->Id);
    if (!value) return;
    // Inputs and product use different lists, so a type that is both consumed and produced gets a
    // cell on each side.
    for (const Shared<Collectable>& input : value->RequiredCollectables)
        GetCellView(input->Type, _fromViews, _fromParent, _cellTemplate).RenderAmount(input->Amount);
    GetCellView(value->CollectableType, _toViews, _toParent, _cellTemplate).RenderAmount(value->Amount);
}

void FactoryView::RenderCapacity(const std::string& id, const World& state) {
    EnsureInjected();
    const Shared<FactoryValue> value = FindFactoryValue(*Params().Current<ParamsWrapper>(), id);
    if (!value) return;
    // A predicted sink replaces the world's sink as a whole and is not added to it. If the world
    // holds 7, the prediction 10 and the capacity is 10, the cell shows the full mark. Without a
    // sink the delivered list is empty.
    const Shared<Sink> sink = PredictedSink(id + Sink::AppendPostfix, state, _cacheService->Sinks().Value());
    const CompositeCollectable delivered{sink ? sink->Current : List<Collectable>{}};
    const CompositeCollectable capacity{value->MaxCollectables};
    for (const Shared<Collectable>& input : value->RequiredCollectables) {
        const int amount = delivered.Safe(input->Type);
        GetAmountView(input->Type).RenderAmount(amount, amount >= capacity.Safe(input->Type));
    }
}

void FactoryView::RenderProgress(float origin, float target, float duration) {
    // The old tween has to end before the value is set, or its next step would overwrite the new
    // origin.
    _progressTweener.Kill();
    _progressSlider->SetValue(origin);
    if (duration <= 0) return;
    const Ref<Slider> slider = _progressSlider;
    _progressTweener = Tweens::Value(this, origin, target, duration, [slider](float value) {
                           slider->SetValue(value);
                       }).SetEase(Ease::Linear);
}

float FactoryView::Progress() const {
    return _progressSlider->Value();
}

FactoryCollectableView& FactoryView::GetAmountView(CollectableType type) {
    return GetCellView(type, _amountViews, _amountParent, _amountTemplate);
}

FactoryCollectableView& FactoryView::GetCellView(CollectableType type, Cells& list, const Ref<SceneObject>& parent,
                                                 const Template& cell) {
    // Empty references are skipped, so a lost view is replaced by a new one. RenderItem below
    // stores the type that this search compares; without it the next call would not find the cell
    // and would create another.
    const auto found = std::ranges::find_if(list, [type](const auto& view) { return view && view->Type() == type; });
    if (found != list.end()) return **found;
    const auto view = cell.Instantiate<FactoryCollectableView>(parent);
    view->Owner().SetName(NameOf(type));
    view->RenderItem(type);
    list.push_back(view);
    return *view;
}

}  // namespace Borea
