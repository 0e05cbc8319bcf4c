/*
 * Keeps the player's expedition levels, quests and bonus in the user's properties and matches them
 * with the configured levels and quests. A change reads the latest properties, builds a changed
 * copy and writes it back through the user service, so nothing is edited in place. A locality must
 * be unlocked before its levels can be added, unlocked, started or completed; otherwise those
 * methods throw, while the quest changes do nothing. The searches for collectables and hurdles
 * take the current journal quest and look for a level whose objectives serve it.
 */
#include "expeditions/progress/RuntimeExpeditionsService.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "framework/params/IParamsService.h"
#include "model/analytics/ExpeditionEvents.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/quests/JournalQuery.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "world/ExpeditionWorlds.h"
#include "world/IWorldService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

using State = ExpeditionLevelState;

// The predicate is generic because it has to fit recorded entries, configured levels and bonfire
// levels alike.
auto IsLevel(int level) {
    return [level](const auto& entry) { return entry->Level == level; };
}

Shared<ExpeditionLevelIndex> LockedEntry(int level) {
    return Share(ExpeditionLevelIndex{.Level = level, .State = State::Locked});
}

Shared<ExpeditionLevelIndex> EntryOf(const ExpeditionIndex& record, int level) {
    if (const auto entry = FirstOrDefault(record.Levels, IsLevel(level))) return entry;
    throw InvalidOperationError(Format("the expedition {0} has no level {1}", record.Locality, level));
}

/// A level with quest variants has an entry for each, and they share their state.
List<ExpeditionLevelIndex> WithState(const ExpeditionIndex& record, int level, State state) {
    return Map(record.Levels, [&](const Shared<ExpeditionLevelIndex>& entry) {
        return entry->Level == level ? With(entry, &ExpeditionLevelIndex::State, state) : entry;
    });
}

// Entries are counted by distinct level number: with level 1 completed once and level 2 completed
// in two variants the result is 2, not 3.
int CompletedLevelCount(const ExpeditionIndex& record) {
    const auto completed = Filter(record.Levels, Where(&ExpeditionLevelIndex::State, State::Completed));
    return static_cast<int>(Distinct(completed, &ExpeditionLevelIndex::Level).size());
}

/// The entry of a quest that can still change, or none.
Shared<ExpeditionQuestIndex> OpenQuestOf(const Shared<ExpeditionIndex>& record, const std::string& questId) {
    // A missing record is read as a blank one, so it simply has no quests. Completed quests come
    // back as none, which makes a later update or a repeated completion do nothing.
    const auto entry = FirstOrDefault(OrBlank(record).Quests, HasId(questId));
    return entry && !entry->Completed ? entry : nullptr;
}

/// What the quest collects. Of all that upgrades cost, only the bonfire's maple is hinted at.
CollectableType RequiredCollectableType(const QuestValue& quest, const ParamsWrapper& params) {
    if (quest.ActionType == ActionType::Collect) {
        const auto goal = quest.TargetValueAs<CollectableQuestValue>();
        return goal ? goal->Value->Type : CollectableType::None;
    }
    const auto goal = quest.ActionType == ActionType::Upgrade ? quest.TargetValueAs<UpgradeQuestValue>() : std::nullopt;
    if (!goal || goal->Type != UpgradeType::Bonfire) return CollectableType::None;
    const auto level = FirstOrDefault(OrBlank(params.Bonfire).Levels, IsLevel(goal->Level));
    const bool needsMaple = level && Any(level->Collectables, Where(&Collectable::Type, CollectableType::Maple));
    return needsMaple ? CollectableType::Maple : CollectableType::None;
}

// The name is lowered because FirstWithWantedHurdle compares it directly with the types of the
// destroy objectives. An empty result means that the quest wants no hurdle.
std::string RequiredHurdleType(const QuestValue& quest) {
    if (quest.TargetValueType != TargetValueType::Hurdle) return {};
    const auto goal = quest.TargetValueAs<HurdleQuestValue>();
    return goal ? ToLowerAscii(goal->Value) : "";
}

int EnergyCostOf(const ExpeditionLevel& level) {
    const auto costs = WithoutAbsent<Collectable>(Map(level.Cost, &ExpeditionItem::Collectable));
    return OrBlank(FirstOrDefault(costs, Where(&Collectable::Type, CollectableType::Energy))).Amount;
}

