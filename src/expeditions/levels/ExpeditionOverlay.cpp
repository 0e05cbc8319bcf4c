/*
 * Draws one locality's expedition screen and handles what its level rows report. RenderAsync picks
 * the locality's levels, pairs them by level number with the user's progress, and hands both lists
 * to the helpers for the progress bar, the requirements summary and the rows. Those helpers read
 * _locality and _latestStore, so both must be set before they run. A row's play event is passed on
 * through _onPlaySubject, while missing collectables or tools open a further overlay. Purchases
 * and rewards are dispatched to _latestStore, whose new states then refresh the rows.
 */
#include "expeditions/levels/ExpeditionOverlay.h"

#include <algorithm>
#include <set>

#include "base/Format.h"
#include "base/Sequences.h"
#include "commerce/offers/IOffersUiService.h"
#include "commerce/shop/ShopOverlay.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/widgets/Button.h"
#include "expeditions/levels/ExpeditionLevelItemView.h"
#include "expeditions/levels/ExpeditionLevelView.h"
#include "expeditions/levels/OverlaysVisibility.h"
#include "expeditions/progress/ExpeditionProgress.h"
#include "expeditions/tools/MissingToolsOverlay.h"
#include "framework/ads/Placements.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/AsyncExtensions.h"
#include "framework/utilities/TransformExtensions.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "presentation/render/IRenderService.h"
#include "presentation/render/RenderExtensions.h"
#include "ui/collectables/CollectableRecoveryView.h"
#include "ui/overlays/FreeCollectableOverlay.h"
#include "ui/overlays/NotEnoughCollectablesOverlay.h"
#include "world/IExpeditionsService.h"

namespace Borea {
namespace {

// Tells a plain level from a quest variant, which carries a quest id and can share its level
// number with a plain one. The progress total and the list of rows count plain levels only.
bool IsMainLevel(const ExpeditionLevel& level) {
    // A missing id and an empty one are alike here; rows look at the same field.
    return level.ExpeditionQuestId.empty();
}

// Gives an empty list both when the locality has no progress and when its progress has no level
// list, so callers can loop and search without a check of their own.
List<ExpeditionLevelIndex> IndicesOf(const Shared<IReadOnlyUser>& user, LocalityType locality) {
    const auto expedition = FindExpeditionProgress(user, locality);
    return expedition && expedition->Levels.IsPresent() ? expedition->Levels : List<ExpeditionLevelIndex>::Empty();
}

// Null means the user has no entry for that level number; RenderViews then draws the level as
// locked and RenderRequires leaves it out. With several entries for one number, the first wins.
Shared<ExpeditionLevelIndex> IndexOf(const List<ExpeditionLevelIndex>& indices, int level) {
    return FirstOrDefault(indices, Where(&ExpeditionLevelIndex::Level, level));
}

/// Hard currency lives in the world's inventory only.
int HardHeld(const World& world) {
    return CombinedInventory(world).Safe(CollectableType::Hard);
}

}  // namespace

void ExpeditionOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("closeButton", _closeButton);
    field("titleText", _titleText);
    field("progressText", _progressText);
    field("progressValueText", _progressValueText);
    field("progressFill", _progressFill);
    field("energyView", _energyView);
    field("requiresView", _requiresView);
    field("requiresParent", _requiresParent);
    field("activeView", _activeView);
    field("questView", _questView);
    field("lockView", _lockView);
    field("viewParent", _viewParent);
    field("contentRect", _contentRect);
    field("verticalLayout", _verticalLayout);
    field.Inject("_expeditionsService", _expeditionsService);
    field.Inject("_offersUiService", _offersUiService);
    field.Inject("_renderService", _renderService);
}

void ExpeditionOverlay::OnInjectComplete() {
    _progressText->SetText(Localization().GetString("progress"));
    _closeButton->ClickListener().Subscribe(this, &ExpeditionOverlay::CloseAsync);
}

