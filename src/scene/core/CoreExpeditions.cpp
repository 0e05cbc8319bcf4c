/*
 * Takes the player into an expedition and back. Overlays are wired to their handlers as they open;
 * starting pays the cost, saves the home world and opens the scene with a temporary context. At
 * the end the complete screen leads to Complete, which records the level, merges the expedition's
 * results into the saved home world and reopens the city. The two worlds never share a store, so
 * whatever should last has to pass through that merge or a save.
 */
#include <algorithm>

#include "base/Sequences.h"
#include "engine/scene/Waits.h"
#include "engine/scene/templates/Template.h"
#include "expeditions/hud/CoreExpeditionUiBehaviour.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "expeditions/map/ExpeditionsOverlay.h"
#include "expeditions/results/ExpeditionCompleteOverlay.h"
#include "framework/ads/IAdsService.h"
#include "framework/ads/Placements.h"
#include "framework/overlays/IUiService.h"
#include "framework/scenes/IScenesService.h"
#include "framework/scenes/SceneFailures.h"
#include "framework/scenes/SceneLoaders.h"
#include "model/actions/Actions.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "objects/hurdles/HurdlesBehavior.h"
#include "scene/core/CoreBehaviour.h"
#include "scene/core/WorldBehaviour.h"
#include "ui/developer/DeveloperSettingsOverlay.h"
#include "world/IExpeditionsService.h"
#include "world/IWorldService.h"

