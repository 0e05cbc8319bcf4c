/*
 * Turns clicks and drop-down picks into jumps in the game's progress. Handlers read the world from
 * _worldStore and the game's tables from the params, then dispatch actions, changing a Builder's
 * copy of a record rather than the record itself. Rescues and the clearing of hurdles are not
 * dispatched here: they go out through two subjects for a listener to carry out. Render fills the
 * drop-downs with ids or levels as text, and the apply handlers look that text up or parse it
 * again. Upgrades of the pickaxe, bow and bonfire stop at the highest level in the params.
 */
#include "ui/developer/UnlocksDeveloperTabView.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/widgets/Button.h"
#include "framework/params/IParamsService.h"
#include "model/actions/BuildingActions.h"
#include "model/actions/CharacterActions.h"
#include "model/actions/ObjectActions.h"
#include "model/actions/QuestActions.h"
#include "model/actions/SettlerActions.h"
#include "model/analytics/IAnalyticsService.h"
#include "model/analytics/ProgressEvents.h"
#include "model/common/RecordChanges.h"
#include "model/params/BaseValuesWrapper.h"
#include "model/params/ParamsSections.h"
#include "model/params/ParamsWrapper.h"
#include "model/quests/QuestValueKinds.h"
#include "model/world/World.h"

namespace Borea {
namespace {

using Options = DeveloperSettingsDropdownView::Options;

// Writes levels as decimal text, which the apply handlers turn back into numbers with TryParseInt.
template <class Levels>
Options LevelOptions(const Levels& levels) {
    Options options;
    for (const auto& level : levels) options.push_back({.Text = ToText(level->Level)});
    return options;
}

template <class Levels>
std::optional<int> Highest(const Levels& levels) {
    std::optional<int> highest;
    // The first level seeds the maximum, so the list need not be sorted: levels 2, 5, 3 give 2,
    // then 5, then 5. An empty list gives nullopt, which the callers take as nothing to do.
    for (const auto& level : levels) highest = std::max(highest.value_or(level->Level), level->Level);
    return highest;
}

Shared<Building> BonfireOf(const World& world) {
    return FirstOrDefault(world.Buildings, Where(&Building::Type, BuildingType::Bonfire));
}

}  // namespace

// A new button needs a Ref in the class, its name here and a subscription in Initialize.
void UnlocksDeveloperTabView::Describe(Fields& field) {
    field("unlockObstaclesButton", _unlockObstaclesButton);
    field("unlockSinksButton", _unlockSinksButton);
    field("unlockBuildingsButton", _unlockBuildingsButton);
    field("unlockHungerButton", _unlockHungerButton);
    field("resqueNextNpcButton", _resqueNextNpcButton);
    field("resqueAllNpcButton", _resqueAllNpcButton);
    field("skipQuestButton", _skipQuestButton);
    field("pickaxeUpgradeButton", _pickaxeUpgradeButton);
    field("pickaxeMaxButton", _pickaxeMaxButton);
    field("bowUpgradeButton", _bowUpgradeButton);
    field("takeSickleButton", _takeSickleButton);
    field("takeDigShovelButton", _takeDigShovelButton);
    field("bonfireUpgradeButton", _bonfireUpgradeButton);
    field("bonfireMaxButton", _bonfireMaxButton);
    field("destroyHurdlesButton", _destroyHurdlesButton);
    field("questDropdown", _questDropdown);
    field("sinkDropdown", _sinkDropdown);
    field("pickaxeDropdown", _pickaxeDropdown);
    field("bowDropdown", _bowDropdown);
    field("bonfireDropdown", _bonfireDropdown);
}

void UnlocksDeveloperTabView::Initialize() {
    using Tab = UnlocksDeveloperTabView;
    _unlockObstaclesButton->ClickListener().Subscribe(this, &Tab::OnDropObstacles);
    _unlockSinksButton->ClickListener().Subscribe(this, &Tab::OnUnlockSinks);
    _unlockBuildingsButton->ClickListener().Subscribe(this, &Tab::OnUnlockBuildings);
    _unlockHungerButton->ClickListener().Subscribe(this, &Tab::OnHungerUnlock);
    _resqueNextNpcButton->ClickListener().Subscribe(this, &Tab::OnResqueNextNpc);
    _resqueAllNpcButton->ClickListener().Subscribe(this, &Tab::OnResqueAllNpc);
    _skipQuestButton->ClickListener().Subscribe(this, &Tab::OnSkipQuest);
    _pickaxeUpgradeButton->ClickListener().Subscribe(this, &Tab::OnPickaxeUpgrade);
    _pickaxeMaxButton->ClickListener().Subscribe(this, &Tab::OnPickaxeMax);
    _bowUpgradeButton->ClickListener().Subscribe(this, &Tab::OnTakeBow);
    _takeSickleButton->ClickListener().Subscribe(this, &Tab::OnTakeSickle);
    _takeDigShovelButton->ClickListener().Subscribe(this, &Tab::OnTakeDigShovel);
    _bonfireUpgradeButton->ClickListener().Subscribe(this, &Tab::OnBonfireUpgrade);
    _bonfireMaxButton->ClickListener().Subscribe(this, &Tab::OnBonfireMax);
    _destroyHurdlesButton->ClickListener().Subscribe(this, &Tab::OnDestroyHurdles);

    // Drop-downs act on their apply event and hand over the chosen option, whose text is all that
    // the handlers use.
    _questDropdown->ApplyListener().Subscribe(this, &Tab::OnSelectQuest);
    _sinkDropdown->ApplyListener().Subscribe(this, &Tab::OnApplyUnlockSink);
    _pickaxeDropdown->ApplyListener().Subscribe(this, &Tab::ApplyPickaxeLevel);
    _bowDropdown->ApplyListener().Subscribe(this, &Tab::ApplyBowLevel);
    _bonfireDropdown->ApplyListener().Subscribe(this, &Tab::ApplyBonfireLevel);
}

void UnlocksDeveloperTabView::Render(WorldStore worldStore) {
    BaseDeveloperTabView::Render(std::move(worldStore));
    const Shared<ParamsWrapper> params = Params().Current<ParamsWrapper>();
    // The callbacks below capture this copy of the store handle instead of the view, and read the
    // state when they run rather than when the tab is rendered.
    const WorldStore store = _worldStore;
    _bonfireDropdown->Render(LevelOptions(OrBlank(params->Bonfire).Levels), [store](const Options&) {
        const auto bonfire = BonfireOf(*store->State());
        return bonfire ? bonfire->Level : 0;
    });
    _pickaxeDropdown->Render(LevelOptions(OrBlank(params->Tools).PickaxeLevels), [store](const Options&) {
        // Turns a level into a position in the list: level 3 selects index 2. This relies on the
        // params listing the levels from 1 upwards without gaps.
        return store->State()->Character->ToolLevel(ToolType::Pickaxe) - 1;
    });
    _bowDropdown->Render(LevelOptions(OrBlank(params->Tools).BowLevels),
                         [store](const Options&) { return store->State()->Character->ToolLevel(ToolType::Bow) - 1; });
    Options quests;
    for (const auto& quest : OrBlank(params->Progress).Quests) quests.push_back({.Text = quest->Id});
    // Preselects the active quest. With no journal, or with an active id that is not in the list,
    // the first quest is selected.
    _questDropdown->Render(quests, [store](const Options& shown) {
        const Shared<Journal> journal = store->State()->Journal;
        for (std::size_t index = 0; index < shown.size(); ++index) {
            if (journal && shown[index].Text == journal->ActiveQuestId) return static_cast<int>(index);
        }
        return 0;
    });
    Options sinks;
    for (const auto& sink : OrBlank(params->Sinks).Values) sinks.push_back({.Text = sink->Id});
    // The choice does not depend on the world, so the first sink is preselected.
    _sinkDropdown->Render(sinks, [](const Options&) { return 0; });
}

void UnlocksDeveloperTabView::OnDropObstacles() {
    for (const Shared<Obstacle>& obstacle : _worldStore->State()->Obstacles) {
        Obstacle::Builder complete{*obstacle};
        // An obstacle counts as cleared through its type, so the type is replaced while the copied
        // record keeps its other fields.
        complete.Type = ObstacleType::Complete;
        _worldStore->Dispatch(ObstacleUpdated{complete.Build()});
    }
}

// Unlocks one sink unless its work is already done. A sink that is not in the world yet passes the
// first check, since only a completed one stops it there.
void UnlocksDeveloperTabView::UnlockSink(const SinkValue& value) {
    const Shared<World> world = _worldStore->State();
    const auto sink = FirstOrDefault(world->Sinks, Where(&Sink::Id, value.Id));
    if (sink && sink->Completed) return;
    for (const Shared<UnlockedObject>& unlocked : value.UnlockedObjects()) {
        const auto building = FirstOrDefault(world->Buildings, Where(&Building::Id, unlocked->Id));
        // One building already past Locked is enough to skip the sink, even if the sink's other
        // buildings are still locked.
        if (building && building->State != BuildingState::Locked) return;
    }
    _worldStore->Dispatch(SinkUnlocked{value.Id});
}

void UnlocksDeveloperTabView::OnApplyUnlockSink(const DropdownOption& option) {
    const auto value =
        FirstOrDefault(OrBlank(Params().Current<ParamsWrapper>()->Sinks).Values, Where(&SinkValue::Id, option.Text));
    // An id that the params do not know is ignored.
    if (value) UnlockSink(*value);
}

void UnlocksDeveloperTabView::OnUnlockSinks() {
    for (const Shared<SinkValue>& value : OrBlank(Params().Current<ParamsWrapper>()->Sinks).Values) UnlockSink(*value);
}

Task<> UnlocksDeveloperTabView::OnUnlockBuildings() {
    const Shared<ParamsWrapper> params = Params().Current<ParamsWrapper>();
    // The params, both lists and the store handle are locals of the coroutine, so they outlast its
    // waits between frames.
    const List<SinkValue> sinks = OrBlank(params->Sinks).Values;
    const List<BuildingValue> buildings = OrBlank(params->Buildings).Values;
    const WorldStore store = _worldStore;
    for (const Shared<BuildingValue>& value : buildings) {
        // Finds the sink that unlocks this building, if there is one. A building without such a
        // sink goes straight to the state change below.
        const Shared<SinkValue> sinkValue = FirstOrDefault(sinks, [&](const Shared<SinkValue>& each) {
            return Any(each->UnlockedObjects(), [&](const auto& unlocked) { return unlocked->Id == value->Id; });
        });
        const Shared<World> world = store->State();
        const Shared<Building> building = FirstOrDefault(world->Buildings, Where(&Building::Id, value->Id));
        // Stays null when the sink is completed or absent from the world, which skips the sink
        // steps and their two frames of waiting.
        const Shared<Sink> sink = sinkValue ? FirstOrDefault(world->Sinks,
                                                             [&](const Shared<Sink>& each) {
                                                                 return each->Id == sinkValue->Id && !each->Completed;
                                                             })
                                            : nullptr;
        // The bonfire goes straight to Active, while other buildings become Idle.
        const BuildingState target =
            value->BuildingType == BuildingType::Bonfire ? BuildingState::Active : BuildingState::Idle;
        if (sink) {
            // The order matters to whatever follows these actions: the sink is completed first,
            // two frames pass, and only then is the build activity reported for the building's id.
            // The waits are tied to the view through DestroyToken.
            store->Dispatch(SinkCompleted{sink->Id});
            co_await NextFrame(DestroyToken());
            co_await NextFrame(DestroyToken());
            store->Dispatch(ActivityCompleted{ActivityType::Build, value->Id});
        }
        if (!building) {
            store->Dispatch(BuildingAdded{
                Share(Building{.Id = value->Id, .Type = value->BuildingType, .State = target, .Level = 1})});
        } else if (building->State == BuildingState::Locked) {
            // The copy keeps the building's level, and a building already past Locked is not
            // touched.
            Building::Builder unlocked{*building};
            unlocked.State = target;
            store->Dispatch(BuildingUpdated{unlocked.Build()});
        }
    }
}

void UnlocksDeveloperTabView::OnHungerUnlock() {
    // The number comes from the default base values in the params, not from the settlers in the
    // world.
    _worldStore->Dispatch(HungerAdded{Params().Current<ParamsWrapper>()->Values->Default->HungryNpcCount});
}

void UnlocksDeveloperTabView::OnSelectQuest(const DropdownOption& option) {
    const auto& quests = OrBlank(Params().Current<ParamsWrapper>()->Progress).Quests;
    // Refuses an id that is not among the quests, so the journal is not pointed at a quest the
    // params lack.
    if (!FirstOrDefault(quests, Where(&QuestValue::Id, option.Text))) return;
    const Shared<Journal> journal = _worldStore->State()->Journal;
    // Starts from the present journal where there is one, so fields not set below carry over. The
    // quest begins again from its Start state.
    Journal::Builder next{journal ? *journal : Journal{}};
    next.ActiveQuestId = option.Text;
    next.State = JournalState::Start;
    next.CurrentValue = "";
    _worldStore->Dispatch(JournalForceUpdated{next.Build()});
}

void UnlocksDeveloperTabView::OnSkipQuest() {
    // Completes the quest through an ordinary journal update, whereas picking a quest replaces the
    // journal by a forced one.
    _worldStore->Dispatch(JournalUpdated{JournalState::Complete, true});
}

// Looks through the quests from the active one onwards for a deliver or rescue quest aimed at
// settlers, and asks for the first of its settlers still waiting. At most one id is sent per
// click.
void UnlocksDeveloperTabView::OnResqueNextNpc() {
    const Shared<World> world = _worldStore->State();
    const auto& quests = OrBlank(Params().Current<ParamsWrapper>()->Progress).Quests;
    const std::string active = world->Journal ? world->Journal->ActiveQuestId : std::string{};
    // Stays 0 when no quest matches the active id, so the search then covers the whole list.
    int start = 0;
    for (int index = 0; index < quests.Count(); ++index) {
        if (quests[index]->Id == active) start = index;
    }
    for (int index = start; index < quests.Count(); ++index) {
        const Shared<QuestValue>& quest = quests[index];
        if (quest->TargetValueType != TargetValueType::Npc) continue;
        if (quest->ActionType != ActionType::Deliver && quest->ActionType != ActionType::Rescue) continue;
        const std::optional<NpcQuestValues> settlers = quest->TargetValueAs<NpcQuestValues>();
        if (!settlers) continue;
        for (const Shared<Npc>& npc : world->Npc) {
            // The comparison relies on the order of NpcState: Frozen and the states declared
            // before it count as not yet rescued. The return ends both loops.
            if (settlers->Contains(npc->Id) && npc->State <= NpcState::Frozen) return _resqueNpcSubject.OnNext(npc->Id);
        }
    }
}

Task<> UnlocksDeveloperTabView::OnResqueAllNpc() {
    // Works on a copy of the list taken at the click, so changes to the world made by earlier
    // rescues do not disturb the loop.
    const List<Npc> settlers = _worldStore->State()->Npc;
    for (const Shared<Npc>& npc : settlers) {
        if (npc->State != NpcState::Frozen) continue;
        _resqueNpcSubject.OnNext(npc->Id);
        // Spreads the rescues out, one settler per frame. Settlers that are skipped cost no frame.
        co_await NextFrame(DestroyToken());
    }
}

std::optional<int> UnlocksDeveloperTabView::HighestPickaxe() const {
    return Highest(OrBlank(Params().Current<ParamsWrapper>()->Tools).PickaxeLevels);
}

std::optional<int> UnlocksDeveloperTabView::HighestBow() const {
    return Highest(OrBlank(Params().Current<ParamsWrapper>()->Tools).BowLevels);
}

std::optional<int> UnlocksDeveloperTabView::HighestBonfire() const {
    return Highest(OrBlank(Params().Current<ParamsWrapper>()->Bonfire).Levels);
}

void UnlocksDeveloperTabView::SetToolLevel(ToolType type, int level) {
    // The tool is added at level 1 first, so the level update below has a tool to act on.
    if (!_worldStore->State()->Character->HasTool(type)) _worldStore->Dispatch(ToolAdded{type, 1});
    _worldStore->Dispatch(ToolUpdated{type, level});
    Analytics().Event(ToolUpgradeCompleted{type, level});
}

void UnlocksDeveloperTabView::UpgradeTool(ToolType type, std::optional<int> highest) {
    const Shared<Character> character = _worldStore->State()->Character;
    // The first click only grants the tool at level 1, without an analytics event and even if the
    // params list no levels.
    if (!character->HasTool(type)) return _worldStore->Dispatch(ToolAdded{type, 1});
    // With a highest level of 5, a tool at 3 goes to 4, and one at 5 stays at 5.
    if (highest) SetToolLevel(type, std::min(character->ToolLevel(type) + 1, *highest));
}

void UnlocksDeveloperTabView::SetPickaxeLevel(int level) {
    SetToolLevel(ToolType::Pickaxe, level);
}

void UnlocksDeveloperTabView::SetBowLevel(int level) {
    SetToolLevel(ToolType::Bow, level);
}

void UnlocksDeveloperTabView::ApplyPickaxeLevel(const DropdownOption& option) {
    // Text that is not a whole number is ignored. The level is not checked against the params, as
    // the options were built from them.
    if (const auto level = TryParseInt(option.Text)) SetPickaxeLevel(*level);
}

void UnlocksDeveloperTabView::ApplyBowLevel(const DropdownOption& option) {
    if (const auto level = TryParseInt(option.Text)) SetBowLevel(*level);
}

void UnlocksDeveloperTabView::OnPickaxeUpgrade() {
    UpgradeTool(ToolType::Pickaxe, HighestPickaxe());
}

void UnlocksDeveloperTabView::OnPickaxeMax() {
    if (const auto highest = HighestPickaxe()) SetPickaxeLevel(*highest);
}

void UnlocksDeveloperTabView::OnTakeBow() {
    UpgradeTool(ToolType::Bow, HighestBow());
}

void UnlocksDeveloperTabView::TakeTool(ToolType type) {
    const Shared<Character> character = _worldStore->State()->Character;
    // Keeps a tool already owned, with its level.
    if (character->HasTool(type)) return;
    Character::Builder next{*character};
    // Puts the tool into a new list at level 1 and sends the whole character, where the pickaxe
    // and bow use tool actions instead.
    next.Tools = character->Tools.With(Share(Tool{type, 1}));
    _worldStore->Dispatch(CharacterUpdated{next.Build()});
}

void UnlocksDeveloperTabView::OnTakeSickle() {
    TakeTool(ToolType::Sickle);
}

void UnlocksDeveloperTabView::OnTakeDigShovel() {
    TakeTool(ToolType::DigShovel);
}

// Raises or lowers the bonfire to the given level and makes it Active whatever its state was.
// Callers cap the level; nothing happens in a world without a bonfire.
void UnlocksDeveloperTabView::SetBonfireLevel(int level) {
    const Shared<World> world = _worldStore->State();
    const Shared<Building> bonfire = BonfireOf(*world);
    if (!bonfire) return;
    Building::Builder next{*bonfire};
    next.State = BuildingState::Active;
    next.Level = level;
    _worldStore->Dispatch(BuildingUpdated{next.Build()});
    // The bonfire's sink is found by a naming rule: a bonfire with the id "camp" has the sink
    // "camp-sink". It is completed as well unless it already was, and a missing sink is no
    // obstacle.
    const auto sink = FirstOrDefault(world->Sinks, Where(&Sink::Id, bonfire->Id + "-sink"));
    if (sink && !sink->Completed) _worldStore->Dispatch(SinkCompleted{sink->Id});
}

void UnlocksDeveloperTabView::ApplyBonfireLevel(const DropdownOption& option) {
    if (const auto level = TryParseInt(option.Text)) SetBonfireLevel(*level);
}

void UnlocksDeveloperTabView::OnBonfireUpgrade() {
    const Shared<Building> bonfire = BonfireOf(*_worldStore->State());
    const auto highest = HighestBonfire();
    // Level 2 with a highest of 4 gives 3, and level 4 stays at 4. Both the bonfire and a list of
    // levels are needed.
    if (bonfire && highest) SetBonfireLevel(std::min(bonfire->Level + 1, *highest));
}

void UnlocksDeveloperTabView::OnBonfireMax() {
    const auto highest = HighestBonfire();
    if (BonfireOf(*_worldStore->State()) && highest) SetBonfireLevel(*highest);
}

void UnlocksDeveloperTabView::OnDestroyHurdles() {
    // The request goes out only when the character owns a pickaxe, since the hurdles are cleared
    // with it.
    if (_worldStore->State()->Character->HasTool(ToolType::Pickaxe)) _fetchAllHurdlesSubject.OnNext();
}

}  // namespace Borea