Task<> ExpeditionOverlay::RenderAsync(ExpeditionContext args) {
    const auto params = Params().Current<ParamsWrapper>();
    std::vector<Shared<ExpeditionLevel>> levels;
    for (const auto& level : params->Expeditions->Levels) {
        // Quest variants are kept along with plain levels, in the order of the params. The helpers
        // tell them apart later, and RenderViews needs the variants to swap one in.
        if (level && level->Locality == args.Locality) levels.push_back(level);
    }
    const List<ExpeditionLevelIndex> indices = IndicesOf(User().Latest(), args.Locality);

    _args = args;
    _locality = args.Locality;
    _latestStore = args.Store;
    _titleText->SetText(Localization().GetString(Format("expeditions.map.{0}", NameOf(_locality))));

    RenderProgress(levels, indices);
    RenderRequires(levels, indices);
    RenderViews(levels, indices);
    RefreshAvailability();
    // The scroll waits a frame and then runs a tween, so it is left to run alone and rendering
    // finishes without it.
    AutoScrollTo().Forget();

    // A new world state refreshes only the availability of the rows through this handler. The
    // progress, the requirements summary and the choice of rows stay as drawn until the next
    // RenderAsync.
    _latestStore->States().Subscribe(this, [this](const Shared<World>&) { RefreshAvailability(); });
    co_return;
}

void ExpeditionOverlay::RenderProgress(const std::vector<Shared<ExpeditionLevel>>& levels,
                                       const List<ExpeditionLevelIndex>& indices) {
    // A set of level numbers, so a number completed in two entries counts once. Completed entries
    // for 1, 1 and 2 give 2; with ten plain levels and two variants the text is 2/10 and the fill
    // 0.2.
    std::set<int> completed;
    for (const auto& index : indices) {
        if (index && index->State == ExpeditionLevelState::Completed) completed.insert(index->Level);
    }
    const int done = static_cast<int>(completed.size());
    const int total = static_cast<int>(std::ranges::count_if(levels, [](const auto& l) { return IsMainLevel(*l); }));
    _progressValueText->SetText(Format("{0}/{1}", done, total));
    // A locality without levels shows an empty bar rather than a fraction of nothing.
    _progressFill->SetFill(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f);
}

// Sums up what the open levels ask for in at most ItemsCountMax kinds. It gathers the items of the
// open levels, keeps the first of each kind, then shows energy in its own view and the rest under
// _requiresParent. The entries show what the player holds, not what a level needs.
void ExpeditionOverlay::RenderRequires(const std::vector<Shared<ExpeditionLevel>>& levels,
                                       const List<ExpeditionLevelIndex>& indices) {
    std::vector<Shared<ExpeditionLevel>> open;
    for (const auto& level : levels) {
        const RunningQuest quest = _expeditionsService->TryGetQuest(_locality, level->Level);
        // While a quest runs on this level number, its variant is the one that counts; otherwise
        // the plain level does. This keeps the items of idle variants out of the summary.
        const bool isShown = quest ? level->ExpeditionQuestId == quest.Index->Id : IsMainLevel(*level);
        const auto index = IndexOf(indices, level->Level);
        // The comparison relies on Locked being ordered below the open states, as does the check
        // in RenderViews.
        if (isShown && index && index->State > ExpeditionLevelState::Locked) open.push_back(level);
    }

    std::vector<Shared<ExpeditionItem>> items;
    // All costs go in before any required item, so costs take the limited places first, even those
    // of later levels.
    for (const auto& level : open) items.insert(items.end(), level->Cost.begin(), level->Cost.end());
    for (const auto& level : open) items.insert(items.end(), level->Required.begin(), level->Required.end());

    // One group for each kind of collectable and one for all tools, first come first kept.
    std::vector<Shared<ExpeditionItem>> firsts;
    std::vector<CollectableType> seen;
    bool toolSeen = false;
    for (const auto& item : items) {
        if (!item) continue;
        if (!item->Collectable) {
            if (toolSeen) continue;
            toolSeen = true;
        } else {
            if (std::ranges::find(seen, item->Collectable->Type) != seen.end()) continue;
            seen.push_back(item->Collectable->Type);
        }
        firsts.push_back(item);
        // Energy uses up a place although it is drawn apart. Costs of Energy, Energy and Hard
        // followed by two tools keep Energy, Hard and the first tool, which leaves two entries
        // under _requiresParent.
        if (static_cast<int>(firsts.size()) == ItemsCountMax) break;
    }

    const bool hasEnergy = std::ranges::any_of(firsts, [](const auto& item) {
        return item->Collectable && item->Collectable->Type == CollectableType::Energy;
    });
    _energyView->Owner().SetActive(hasEnergy);
    if (hasEnergy) _energyView->Render(CollectableType::Energy, _latestStore);

    Clear(_requiresParent);
    const Shared<World> world = _latestStore->State();
    for (const auto& item : firsts) {
        if (!item->Tool) continue;
        const ToolType type = item->Tool->Type;
        // A tool the character lacks is shown at level 0; ToolLevel is asked only for a tool that
        // is there.
        const int level = world->Character->HasTool(type) ? world->Character->ToolLevel(type) : 0;
        const auto view = _requiresView.Instantiate<ExpeditionLevelItemView>(_requiresParent);
        view->Render(Tool{type, level});
        view->RefreshAvailability(true);
    }
    const CompositeCollectable inventory = CombinedInventory(*world);
    for (const auto& item : firsts) {
        if (!item->Collectable || item->Collectable->Type == CollectableType::Energy) continue;
        const CollectableType type = item->Collectable->Type;
        const auto view = _requiresView.Instantiate<ExpeditionLevelItemView>(_requiresParent);
        view->Render(Collectable{type, inventory.Safe(type)}, *item->Collectable, _latestStore, true);
        view->RefreshAvailability(true);
    }
}