namespace Borea {

// Each overlay is passed as the owner of its own subscription, and kinds not named here are
// ignored.
void CoreBehaviour::OnOverlayOpened(const Ref<IOverlayBase>& overlay) {
    if (const auto map = overlay.As<ExpeditionsOverlay>()) {
        // Before the build has made the store, there is no world to tell the two apart.
        if (!_worldStore) return;
        if (_worldStore->State()->Type == WorldType::Temporary) {
            // Going home from the map during an expedition counts as leaving early, hence false.
            map->HomeListener().Subscribe(map.Get(), [this] { return OnCompleteExpedition(false); });
        } else {
            map->QuestListener().Subscribe(map.Get(),
                                           [this](const std::string& id) { return OnStartExpeditionQuest(id); });
        }
    } else if (const auto screen = overlay.As<ExpeditionOverlay>()) {
        screen->PlayListener().Subscribe(
            screen.Get(), [this](const Shared<ExpeditionLevel>& level) { return OnStartExpedition(level); });
    } else if (const auto menu = overlay.As<DeveloperSettingsOverlay>()) {
        OnDeveloperMenuOpened(menu);
    }
}

Task<> CoreBehaviour::OnStartExpedition(Shared<ExpeditionLevel> level) {
    // The advert and the closing overlays come before the payment, so nothing is taken from the
    // inventory until they are done.
    co_await Ads().InterstitialAsync(InterstitialStartExpedition{});
    for (const Ref<IOverlayBase>& overlay : Ui().Overlays()) {
        if (overlay) co_await overlay->CloseAsync();
    }

    for (const Shared<ExpeditionItem>& item : level->Cost) {
        // Gaps in the cost list are allowed and cost nothing.
        if (!item || !item->Collectable) continue;
        const Shared<Collectable>& collectable = item->Collectable;
        _worldStore->Dispatch(InventoryUpdated{AsInventoryType(collectable->Type),
                                               UpdateType::Remove,
                                               ResourceSourceType::StartExpedition,
                                               {collectable}});
    }

    // The context names the level's locality as the destination and the present city as the place
    // left behind.
    const WorldContext context{WorldType::Temporary, level->Locality, _worldStore->State()->Locality, level->Level};
    co_await _expeditionsService->LevelStartAsync(level->Locality, level->Level);
    // Saved explicitly, after the cost was taken: the next scene reads the saved world when it
    // builds, and would otherwise start from one that still holds the paid items.
    co_await _worldService->PersistAsync(_worldStore->State());
    co_await OpenOrAlertAsync(Scenes().OpenAsync<TransitionLoader>(context));
}

Task<> CoreBehaviour::OnCompleteExpedition(bool completed) {
    // A finished level lingers for a moment before the advert; leaving early does not wait.
    if (completed) co_await Delay(CompleteDelay, DestroyToken());
    co_await Ads().InterstitialAsync(InterstitialCompleteExpedition{});
    const Ref<ExpeditionCompleteOverlay> screen = co_await Ui().OpenOverlayAsync<ExpeditionCompleteOverlay>(
        ExpeditionCompleteContext{_worldStore, completed}, OpenType::Stack, true);
    _expeditionUi->ShowLeaveButton();
    // The expedition is not wound up until the player quits this screen.
    screen->QuitListener().Subscribe(screen.Get(), [this] { return Complete(); });
    screen->PurchaseListener().Subscribe(screen.Get(),
                                         [this](const Shared<Product>& product) { return ApplyPurchase(product); });
}

Task<> CoreBehaviour::Complete() {
    // Held for the whole method, so the level updates and the merge work on the same world.
    const Shared<World> expeditionWorld = _worldStore->State();
    const Shared<Expedition> record = expeditionWorld->Expedition;
    if (record) {
        // Highest level configured for this locality. It stays 0 if there is none.
        int max = 0;
        for (const auto& level : CurrentParams()->Expeditions->Levels) {
            if (level->Locality == record->Locality) max = std::max(max, level->Level);
        }
        // With five levels, finishing 3 unlocks 4, while finishing 5 gives 5 again instead of a
        // level that does not exist.
        const int next = std::min(record->Level + 1, max);
        // An expedition may be played without a quest; then only the level itself is recorded.
        if (const RunningQuest quest = _expeditionsService->TryGetQuest(record->Locality, record->Level)) {
            co_await _expeditionsService->QuestUpdateAsync(quest.Index->Id, record->Level);
        }
        // Leaving early completes the level too.
        co_await _expeditionsService->LevelCompletedAsync(record->Locality, record->Level);
        co_await _expeditionsService->LevelUnlockAsync(record->Locality, next);
    }

    // _worldStore holds the temporary world, so the home world is read from the save to receive
    // the results.
    const WorldStore home = co_await _worldService->InflateAsync();
    const Shared<World> merged = co_await _worldService->ApplyResultsAsync(home->State(), expeditionWorld);
    co_await _worldService->PersistAsync(merged);

    // Without an expedition record the place left is None, and OpenExpeditionScreensAsync finds no
    // entry for it unless one is configured.
    const WorldContext context{WorldType::Default, merged->Locality, record ? record->Locality : LocalityType::None, 0};
    co_await OpenOrAlertAsync(Scenes().OpenAsync<TransitionLoader>(context));
}

// Takes one placeholder per unit of each objective. For an amount of 3 with two matching hurdles
// left, two are chosen and the third pass finds nothing and is skipped.
void CoreBehaviour::OnCleanHurdlesFromExpedition(const Shared<ExpeditionLevel>& level) {
    if (!_worldInstance || !_worldInstance->Hurdles || !level) return;
    std::vector<Ref<HurdlePlaceholder>> chosen;
    const HurdlePlaceholders& placeholders = _worldInstance->Hurdles->Hurdles();
    for (const Shared<Destroyable>& objective : level->DestroyObjectives) {
        if (!objective) continue;
        for (int count = 0; count < objective->Amount; ++count) {
            const auto found = std::ranges::find_if(placeholders, [&](const auto& entry) {
                const Ref<HurdlePlaceholder>& placeholder = entry.second;
                return placeholder && placeholder->Type() == objective->Type &&
                       std::ranges::find(chosen, placeholder) == chosen.end();
            });
            if (found == placeholders.end()) continue;
            const Ref<HurdlePlaceholder>& placeholder = found->second;
            // Zero health records the hurdle as destroyed in the store; the objects in the scene
            // are cleared together after the loop.
            _worldStore->Dispatch(HurdleUpdated{
                Share(Hurdle{.Id = placeholder->Id(), .Type = placeholder->Type(), .LatestHealth = 0}), {}});
            chosen.push_back(placeholder);
        }
    }
    _worldInstance->Hurdles->ClearHurdles(chosen, true);
}

Task<> CoreBehaviour::OpenExpeditionScreensAsync(LocalityType previous) {
    const auto value =
        FirstOrDefault(CurrentParams()->Expeditions->Values, Where(&ExpeditionValue::Locality, previous));
    // A locality without an entry, as after travel between cities, opens no screen.
    if (!value) co_return;
    // The map is opened first so that the locality's own screen ends up over it.
    if (value->FromMap) co_await Ui().OpenOverlayAsync<ExpeditionsOverlay>(_worldStore);
    co_await Ui().OpenOverlayAsync<ExpeditionOverlay>({previous, _worldStore});
}

}  // namespace Borea
