/*
 * Plays the show for a gain: icons appear around the effect root and fly to the counter of their
 * kind while it counts up. AppendAsync picks the cell, starts its recount and launches the icons
 * through FlyIconAsync; its task ends when the flights have ended. UpdateAmount writes amounts
 * into the cells without any icons. Both find cells by kind, and a gain without a cell gets a
 * fallback target and a floating text instead.
 */
#include "ui/collectables/AppendCollectablesView.h"

#include "base/Format.h"
#include "base/Random.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Text.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "model/world/World.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "ui/collectables/AppendCollectableView.h"

namespace Borea {
namespace {

constexpr double FinalTextSeconds = 1;

}  // namespace

// Up to 10 there is one icon per unit; above that, the amount divided by 10, 100 or 1000 is added
// to 10. So 50 gives 15 icons, 100 gives 20, 101 gives 11 and 25000 gives 35. Zero and negative
// amounts give none.
int AppendCollectablesView::FetchRenderValue(int amount) {
    if (amount <= 10) return std::max(amount, 0);
    const int perIcon = amount <= 100 ? 10 : amount <= 1000 ? 100 : 1000;
    return amount / perIcon + 10;
}

void AppendCollectablesView::CellData::Describe(Fields& field) {
    field.Required("collectableType", Type);
    field("collectableView", View);
}

void AppendCollectablesView::Describe(Fields& field) {
    field("cellsData", _cellsData);
    field("appendView", _appendView);
    field("flyDelayStep", _flyDelayStep);
    field("flyInitialDelay", _flyInitialDelay);
    field("effectRoot", _effectRoot);
    field.Optional("noViewFinalPoint", _noViewFinalPoint);
    field.Optional("finalText", _finalText);
    field.Inject("_audioService", _audioService);
    field.Inject("_collectablesService", _collectablesService);
}

void AppendCollectablesView::UpdateAmount(const CompositeCollectable& collectables) {
    for (const Shared<Collectable>& collectable : collectables) {
        if (_inventoryFilter && AsInventoryType(collectable->Type) != *_inventoryFilter) continue;
        if (const auto cell = FindCollectableCellView(collectable->Type)) cell->Render(collectable);
    }
}

Ref<CollectableCellView> AppendCollectablesView::FindCollectableCellView(CollectableType collectableType) const {
    // Without a match FirstOrDefault yields an entry whose View is unset, and the search goes on
    // to the additional cells.
    if (const auto cell = FirstOrDefault(_cellsData, Where(&CellData::Type, collectableType)).View) return cell;
    for (const auto& [type, cell] : _additionalCells) {
        if (type == collectableType && cell) return cell;
    }
    return {};
}

Task<> AppendCollectablesView::AppendAsync(CollectableType type, int amount, WorldStore world) {
    EnsureInjected();
    const int count = FetchRenderValue(amount);
    const Ref<CollectableCellView> cell = FindCollectableCellView(type);
    if (cell) {
        const int current = world && world->State() ? CombinedInventory(*world->State()).Safe(type) : 0;
        // The count begins when the first icon is due to land and lasts about as long as the
        // launches. With the default timings, 50 units make 15 icons, so it starts after 0.7 s and
        // runs for 0.375 s.
        cell->Recount(current - amount, current, _flyDelayStep * static_cast<float>(count),
                      _flyInitialDelay + AppendCollectableView::FlyDuration);
    }

    std::vector<Task<>> flights;
    for (int i = 0; i < count; ++i) {
        const float delay = _flyInitialDelay + _flyDelayStep * static_cast<float>(i);
        // The last icon alone carries the amount, so the final text shows once per gain.
        flights.push_back(FlyIconAsync(type, cell, delay, i == count - 1 ? std::optional(amount) : std::nullopt));
    }
    if (!cell && _finalText) ShowFinalText(amount);

    _audioService->PlayTrack(AudioTrackType::BuyCurrency);
    PlaySfxWithDelay(AudioTrackType::CurrencyFlyToHud, _flyInitialDelay);
    return WhenAll(std::move(flights));
}

Task<> AppendCollectablesView::FlyIconAsync(CollectableType type, const Ref<CollectableCellView>& cell, float delay,
                                            std::optional<int> lastOf) {
    const auto icon = _appendView.Instantiate<AppendCollectableView>(_effectRoot);
    icon->Initialize(_collectablesService->FindSprite(type));
    icon->Owner().SetLocalPosition({SharedRandom::Range(-AppendAxisOffset, AppendAxisOffset),
                                    SharedRandom::Range(-AppendAxisOffset, AppendAxisOffset), 0});
    // With neither a cell nor a fallback point, the icon's own object is the target, so it stays
    // where it appeared.
    if (!cell) return icon->RenderAsync(_noViewFinalPoint ? _noViewFinalPoint : icon->Owner(), delay, true);

    return icon->RenderAsync(cell->IconRoot(), delay, false, [cell, lastOf] {
        // The cell is tested again because it can be gone by the time the icon lands.
        if (!cell) return;
        cell->PlayAnimationBounce();
        if (lastOf) cell->PlayAnimationFinalText(*lastOf);
    });
}

void AppendCollectablesView::ShowFinalText(int amount) {
    const auto text = _finalText.Instantiate<Text>(_effectRoot);
    text->Rectangle().SetAnchoredPosition({});
    text->SetText(Format("+{0}", amount));
    text->Owner().DestroyAfter(FinalTextSeconds);
}

void AppendCollectablesView::PlaySfxWithDelay(AudioTrackType type, float delay) {
    Timer(delay).Subscribe(this, [this, type] { _audioService->PlayTrack(type); });
}

}  // namespace Borea
