/*
 * Presents an expedition level with its state, objectives, requirements and cost, and reports what
 * a click on play leads to. Render stores the level and store, draws the state from the player's
 * progress and builds an item view for each requirement and cost. RefreshAvailability later
 * colours those views through `_itemsData`. The click handlers work on the level and store from
 * the latest Render and do nothing before it. A play click sends exactly one signal: missing
 * tools, missing collectables or play.
 */
#include "expeditions/levels/ExpeditionLevelView.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "expeditions/levels/ExpeditionLevelItemView.h"
#include "expeditions/progress/ExpeditionProgress.h"
#include "expeditions/results/ExpeditionResourcesOverlay.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/utilities/TransformExtensions.h"
#include "model/expeditions/Objectives.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "presentation/catalogues/IAssetsService.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "world/IExpeditionsService.h"
#include "world/IWorldCollectablesService.h"

namespace Borea {
namespace {

/// Cost first, as play checks it.
std::vector<Shared<ExpeditionItem>> CostAndRequired(const ExpeditionLevel& level) {
    // The order carries over to the lists of missing tools and collectables, which follow these
    // entries one by one.
    std::vector<Shared<ExpeditionItem>> items{level.Cost.begin(), level.Cost.end()};
    items.insert(items.end(), level.Required.begin(), level.Required.end());
    return items;
}

bool HasTool(const Character& character, const Tool& tool) {
    return character.HasTool(tool.Type) && character.ToolLevel(tool.Type) >= tool.Level;
}

}  // namespace

void ExpeditionLevelObjectiveView::Describe(Fields& field) {
    field("iconImage", _iconImage);
    field("titleText", _titleText);
    field("amountText", _amountText);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_assetsService", _assetsService);
}

// Icon and key are gathered first and the widgets set last, so a null or unknown objective leaves
// the view as it was instead of half changed.
void ExpeditionLevelObjectiveView::Render(const Shared<IAmountable>& amountable) {
    if (!amountable) return;
    Sprite icon;
    std::string key;
    if (const auto collectable = amountable.As<Collectable>()) {
        icon = _collectablesService->FindSprite(collectable->Type);
        key = "expeditions.levels.collect";
    } else if (const auto slayable = amountable.As<Slayable>()) {
        icon = _assetsService->EnemyIcon(slayable->Type);
        key = "expeditions.levels.kill";
    } else if (const auto destroyable = amountable.As<Destroyable>()) {
        icon = _assetsService->HurdleIcon(destroyable->Type);
        key = "expeditions.levels.find";
    } else if (const auto rescuable = amountable.As<Rescuable>()) {
        icon = _assetsService->NpcIcon("", rescuable->Type);
        key = "expeditions.levels.resque";
    } else if (const auto blockerable = amountable.As<Blockerable>()) {
        icon = _assetsService->BlockerIcon(blockerable->Type);
        key = "expeditions.levels.unblock";
    } else {
        return;
    }
    _iconImage->SetSprite(icon);
    _titleText->SetText(Localization().GetString(key));
    _amountText->SetText(Format("{0}", amountable->Amount));
}

void ExpeditionLevelLockView::Describe(Fields& field) {
    field("titleText", _titleText);
}

void ExpeditionLevelLockView::OnInjectComplete() {
    _titleText->SetText(Localization().GetString("expeditions.levels.lock"));
}

void ExpeditionLevelView::Describe(Fields& field) {
    field("titleText", _titleText);
    field("attentionLayout", _attentionLayout);
    field("completeLayout", _completeLayout);
    field("requiredView", _requiredView);
    field("requiredParent", _requiredParent);
    field("costView", _costView);
    field("costParent", _costParent);
    field("itemViews", _itemViews);
    field("playButton", _playButton);
    field("playText", _playText);
    field("replayButton", _replayButton);
    field("replayText", _replayText);
    field.Optional("infoButton", _infoButton);
    field.Inject("_expeditionsService", _expeditionsService);
    field.Inject("_worldCollectablesService", _worldCollectablesService);
}

void ExpeditionLevelView::OnInjectComplete() {
    _playText->SetText(Localization().GetString("start"));
    _replayText->SetText(Localization().GetString("play"));
    // Both buttons lead to the same handler, since a replay passes the same checks; Render shows
    // just one of them. Subscribing here rather than in Render keeps repeated renders from adding
    // handlers.
    _playButton->ClickListener().Subscribe(this, &ExpeditionLevelView::OnPlayClick);
    _replayButton->ClickListener().Subscribe(this, &ExpeditionLevelView::OnPlayClick);
    if (_infoButton) _infoButton->ClickListener().Subscribe(this, &ExpeditionLevelView::OnInfoClick);
}

// `args` is taken by value, so the coroutine holds the level and the reference `level` stays valid
// after the pause for the level update.
Task<> ExpeditionLevelView::Render(Shared<ExpeditionLevel> args, WorldStore store) {
    _latestArgs = args;
    _worldStore = std::move(store);
    const ExpeditionLevel& level = *args;

    const auto expedition = FindExpeditionProgress(User().Latest(), level.Locality);
    const auto index =
        expedition ? FirstOrDefault(expedition->Levels, Where(&ExpeditionLevelIndex::Level, level.Level)) : nullptr;
    // A level that the player's progress does not list is not drawn, and the widgets stay as they
    // were.
    if (!index) co_return;

    const ExpeditionLevelState state = index->State;
    const bool isCompleted = state == ExpeditionLevelState::Completed;
    // A running quest marks even a completed level as waiting, while collectables and hurdles
    // count only before completion. A completed level with a quest therefore shows the attention
    // mark instead of the complete mark, yet keeps the replay button.
    bool waiting = static_cast<bool>(_expeditionsService->TryGetQuest(level.Locality, level.Level));
    if (!isCompleted) {
        const bool collectables = _expeditionsService->TryGetCollectables(level.Locality, level.Level) != nullptr;
        const bool hurdles = _expeditionsService->TryGetHurdles(level.Locality, level.Level) != nullptr;
        waiting = waiting || collectables || hurdles;
    }

    _titleText->SetText(Format(Localization().GetString("expeditions.levels.level"), level.Level));
    _attentionLayout->SetActive(state == ExpeditionLevelState::Unlocked || waiting);
    _completeLayout->SetActive(isCompleted && !waiting);
    _playButton->Owner().SetActive(!isCompleted);
    _replayButton->Owner().SetActive(isCompleted);

    Clear(_requiredParent);
    Clear(_costParent);
    // Emptied along with the two parents, since its entries refer to the item views just cleared
    // from them.
    _itemsData.clear();
    for (const Shared<ExpeditionItem>& item : level.Required) {
        const auto view = _requiredView.Instantiate<ExpeditionLevelItemView>(_requiredParent);
        view->Render(*item);
        _itemsData.emplace_back(view, *item);
    }
    for (const Shared<ExpeditionItem>& item : level.Cost) {
        const auto view = _costView.Instantiate<ExpeditionLevelItemView>(_costParent);
        view->Render(*item);
        _itemsData.emplace_back(view, *item);
    }

    // Reports the first viewing; `state` was read before, so the attention mark drawn above stays
    // until the next Render. The objectives below are filled in only after this update returns.
    if (state == ExpeditionLevelState::Unlocked) {
        co_await _expeditionsService->LevelUpdateAsync(level.Locality, level.Level, ExpeditionLevelState::Viewed);
    }
    RenderItems(level);
}

// The slots are fixed in the scene. With three slots and two objectives the third is switched off,
// and objectives beyond the last slot are not shown.
void ExpeditionLevelView::RenderItems(const ExpeditionLevel& level) {
    const auto objectives = AsObjectives(level);
    for (std::size_t slot = 0; slot < _itemViews.size(); ++slot) {
        const bool isUsed = slot < objectives.size();
        _itemViews[slot]->Owner().SetActive(isUsed);
        if (isUsed) _itemViews[slot]->Render(objectives[slot]);
    }
}

// Collectables are held against the inventory passed in, but tools against the character in the
// store, so nothing happens before the first Render has set it.
void ExpeditionLevelView::RefreshAvailability(const CompositeCollectable& inventory) {
    if (!_worldStore) return;
    const Character& character = *_worldStore->State()->Character;
    for (const auto& [view, item] : _itemsData) {
        // An item with neither tool nor collectable counts as available. A tool must be held at
        // the wanted level or above: level 3 meets 2, level 1 does not.
        const bool available =
            item.Tool ? HasTool(character, *item.Tool)
                      : !item.Collectable || inventory.Safe(item.Collectable->Type) >= item.Collectable->Amount;
        view->RefreshAvailability(available);
    }
}

List<Tool> ExpeditionLevelView::MissingTools(const ExpeditionLevel& level, const Character& character) {
    List<Tool>::Vector missing;
    for (const auto& item : CostAndRequired(level)) {
        if (!item || !item->Tool) continue;
        const Tool& tool = *item->Tool;
        // A tool the character lacks is missing only when wanted above level 0. A held tool is
        // missing when its level is too low, as 1 is for a wanted 3; the list then gets the wanted
        // tool, not the difference.
        const bool isMissing =
            character.HasTool(tool.Type) ? character.ToolLevel(tool.Type) < tool.Level : tool.Level > 0;
        if (isMissing) missing.push_back(item->Tool);
    }
    return missing;
}

List<Collectable> ExpeditionLevelView::MissingCollectables(const ExpeditionLevel& level, const World& world) {
    // Each entry is held against the whole inventory on its own: cost and required goods are not summed.
    const CompositeCollectable inventory = CombinedInventory(world);
    List<Collectable>::Vector missing;
    for (const auto& item : CostAndRequired(level)) {
        if (!item || !item->Collectable) continue;
        // Needing 10 with 7 held gives a shortfall of 3, which is listed; with 12 held it is -2
        // and skipped. Two entries of 10 with 15 held therefore list nothing, as each falls short
        // by -5.
        const int shortfall = item->Collectable->Amount - inventory.Safe(item->Collectable->Type);
        if (shortfall >= 1) missing.push_back(Collectable::Of(item->Collectable->Type, shortfall));
    }
    return missing;
}

void ExpeditionLevelView::OnPlayClick() {
    if (!_latestArgs || !_worldStore) return;
    // Both checks use this one world, so tools and collectables are judged by the same moment.
    const Shared<World> world = _worldStore->State();
    const List<Tool> tools = MissingTools(*_latestArgs, *world->Character);
    // Tools come first: while one is missing the collectables are not even looked at, and the
    // player hears of them on a later click.
    if (!tools.empty()) return _onNeedToolsSubject.OnNext(tools);

    const List<Collectable> missing = MissingCollectables(*_latestArgs, *world);
    if (missing.empty()) return _onPlaySubject.OnNext(_latestArgs);
    _onNeedCollectablesSubject.OnNext(missing);
}

Task<> ExpeditionLevelView::OnInfoClick() {
    if (!_latestArgs || !_worldStore) co_return;
    // The search gets the store's current world and the level's version; its result is copied into
    // the context, which then moves into the overlay.
    const List<CollectableType> found =
        _worldCollectablesService->FindCollectableTypes(*_worldStore->State(), _latestArgs->Version());
    ExpeditionResourcesContext context{.Store = _worldStore, .Level = _latestArgs->Level};
    for (const CollectableType type : found) context.CollectableTypes.push_back(type);
    co_await Ui().OpenOverlayAsync<ExpeditionResourcesOverlay>(std::move(context), OpenType::Stack);
}

}  // namespace Borea