// Rebuilds one row for each plain level, locked ones included, in the order of the params.
// AutoScrollTo uses a level number as a row position, so that order matters to it. Only open rows
// enter _levelViews, which can therefore be shorter than the children of _viewParent.
void ExpeditionOverlay::RenderViews(const std::vector<Shared<ExpeditionLevel>>& levels,
                                    const List<ExpeditionLevelIndex>& indices) {
    Clear(_viewParent);
    _levelViews.clear();
    for (const auto& level : levels) {
        if (!IsMainLevel(*level)) continue;
        const auto index = IndexOf(indices, level->Level);
        if (!index || index->State <= ExpeditionLevelState::Locked) {
            _lockView.Instantiate(_viewParent)->SetName(Format("Locked{0}", level->Level));
            continue;
        }

        const RunningQuest quest = _expeditionsService->TryGetQuest(_locality, level->Level);
        bool wants = static_cast<bool>(quest);
        // Collectables and hurdles call for the quest look only until the level is completed,
        // while a running quest does so even on a completed level.
        if (index->State != ExpeditionLevelState::Completed) {
            const bool collectables = _expeditionsService->TryGetCollectables(_locality, level->Level) != nullptr;
            const bool hurdles = _expeditionsService->TryGetHurdles(_locality, level->Level) != nullptr;
            wants = wants || collectables || hurdles;
        }
        const auto row = (wants ? _questView : _activeView).Instantiate<ExpeditionLevelView>(_viewParent);
        row->Owner().SetName(Format("Level{0}", level->Level));

        // The variant replaces the plain level in the row, but the progress entry, the row's name
        // and its place still come from the plain one.
        Shared<ExpeditionLevel> shown = level;
        if (quest) {
            // A quest without a variant of this level plays the plain one.
            const auto variant = FirstOrDefault(levels, [&](const auto& other) {
                return other->ExpeditionQuestId == quest.Index->Id && other->Level == level->Level;
            });
            if (variant) shown = variant;
        }
        row->Render(shown, _latestStore).Forget();

        row->PlayListener().Subscribe(row.Get(),
                                      [this](const Shared<ExpeditionLevel>& played) { _onPlaySubject.OnNext(played); });
        // The handler keeps the level as shown, variant or plain, so that a purchase which leads
        // straight to play starts the same level the row offered.
        row->NeedCollectablesListener().Subscribe(
            row.Get(), [this, shown](const List<Collectable>& missing) { return OnNeedCollectables(shown, missing); });
        row->NeedToolsListener().Subscribe(row.Get(), [this](const List<Tool>& tools) { return OnNeedTools(tools); });
        _levelViews.push_back(row);
    }
}

