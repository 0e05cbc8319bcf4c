#pragma once

#include <optional>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/scene/templates/Template.h"
#include "framework/audio/AudioTrackType.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "ui/collectables/CollectableCellView.h"
#include "ui/collectables/ICollectablesView.h"

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

using CollectableCells = OrderedMap<CollectableType, Ref<CollectableCellView>>;

/// A screen's counters, and the show of icons that fly into them when something is gained.
class AppendCollectablesView final : public InjectContextBehaviour, public ICollectablesView {
public:
    /// How far from the effect root the icons appear along each axis, in canvas units.
    static constexpr float AppendAxisOffset = 300;

    /// The number of icons for an amount.
    static int FetchRenderValue(int amount);

    void Describe(Fields& field) override;

    void UpdateAmount(const CompositeCollectable& collectables) override;
    /// The gain must be in the world already.
    Task<> AppendAsync(CollectableType type, int amount, WorldStore world) override;

    /// From now on `UpdateAmount` shows only the kinds of that inventory.
    void SetInventoryLookUp(InventoryType inventoryTypeFilter) { _inventoryFilter = inventoryTypeFilter; }
    /// Cells beside those of the template, which come first.
    void SetViews(CollectableCells views) { _additionalCells = std::move(views); }
    /// Unset when no cell shows the kind.
    Ref<CollectableCellView> FindCollectableCellView(CollectableType collectableType) const;

    void PlaySfxWithDelay(AudioTrackType type, float delay);

private:
    /// Which cell shows which kind.
    struct CellData {
        CollectableType Type = CollectableType::None;
        Ref<CollectableCellView> View;

        void Describe(Fields& field);
    };

    /// `lastOf` is the whole amount for the last icon of a gain.
    Task<> FlyIconAsync(CollectableType type, const Ref<CollectableCellView>& cell, float delay,
                        std::optional<int> lastOf);
    void ShowFinalText(int amount);

    std::vector<CellData> _cellsData;
    Template _appendView;
    float _flyDelayStep = 0.025f;
    float _flyInitialDelay = 0.2f;
    Ref<SceneObject> _effectRoot;
    /// Where icons fly when no cell shows their kind.
    Ref<SceneObject> _noViewFinalPoint;
    Template _finalText;
    Service<IMultiChannelAudioService> _audioService;
    Service<ICollectablesService> _collectablesService;
    CollectableCells _additionalCells;
    std::optional<InventoryType> _inventoryFilter;
};

}  // namespace Borea