/// What the character carries, without the kinds that it took along.
List<Collectable> BroughtBack(const World& world, const ExpeditionLevel& level) {
    // The exclusion goes by kind, not by amount: if the level requires maple, all the maple that
    // is carried is left out, however much was gathered on the way.
    const std::vector<CollectableType> required = RequiredTypesOf(level);
    return InventorySafe(world, InventoryType::Character).Without([&](const auto& item) {
        return Contains(required, item->Type);
    });
}

}  // namespace

Task<> RuntimeExpeditionsService::UnlockAsync(LocalityType locality) {
    // An open locality is left alone, so unlocking it twice neither resets its levels nor sends
    // the events again.
    if (FindRecord(locality)) return {};
    // A level with quest variants gets an entry for each of them.
    const List<ExpeditionLevelIndex> levels = Map(Map(LevelsOf(locality), &ExpeditionLevel::Level), LockedEntry);
    // Has to be asked before the save below, since the new record ends the state of having no
    // expedition at all.
    if (Props()->Expeditions.empty()) _analytics.Event(ExpeditionsUnlock{});
    _analytics.Event(ExpeditionUnlock{locality, levels.Count()});
    return SaveAsync(Share(ExpeditionIndex{locality, levels}));
}

Shared<ExpeditionLevel> RuntimeExpeditionsService::TryGetCollectables(LocalityType locality) const {
    return FirstWithWantedCollectable(OpenLevelsOf(locality));
}

Shared<ExpeditionLevel> RuntimeExpeditionsService::TryGetCollectables(LocalityType locality, int level) const {
    if (!FindRecord(locality)) return nullptr;
    return FirstWithWantedCollectable(Filter(LevelsOf(locality, {}), IsLevel(level)));
}

Shared<ExpeditionLevel> RuntimeExpeditionsService::TryGetHurdles(LocalityType locality) const {
    return FirstWithWantedHurdle(OpenLevelsOf(locality));
}

Shared<ExpeditionLevel> RuntimeExpeditionsService::TryGetHurdles(LocalityType locality, int level) const {
    return FirstWithWantedHurdle(Filter(LevelsOf(locality, {}), IsLevel(level)));
}

Task<> RuntimeExpeditionsService::LevelAddAsync(LocalityType locality, int level) {
    const auto record = RecordOf(locality);
    return Any(record->Levels, IsLevel(level)) ? Task<>{}
                                               : SaveLevelsAsync(record, record->Levels.With(LockedEntry(level)));
}

// Unlocks one level and marks the locked ones below it as viewed. Unlocking level 3 while 1 is
// completed and 2 is locked leaves 1 as it is and turns 2 into Viewed and 3 into Unlocked; level 4
// is untouched. Does nothing once the level has left Locked.
Task<> RuntimeExpeditionsService::LevelUnlockAsync(LocalityType locality, int level) {
    const auto record = RecordOf(locality);
    const auto entry = FirstOrDefault(record->Levels, IsLevel(level));
    if (entry && entry->State > State::Locked) co_return;

    const auto unlock = [level](const Shared<ExpeditionLevelIndex>& other) {
        if (other->Level == level) return With(other, &ExpeditionLevelIndex::State, State::Unlocked);
        const bool isPassedOver = other->Level < level && other->State <= State::Locked;
        return isPassedOver ? With(other, &ExpeditionLevelIndex::State, State::Viewed) : other;
    };
    const auto levels = Map(entry ? record->Levels : record->Levels.With(LockedEntry(level)), unlock);
    _analytics.Event(ExpeditionLevelUnlock{locality, level});
    co_await SaveLevelsAsync(record, levels);
}

