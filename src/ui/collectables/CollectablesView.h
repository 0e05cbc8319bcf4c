#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "ui/collectables/AppendCollectablesView.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Button;
class RectTransform;
class ScrollView;
class VerticalLayout;
}  // namespace Engine

namespace Borea {

/// The bar of what the character carries: what a sink is waiting for on top, then what changed last. It folds out.
class CollectablesView final : public StoreBehaviour {
public:
    /// Seconds, of every animation of the bar.
    static constexpr float EffectDuration = 0.25f;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    /// A kind loses its cell at 0. Collection pieces never get one.
    void Render(const CompositeCollectable& collectables);
    /// The kinds to keep on top. Nothing moves until an amount changes.
    void SetPriorityCollectableTypes(std::vector<CollectableType> types) {
        _priorityCollectableTypes = std::move(types);
    }
    const CollectableCells& Views() const { return _views; }

private:
    /// How many cells show. They may be fractions, so that part of a cell peeps out.
    struct DisplayCounts {
        float Collapsed = 0;
        float Expanded = 0;
    };

    void OnInitialized() override { Refresh(); }

    void RenderCell(const Shared<Collectable>& collectable);
    /// Items that a collection asks for are shown in the collections screen, not in the bar.
    bool CanCreateView(CollectableType type) const;
    void CreateCell(const Shared<Collectable>& collectable);
    void RemoveCell(CollectableType type);
    List<CollectableType> Sorting() const;
    void RestoreOrder();
    void Resort(const CompositeCollectable& previous, const CompositeCollectable& next);
    void ResortCell(CollectableType type, SceneObject& cell, bool wasListed);

    DisplayCounts Counts() const;
    float FrameHeight() const;
    void Refresh();

    Template _view;
    Ref<RectTransform> _parent;
    Ref<Button> _dropdownButton;
    Ref<SceneObject> _dropdownIconTransform;
    Ref<ScrollView> _scrollRect;
    Ref<RectTransform> _scrollRectTransform;
    Ref<VerticalLayout> _scrollRectContentGroup;

    CollectableCells _views;
    std::vector<CollectableType> _priorityCollectableTypes;
    bool _expanded = false;
    float _itemHeight = 0;
    Tween _dropdownSequence;
    /// None before the first render.
    std::optional<CompositeCollectable> _currentCollectables;
};

}  // namespace Borea