void ExpeditionOverlay::RefreshAvailability() {
    if (!_latestStore) return;
    const CompositeCollectable inventory = CombinedInventory(*_latestStore->State());
    for (const auto& row : _levelViews) {
        if (row) row->RefreshAvailability(inventory);
    }
}

// Scrolls to the level that most wants attention: one with collectables, then one with hurdles,
// then one of the running quest, then the last open but uncompleted one, and failing all these the
// last known level. The jump and the tween both count in row steps.
Task<> ExpeditionOverlay::AutoScrollTo() {
    co_await NextFrame(DestroyToken());
    const auto expedition = FindExpeditionProgress(User().Latest(), _locality);
    if (!expedition) co_return;

    std::set<int> numbers;
    for (const auto& index : expedition->Levels) numbers.insert(index->Level);
    // Distinct numbers are counted because several entries may share one. With no entries this is
    // -1, and the upper bound below is raised to 0 because std::clamp needs its low bound not to
    // exceed the high one.
    const int last = static_cast<int>(numbers.size()) - 1;

    std::optional<int> target;
    if (const auto level = _expeditionsService->TryGetCollectables(_locality)) target = level->Level;
    if (!target) {
        if (const auto level = _expeditionsService->TryGetHurdles(_locality)) target = level->Level;
    }
    if (!target) {
        if (const RunningQuest quest = _expeditionsService->TryGetQuest(_locality)) {
            for (const auto& level : Params().Current<ParamsWrapper>()->Expeditions->Levels) {
                if (level->ExpeditionQuestId == quest.Index->Id &&
                    _expeditionsService->TryGetQuest(level->Locality, level->Level)) {
                    target = level->Level;
                    break;
                }
            }
        }
    }
    if (!target) {
        // There is no break, so the last match in the list wins: with 1 completed, 2 viewed and 3
        // unlocked, the target is 3.
        for (const auto& index : expedition->Levels) {
            if (index->State == ExpeditionLevelState::Unlocked || index->State == ExpeditionLevelState::Viewed) {
                target = index->Level;
            }
        }
    }
    const int row = std::clamp(target.value_or(last), 0, std::max(last, 0));

    const auto rows = GetChildren(_viewParent);
    const auto rowRect = rows.empty() ? nullptr : rows.front()->GetComponent<RectTransform>();
    // One step is the height of the first row plus the spacing, which takes all rows, locked or
    // open, to be equally high.
    const float step = _verticalLayout->Spacing() + (rowRect ? rowRect->Size().Y : 0.0f);
    // Far targets start with a jump so that the tween stays short. Row 8 jumps to 3 steps and
    // moves on to 7, taking 4 * 0.15 = 0.6 seconds, and any row from 5 up takes the same time. Row
    // 3 does not jump and moves 2 steps in 0.3 seconds.
    const int skip = std::max(row - MaxScrollIndexDistance, 0);
    _contentRect->SetAnchoredPosition({_contentRect->AnchoredPosition().X, step * static_cast<float>(skip)});
    // The first row is already in view: it neither moves above the top nor takes a negative time.
    const float end = step * static_cast<float>(std::max(row - 1, 0));
    const float duration = static_cast<float>(std::max(row - 1 - skip, 0)) * ScrollItemDuration;
    co_await AsTask(Tweens::AnchoredMove(_contentRect, Axis::Y, end, duration).SetEase(Ease::OutCirc), DestroyToken());
}