// Being a plain function and not a coroutine, this throws at the call itself if the locality is
// not open or the level has no entry, before any event is sent.
Task<> RuntimeExpeditionsService::LevelStartAsync(LocalityType locality, int level) {
    const auto record = RecordOf(locality);
    const auto entry = EntryOf(*record, level);
    // The save comes later, so the stored sum still lacks this try: after 7 tries in all
    // localities the event reports 8.
    _analytics.Event(ExpeditionsEnter{TotalTries() + 1});
    _analytics.Event(ExpeditionLevelStart{locality, level});
    const auto tried = With(entry, &ExpeditionLevelIndex::TryNumber, entry->TryNumber + 1);
    // Only the first entry of the level gets the try; raising the number of each variant would
    // make TotalTries count one start several times.
    return SaveLevelsAsync(record, record->Levels.WithAt(IndexOf(record->Levels, entry), tried));
}

Task<> RuntimeExpeditionsService::LevelUpdateAsync(LocalityType locality, int level, ExpeditionLevelState state) {
    const auto record = RecordOf(locality);
    // Relies on the order of the states: a level at Viewed or beyond is left unchanged.
    if (EntryOf(*record, level)->State >= State::Viewed) return {};
    return SaveLevelsAsync(record, WithState(*record, level, state));
}

// Completes a level, unlocking it first if it has no entry. The report goes out even for a level
// completed before, and the old record tells it which case applies.
Task<> RuntimeExpeditionsService::LevelCompletedAsync(LocalityType locality, int level) {
    if (!Any(RecordOf(locality)->Levels, IsLevel(level))) co_await LevelUnlockAsync(locality, level);
    // Read again after the possible unlock: SaveAsync replaces the whole record, so an older copy
    // would undo what the unlock stored.
    const auto before = RecordOf(locality);
    if (EntryOf(*before, level)->State != State::Completed) {
        co_await SaveLevelsAsync(before, WithState(*before, level, State::Completed));
    }
    ReportCompletion(*before, level);
}

void RuntimeExpeditionsService::ReportCompletion(const ExpeditionIndex& before, int level) const {
    const LocalityType locality = before.Locality;
    const Shared<World> world = LatestWorld();
    const double seconds = world && world->Expedition ? _time.Since(world->Expedition->StartsAt).TotalSeconds() : 0;
    const Levels questLevels = LevelsOf(locality, OrBlank(TryGetQuest(locality).Index).Id);
    const Levels variants = Filter(questLevels, IsLevel(level));
    const auto requiring = FirstOrDefault(variants, [](const auto& variant) { return variant->Required.IsPresent(); });
    const List<Collectable> broughtBack = BroughtBack(OrBlank(world), OrBlank(requiring));

    _analytics.Event(ExpeditionLevelComplete{locality, level, seconds, broughtBack});
    // With five levels, four completed before make 4 >= 4, so finishing the fifth completes the
    // expedition. Playing a completed level again fails the first test and does not report the
    // expedition a second time.
    if (EntryOf(before, level)->State != State::Completed &&
        CompletedLevelCount(before) >= std::ssize(questLevels) - 1) {
        _analytics.Event(ExpeditionComplete{locality});
    }
    _analytics.Event(
        ExpeditionsExit{TotalTries(), EnergyCostOf(OrBlank(FirstOrDefault(variants))), seconds, broughtBack});
}

// Takes the first quest that is not completed. An entry of type Quest is active throughout, while
// one of type Resque is active until it holds as many values as configured: with a count of 3, two
// values leave it active and three do not. A quest missing from the configuration yields just its
// entry.
RunningQuest RuntimeExpeditionsService::TryGetQuest(LocalityType locality) const {
    const auto entry =
        FirstOrDefault(OrBlank(FindRecord(locality)).Quests, Where(&ExpeditionQuestIndex::Completed, false));
    const auto quest = entry ? FindQuest(entry->Id) : nullptr;
    if (!quest) return {entry};
    if (entry->Type != ExpeditionQuestType::Resque) return {entry, entry->Type == ExpeditionQuestType::Quest};
    return {entry, !entry->Values.IsPresent() || entry->Values.Count() < quest->Count()};
}

// Narrows the answer to one level, which must be unlocked, have a variant for this quest and not
// be among the quest's values already. The values are thus treated as level numbers.
RunningQuest RuntimeExpeditionsService::TryGetQuest(LocalityType locality, int level) const {
    const RunningQuest running = TryGetQuest(locality);
    if (!running) return running;
    const auto entry = FirstOrDefault(RecordOf(locality)->Levels, IsLevel(level));
    return {running.Index, entry && entry->State >= State::Unlocked &&
                               Any(LevelsOf(locality, running.Index->Id), IsLevel(level)) &&
                               !Contains(running.Index->Values, level)};
}

