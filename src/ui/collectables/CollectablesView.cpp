/*
 * Keeps cells for the carried kinds in a scrollable bar that folds between a collapsed and an
 * expanded height. Render first adds, updates or removes cells, then compares the new amounts with
 * the previous ones to settle the order. That order lives in the store: Resort dispatches the
 * changed kinds, then moves their cells by the list it reads back. Refresh animates the frame to
 * the height that FrameHeight works out.
 */
#include "ui/collectables/CollectablesView.h"

#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/CollectionsQuery.h"
#include "model/world/World.h"

namespace Borea {
namespace {

// Measured on an inactive copy that is destroyed at once, so the height is known before the first
// cell exists.
float HeightOf(const Template& cell) {
    const Ref<SceneObject> sample = cell.InstantiateInactive();
    const float height = RectTransform::Of(*sample).SizeDelta().Y;
    sample->DestroyImmediate();
    return height;
}

std::vector<CollectableType> ChangedTypes(const CompositeCollectable& previous, const CompositeCollectable& next) {
    // Both sides are joined, so a kind found on one side alone is compared too; Distinct keeps a
    // kind held on both from being listed twice.
    const auto types = Distinct(Concat(Map(previous, &Collectable::Type), Map(next, &Collectable::Type)));
    return Filter(types, [&](CollectableType type) { return previous.Safe(type) != next.Safe(type); });
}

}  // namespace

void CollectablesView::Describe(Fields& field) {
    field("view", _view);
    field("parent", _parent);
    field("dropdownButton", _dropdownButton);
    field("dropdownIconTransform", _dropdownIconTransform);
    field("scrollRect", _scrollRect);
    field("scrollRectTransform", _scrollRectTransform);
    field("scrollRectContentGroup", _scrollRectContentGroup);
}

void CollectablesView::OnInjectComplete() {
    _itemHeight = HeightOf(_view);
    _dropdownButton->Owner().SetActive(false);
    _dropdownButton->ClickListener().Subscribe(this, [this] {
        _expanded = !_expanded;
        Refresh();
    });
}

void CollectablesView::Render(const CompositeCollectable& collectables) {
    for (const Shared<Collectable>& collectable : collectables) RenderCell(collectable);
    _dropdownButton->Owner().SetActive(Counts().Collapsed < static_cast<float>(_views.size()));

    // Sorting dispatches, which can lead to a newer render, so it comes last.
    const auto previous = std::exchange(_currentCollectables, collectables);
    // _currentCollectables already holds the new amounts here, so a render started by the dispatch
    // compares against them. The first render has nothing to compare with and just applies the
    // stored order.
    previous ? Resort(*previous, collectables) : RestoreOrder();
}

void CollectablesView::RenderCell(const Shared<Collectable>& collectable) {
    const Ref<CollectableCellView> cell = _views.ValueOr(collectable->Type);
    if (collectable->Amount <= 0) {
        if (cell) RemoveCell(collectable->Type);
    } else if (cell) {
        cell->Render(collectable);
    } else if (CanCreateView(collectable->Type)) {
        CreateCell(collectable);
    }
}

bool CollectablesView::CanCreateView(CollectableType type) const {
    return !RequiredInCollections(type, *Params().Current<ParamsWrapper>());
}

void CollectablesView::CreateCell(const Shared<Collectable>& collectable) {
    const auto cell = _view.Instantiate<CollectableCellView>(_parent->Owner());
    cell->Owner().SetName(NameOf(collectable->Type));
    cell->Render(collectable);
    cell->Owner().SetSiblingIndex(IndexOf(Sorting(), collectable->Type));
    _views.Set(collectable->Type, cell);
    _parent->RebuildLayout();
}

void CollectablesView::RemoveCell(CollectableType type) {
    // Until the end of the frame it is still a child, and must not count among the others.
    SceneObject& cell = _views.At(type)->Owner();
    cell.SetActive(false);
    cell.SetAsLastSibling();
    cell.Destroy();
    _views.Remove(type);
}

List<CollectableType> CollectablesView::Sorting() const {
    return State()->Character->CollectablesSorting;
}

void CollectablesView::RestoreOrder() {
    // Counts placed cells, not list positions: if the second of three listed kinds has no cell,
    // the first gets 0 and the third gets 1.
    int index = 0;
    for (const CollectableType type : Sorting()) {
        if (const auto cell = _views.ValueOr(type)) cell->Owner().SetSiblingIndex(index++);
    }
}

void CollectablesView::Resort(const CompositeCollectable& previous, const CompositeCollectable& next) {
    const std::vector<CollectableType> changed = ChangedTypes(previous, next);
    if (changed.empty()) return;
    // Taken before the dispatch, which can change the stored order; ResortCell needs to know which
    // kinds were new to it.
    const List<CollectableType> listed = Sorting();
    Dispatch(CollectablesSortingUpdated{changed});

    for (const auto& [type, cell] : _views) {
        if (Contains(changed, type)) ResortCell(type, cell->Owner(), Contains(listed, type));
    }
    // A gain is about to fly to where its cell now is.
    _parent->RebuildLayout();
    // The collapsed height does not depend on the number of cells, so just the expanded frame
    // needs a new size.
    if (_expanded) Refresh();
}

void CollectablesView::ResortCell(CollectableType type, SceneObject& cell, bool wasListed) {
    const auto reserved = static_cast<int>(_priorityCollectableTypes.size());
    const bool hasPriority = Contains(_priorityCollectableTypes, type);
    const int current = cell.SiblingIndex();
    // The first slots, one per priority kind, are reserved. With two of them, an ordinary kind
    // that heads the sorting aims for slot 2, while a priority kind goes to 0 unless it is already
    // in slot 0 or 1, where it stays.
    const int target = !hasPriority ? reserved + IndexOf(Sorting(), type) : current < reserved ? current : 0;
    // A kind listed before can only move up; a new one is placed and animated even if its slot
    // does not change.
    if (wasListed && target >= current) return;

    cell.SetSiblingIndex(target);
    Tweens::Kill(cell);
    Tweens::Scale(cell, 1.f, EffectDuration).From(Vector3::Zero).SetEase(Ease::OutBack);
}

CollectablesView::DisplayCounts CollectablesView::Counts() const {
    const Shared<BaseValuesWrapper> values = Params().Current<ParamsWrapper>()->Values->Default;
    if (!State()->Expedition) return {values->CollectablesCollapsedCount, values->CollectablesExpandedCount};
    return {values->CollectablesExpeditionCollapsedCount, values->CollectablesExpeditionExpandedCount};
}

float CollectablesView::FrameHeight() const {
    const float space = _scrollRectContentGroup->Spacing();
    const float pitch = _itemHeight + space;
    const DisplayCounts counts = Counts();
    const auto cells = static_cast<float>(_views.size());
    // With cells of 100 and a spacing of 10, a count of 3 gives 3 * 110 - 10 = 320, three cells
    // and the two gaps between them; 3.5 gives 375, which adds a gap and 45 of the fourth cell.
    if (!_expanded) return counts.Collapsed * pitch - space;
    // Half of the next cell shows, to invite scrolling.
    return counts.Expanded < cells ? counts.Expanded * pitch + _itemHeight / 2 : cells * pitch - space;
}

void CollectablesView::Refresh() {
    _scrollRect->SetEnabled(_expanded);
    // A tap during the animation would otherwise leave two sequences resizing the same frame.
    _dropdownSequence.Kill();

    const Vector2 size{_scrollRectTransform->SizeDelta().X, FrameHeight()};
    const Sequence sequence =
        Tweens::NewSequence(this)
            .Append(Tweens::SizeDelta(_scrollRectTransform, size, EffectDuration).SetEase(Ease::OutBack))
            .Join(Tweens::LocalRotate(_dropdownIconTransform, Vector3{0, 0, _expanded ? 180.f : 0}, EffectDuration));
    // Folding in also brings the content back to its start, since scrolling is off from then on.
    if (!_expanded) sequence.Join(Tweens::AnchoredMove(_parent, Vector2::Zero, EffectDuration));
    _dropdownSequence = sequence;
}

}  // namespace Borea