// A single missing collectable that has a free offer goes to the free overlay. Several missing
// ones, or one without such an offer, go to the overlay that sells the whole shortfall, and a
// completed purchase there plays the level at once.
Task<> ExpeditionOverlay::OnNeedCollectables(Shared<ExpeditionLevel> level, List<Collectable> missing) {
    const auto params = Params().Current<ParamsWrapper>();
    const List<FreeCollectable> ads = params->Collectables ? params->Collectables->Ads : nullptr;

    if (missing.size() == 1) {
        const CollectableType type = missing[0]->Type;
        std::vector<Shared<FreeCollectable>> candidates;
        for (const auto& entry : ads) {
            if (entry && entry->Collectable && entry->Collectable->Type == type) candidates.push_back(entry);
        }
        if (!candidates.empty()) {
            const List<QuestValue> quests = params->Progress ? params->Progress->Quests : nullptr;
            const std::string active = OrBlank(_latestStore->State()->Journal).ActiveQuestId;
            // The place of the active quest in the quest list selects the offer, and it stays -1
            // when no quest has that id.
            int position = -1;
            for (int i = 0; i < quests.Count(); ++i) {
                if (quests[i]->Id == active) {
                    position = i;
                    break;
                }
            }
            Shared<FreeCollectable> chosen = FirstOrDefault(candidates, [&](const auto& entry) {
                return entry->IndexRange && entry->IndexRange->Contains(position);
            });
            if (!chosen) {
                // With no range around the position, the entry with the highest upper bound is
                // taken. A missing range counts as 0 and a tie goes to the later entry: bounds of
                // 10, 20 and 20 choose the third.
                for (const auto& entry : candidates) {
                    const float max = entry->IndexRange ? entry->IndexRange->Max : 0.0f;
                    const float best = chosen && chosen->IndexRange ? chosen->IndexRange->Max : 0.0f;
                    if (!chosen || max >= best) chosen = entry;
                }
            }
            const auto screen = co_await Ui().OpenOverlayAsync<FreeCollectableOverlay>(
                {chosen, Shared<IAdPlacement>(Share(AddCollectablesReward{}))});
            const Shared<Collectable> reward = chosen->Collectable;
            const Shared<Collectable> hard = chosen->CollectableHard;
            screen->RewardedListener().Subscribe(this, [this, reward] { return OnAdClicked(reward); });
            screen->HardClickListener().Subscribe(this, [this, hard] { return OnHardClicked(hard); });
            // Neither handler reports the level to _onPlaySubject, so on this path it does not
            // start by itself once the collectable is received.
            co_return;
        }
    }

    const auto screen =
        co_await Ui().OpenOverlayAsync<NotEnoughCollectablesOverlay>({_latestStore, level->Locality, missing});
    // The click handler writes the choice and this coroutine reads it after the overlay closes,
    // hence the shared object. The starting price of 0 stands for closing without a choice, and a
    // later click replaces an earlier one.
    auto purchase = std::make_shared<HardPurchase>(HardPurchase{0, List<Collectable>::Empty()});
    screen->HardClickListener().Subscribe(this, [purchase](const HardPurchase& chosen) { *purchase = chosen; });
    co_await screen->CloseListener().FirstAsync(DestroyToken());

    if (purchase->Price > 0 && !purchase->Collectables.empty() && co_await PurchaseMissingCollectables(*purchase)) {
        co_await NextFrame(DestroyToken());
        _onPlaySubject.OnNext(level);
    }
}