// Looks through the quests of all localities and wants both a recorded and a configured quest;
// only the Resque type can be ready.
bool RuntimeExpeditionsService::IsQuestReady(const std::string& id) const {
    const auto entry = FirstOrDefault(FlatMap(Props()->Expeditions, &ExpeditionIndex::Quests), HasId(id));
    const auto quest = FindQuest(id);
    return entry && quest && quest->TargetType == ExpeditionQuestType::Resque &&
           entry->Values.Count() >= quest->Count();
}

Task<> RuntimeExpeditionsService::QuestUnlockAsync(std::string questId) {
    const auto record = FindRecordOfQuest(questId);
    // A record is found only for a configured quest, so the result of FindQuest can be
    // dereferenced below.
    if (!record || Any(record->Quests, HasId(questId))) return {};
    return SaveQuestAsync(record, Share(ExpeditionQuestIndex{.Id = questId, .Type = FindQuest(questId)->TargetType}));
}

Task<> RuntimeExpeditionsService::QuestUpdateAsync(std::string questId, int value) {
    const auto record = FindRecordOfQuest(questId);
    const auto entry = OpenQuestOf(record, questId);
    if (!entry) return {};
    return SaveQuestAsync(record, With(entry, &ExpeditionQuestIndex::Values, entry->Values.With(value)));
}

Task<> RuntimeExpeditionsService::QuestCompleteAsync(std::string questId) {
    const auto record = FindRecordOfQuest(questId);
    const auto entry = OpenQuestOf(record, questId);
    if (!entry) return {};
    return SaveQuestAsync(record, With(entry, &ExpeditionQuestIndex::Completed, true));
}

Task<> RuntimeExpeditionsService::AppendBonusAsync(float bonusAmount, TimeSpan duration) {
    const auto properties = Props();
    // A running bonus is extended and an expired one starts afresh: with one hour left, a new
    // two-hour bonus ends three hours from now. The new amount replaces the old one for the
    // remaining hour as well.
    const DateTime start = std::max(OrBlank(properties->ExpeditionBonus).EndsAt, _time.Current());
    const auto bonus = Share(ExpeditionBonusIndex{bonusAmount, start + duration});
    co_await _user.UpdateAsync(With(properties, &Properties::ExpeditionBonus, bonus));
}

float RuntimeExpeditionsService::BonusValue() const {
    // The bonus record is dereferenced only after BonusActive has found time left.
    return BonusActive() ? Props()->ExpeditionBonus->Bonus : 0;
}

bool RuntimeExpeditionsService::BonusActive() const {
    return BonusTimeLeft() > TimeSpan::Zero();
}

TimeSpan RuntimeExpeditionsService::BonusTimeLeft() const {
    return std::max(_time.TimeLeft(OrBlank(Props()->ExpeditionBonus).EndsAt), TimeSpan::Zero());
}

Shared<Properties> RuntimeExpeditionsService::Props() const {
    // Needs a loaded user, since the latest one is dereferenced here.
    return _user.Latest()->Properties<Properties>();
}

Shared<ExpeditionIndex> RuntimeExpeditionsService::FindRecord(LocalityType locality) const {
    return FirstOrDefault(Props()->Expeditions, Where(&ExpeditionIndex::Locality, locality));
}

Shared<ExpeditionIndex> RuntimeExpeditionsService::RecordOf(LocalityType locality) const {
    if (const auto record = FindRecord(locality)) return record;
    throw InvalidOperationError(Format("the expedition {0} is not open", locality));
}

Shared<ExpeditionIndex> RuntimeExpeditionsService::FindRecordOfQuest(const std::string& questId) const {
    const auto quest = FindQuest(questId);
    return quest ? FindRecord(quest->Locality) : nullptr;
}

// Writes the record over the one with the same locality, or adds it. The other properties are
// taken fresh, but the record is stored as passed, so it must stem from the latest one.
Task<> RuntimeExpeditionsService::SaveAsync(const Shared<ExpeditionIndex>& record) {
    const auto properties = Props();
    const auto records =
        ReplacingOrAdding(properties->Expeditions, Where(&ExpeditionIndex::Locality, record->Locality), record);
    return _user.UpdateAsync(With(properties, &Properties::Expeditions, records));
}

