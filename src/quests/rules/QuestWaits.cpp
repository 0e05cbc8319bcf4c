/*
 * Derives from the active quest's action and target which timed activity or which trader's offer
 * would fulfil it. Both searches first demand a quest with a non-empty target and then branch on
 * the action type. Durations are looked up in the params, and the helpers return a blank activity
 * for cases they do not cover, which the public function turns into none by its zero seconds.
 */
#include "quests/rules/QuestWaits.h"

#include "base/Sequences.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "quests/rules/QuestTrades.h"

namespace Borea {
namespace {

/// The seconds of that level, or without one of the lowest; 0 when it is not configured.
float SecondsOf(const auto& levels, std::optional<int> level) {
    // A given level that has no row yields 0 seconds; the lowest row stands in only when no level
    // was given.
    const auto row =
        level ? FirstOrDefault(levels, Where(&IBaseLevel::Level, *level)) : MinBy(levels, &IBaseLevel::Level);
    return row ? row->Seconds : 0;
}

AwaitedActivity LevelActivity(UpgradeType type, const std::string& id, std::optional<int> level,
                              const ParamsWrapper& params) {
    const ActivityType activity = AsActivityType(type);
    switch (type) {
        // Tools and the bonfire leave the id empty, so Matches accepts any activity of the type. A
        // dormitory keeps its id, and its rows are narrowed to that id before the level is looked
        // up.
        case UpgradeType::Pickaxe: return {activity, {}, SecondsOf(OrBlank(params.Tools).PickaxeLevels, level)};
        case UpgradeType::Bow: return {activity, {}, SecondsOf(OrBlank(params.Tools).BowLevels, level)};
        case UpgradeType::Bonfire: return {activity, {}, SecondsOf(OrBlank(params.Bonfire).Levels, level)};
        case UpgradeType::Dormitory:
            return {activity, id, SecondsOf(Filter(OrBlank(params.Buildings).Levels, HasId(id)), level)};
        default: return {};
    }
}

AwaitedActivity ActivityOf(const QuestValue& quest, const ParamsWrapper& params) {
    switch (quest.ActionType) {
        case ActionType::Build: {
            const auto building = FirstOrDefault(OrBlank(params.Buildings).Values, HasId(quest.TargetValue));
            return {ActivityType::Build, quest.TargetValue, OrBlank(building).BuildTimeSeconds};
        }
        case ActionType::Repair:
        case ActionType::Activate: {
            // This goal carries no level, so the time of the lowest configured level is used.
            const auto goal = quest.TargetValueAs<BuildingQuestValue>();
            return LevelActivity(AsUpgradeType(*goal->TypeOpt), goal->IdOpt, std::nullopt, params);
        }
        case ActionType::Upgrade: {
            const auto goal = quest.TargetValueAs<UpgradeQuestValue>();
            return LevelActivity(goal->Type, goal->Id, goal->Level, params);
        }
        case ActionType::Take:
            return LevelActivity(AsUpgradeType(quest.TargetValueAs<ToolQuestValue>()->Type), {}, std::nullopt, params);
        default: return {};
    }
}

bool HasGoal(const JournalQuery& query) {
    // Checked before any TargetValueAs call, so an empty target is never read as a goal.
    return query.Quest() && !query.Quest()->TargetValue.empty();
}

}  // namespace

std::optional<AwaitedActivity> FindAwaitedActivity(const JournalQuery& query, const ParamsWrapper& params) {
    if (!HasGoal(query)) return std::nullopt;
    const AwaitedActivity activity = ActivityOf(*query.Quest(), params);
    return activity.Seconds > 0 ? std::optional{activity} : std::nullopt;
}

Shared<TraderValue> FindAwaitedTrade(const JournalQuery& query, const ParamsWrapper& params) {
    if (!HasGoal(query)) return nullptr;
    const QuestValue& quest = *query.Quest();
    switch (quest.ActionType) {
        case ActionType::Collect:
            return FindOffer(quest.TargetValueAs<CollectableQuestValue>()->Value->Type, query.Index(), params);
        case ActionType::Take:
            // An offer of the tool that also has a Collectable does not count.
            return FirstOrDefault(FindOffers(quest.TargetValueAs<ToolQuestValue>()->Type, params),
                                  [](const Shared<TraderValue>& offer) { return !offer->Collectable; });
        default: return nullptr;
    }
}

}  // namespace Borea