// True means the goods were added and the price removed. It is false whenever the shop had to be
// opened, even if the player gained enough hard currency there, so the caller does not go on to
// play.
Task<bool> ExpeditionOverlay::PurchaseMissingCollectables(HardPurchase purchase) {
    const Shared<World> world = _latestStore->State();
    // Holding exactly the price is enough. Nothing suspends between this check and the last
    // dispatch; a co_await added among them would let the balance change after it was checked.
    if (HardHeld(*world) >= purchase.Price) {
        List<Collectable>::Vector toWorld;
        List<Collectable>::Vector toCharacter;
        // One purchase can mix collectables of both inventories, so it is split and each part is
        // added to the inventory its type belongs to.
        for (const auto& collectable : purchase.Collectables) {
            (AsInventoryType(collectable->Type) == InventoryType::World ? toWorld : toCharacter).push_back(collectable);
        }
        const auto source = ResourceSourceType::StartExpedition;
        _latestStore->Dispatch(InventoryUpdated{InventoryType::World, UpdateType::Add, source, toWorld});
        _latestStore->Dispatch(InventoryUpdated{InventoryType::Character, UpdateType::Add, source, toCharacter});
        _latestStore->Dispatch(InventoryUpdated{InventoryType::World,
                                                UpdateType::Remove,
                                                source,
                                                {Collectable::Of(CollectableType::Hard, purchase.Price)}});
        co_return true;
    }
    const Ref<ShopOverlay> shop = co_await Ui().OpenOverlayAsync<ShopOverlay>(
        {_latestStore, CollectableType::Hard, ShopSourceType::ExpeditionNotEnough, ShopOpenType::Forced});
    if (shop) co_await shop->CloseListener().FirstAsync();
    // The triple offer follows only after the shop has closed, or at once if no shop was opened.
    co_await _offersUiService->ShowTripleOfferAsync(ShopSourceType::ExpeditionNotEnough);
    co_return false;
}

Task<> ExpeditionOverlay::OnAdClicked(Shared<Collectable> collectable) {
    _latestStore->Dispatch(InventoryUpdated{
        AsInventoryType(collectable->Type), UpdateType::Add, ResourceSourceType::AdReward, {collectable}});
    // The follow-up offer is tried for energy alone, and after the reward has been dispatched.
    if (collectable->Type == CollectableType::Energy) {
        co_await _offersUiService->TryShowOfferAsync(OfferType::Expedition1, ShopSourceType::ExpeditionFreeCollectable,
                                                     _latestStore);
    }
}

// Exchanges hard currency for the offered collectable at a price worked out from its type's
// exchange entry and its amount. If the balance falls short, the shop opens and the click ends
// there: the collectable is not handed over after a top-up.
Task<> ExpeditionOverlay::OnHardClicked(Shared<Collectable> collectable) {
    const auto params = Params().Current<ParamsWrapper>();
    const List<CollectableExchange> exchanges = params->Collectables ? params->Collectables->Exchanges : nullptr;
    const auto exchange = FirstOrDefault(exchanges, Where(&CollectableExchange::Type, collectable->Type));
    const int price = exchange ? RequiredHard(*exchange, collectable->Amount) : 0;

    const Shared<World> world = _latestStore->State();
    if (HardHeld(*world) >= price) {
        const auto source = ResourceSourceType::StartExpedition;
        _latestStore->Dispatch(InventoryUpdated{
            InventoryType::World, UpdateType::Remove, source, {Collectable::Of(CollectableType::Hard, price)}});
        _latestStore->Dispatch(
            InventoryUpdated{AsInventoryType(collectable->Type), UpdateType::Add, source, {collectable}});
        co_return;
    }
    co_await Ui().OpenOverlayAsync<ShopOverlay>(
        {_latestStore, CollectableType::Hard, ShopSourceType::ExpeditionFreeCollectable, ShopOpenType::Forced});
}

Task<> ExpeditionOverlay::OnNeedTools(List<Tool> tools) {
    const auto screen = co_await Ui().OpenOverlayAsync<MissingToolsOverlay>({tools, _latestStore});
    screen->ActionClickListener().Subscribe(screen.Get(),
                                            [this](const Shared<Tool>& tool) { return OnToolActionClicked(tool); });
}

Task<> ExpeditionOverlay::OnToolActionClicked(Shared<Tool> tool) {
    const FocusTarget target = AsRenderObject(tool->Type, _latestStore->State());
    // Leaving here, before the overlays are hidden, keeps the screen in view when there is nothing
    // to focus on.
    if (target.Type == ObjectType::None || target.Id.empty()) co_return;
    // The overlays are hidden for as long as the focus takes. A return added before they are
    // switched on again would leave them hidden.
    SetOverlaysActive(Ui(), false);
    co_await _renderService->FocusAsync(target.Id, target.Type, true);
    SetOverlaysActive(Ui(), true);
}

}  // namespace Borea