Task<> RuntimeExpeditionsService::SaveLevelsAsync(const Shared<ExpeditionIndex>& record,
                                                  List<ExpeditionLevelIndex> levels) {
    return SaveAsync(With(record, &ExpeditionIndex::Levels, std::move(levels)));
}

Task<> RuntimeExpeditionsService::SaveQuestAsync(const Shared<ExpeditionIndex>& record,
                                                 const Shared<ExpeditionQuestIndex>& entry) {
    return SaveAsync(
        With(record, &ExpeditionIndex::Quests, ReplacingOrAdding(record->Quests, HasId(entry->Id), entry)));
}

int RuntimeExpeditionsService::TotalTries() const {
    return Sum(FlatMap(Props()->Expeditions, &ExpeditionIndex::Levels), &ExpeditionLevelIndex::TryNumber);
}

ExpeditionsWrapper RuntimeExpeditionsService::Configured() const {
    return OrBlank(_params.Current<ParamsWrapper>()->Expeditions);
}

Shared<ExpeditionQuest> RuntimeExpeditionsService::FindQuest(const std::string& id) const {
    // The configuration is a temporary copy here; the shared pointer keeps the quest alive after
    // it is gone.
    return FirstOrDefault(Configured().Quests, HasId(id));
}

RuntimeExpeditionsService::Levels RuntimeExpeditionsService::LevelsOf(LocalityType locality) const {
    return Filter(Configured().Levels, Where(&ExpeditionLevel::Locality, locality));
}

RuntimeExpeditionsService::Levels RuntimeExpeditionsService::LevelsOf(LocalityType locality,
                                                                      const std::string& questId) const {
    return Filter(LevelsOf(locality), Where(&ExpeditionLevel::ExpeditionQuestId, questId));
}

RuntimeExpeditionsService::Levels RuntimeExpeditionsService::OpenLevelsOf(LocalityType locality) const {
    const auto open =
        Filter(OrBlank(FindRecord(locality)).Levels, [](const auto& entry) { return entry->State > State::Locked; });
    const Levels configured = LevelsOf(locality);
    Levels levels;
    // Pairs compare the state first and the number second, so of two levels in the same state the
    // lower one comes first.
    for (const auto& entry : OrderBy(open, [](const auto& entry) { return std::pair{entry->State, entry->Level}; })) {
        // Recorded levels that the configuration lacks are skipped.
        if (const auto level = FirstOrDefault(configured, IsLevel(entry->Level))) levels.push_back(level);
    }
    return levels;
}

Shared<World> RuntimeExpeditionsService::LatestWorld() const {
    const WorldStore store = _worlds.LatestInflateUnsafe();
    return store ? store->State() : nullptr;
}

Shared<QuestValue> RuntimeExpeditionsService::JournalQuest() const {
    const Shared<Journal> journal = OrBlank(LatestWorld()).Journal;
    return journal ? JournalQuery{journal, _params.Current<ParamsWrapper>()}.Quest() : nullptr;
}

Shared<ExpeditionLevel> RuntimeExpeditionsService::FirstWithWantedCollectable(const Levels& levels) const {
    const CollectableType type = RequiredCollectableType(OrBlank(JournalQuest()), *_params.Current<ParamsWrapper>());
    // None stands for no wish, so it must not be matched against the objectives.
    if (type == CollectableType::None) return nullptr;
    return FirstOrDefault(
        levels, [&](const auto& level) { return Any(level->CollectObjectives, Where(&Collectable::Type, type)); });
}

// Takes the levels in the order given, so the caller's ordering decides which of several matches
// wins.
Shared<ExpeditionLevel> RuntimeExpeditionsService::FirstWithWantedHurdle(const Levels& levels) const {
    const std::string type = RequiredHurdleType(OrBlank(JournalQuest()));
    if (type.empty()) return nullptr;
    return FirstOrDefault(
        levels, [&](const auto& level) { return Any(level->DestroyObjectives, Where(&Destroyable::Type, type)); });
}

}  // namespace Borea
