/*
 * Works out the title, bar and progress text of the active quest's card. The bar and the text
 * share one tally of done and total, chosen by the kind of target and then by the action, so they
 * agree wherever a tally exists. Without one the text is blank and the bar falls back to the plain
 * amounts. Nothing is stored: the result depends on the arguments alone.
 */
#include "quests/rules/QuestCard.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "framework/localization/ILocalizationService.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/Properties.h"

namespace Borea {
namespace {

struct Tally {
    int Done = 0;
    int Total = 0;

    // The casts keep the fraction, as 3 / 4 in integers would be 0. A total of 0 gives an empty
    // bar instead of a division by zero.
    float Fraction() const { return Total == 0 ? 0 : static_cast<float>(Done) / static_cast<float>(Total); }
    std::string Text() const { return Format("{0}/{1}", Done, Total); }
};

/// Whether the quest is simply done or not, with nothing to count.
bool IsStateOnly(const QuestValue& quest) {
    if (quest.TargetValue.empty()) return true;
    switch (quest.TargetValueType) {
        case TargetValueType::None:
        case TargetValueType::Building:
        case TargetValueType::Level:
        case TargetValueType::Tool:
        case TargetValueType::Sink:
        case TargetValueType::Sign:
        case TargetValueType::Locality:
        case TargetValueType::Transport: return true;
        // An expedition quest for the chest is either done or not, while one that names an
        // expedition quest id is counted by ExpeditionTally.
        default: return quest.IsExpeditionQuest() && quest.TargetValue == "chest";
    }
}

bool CountsGoods(const QuestValue& quest) {
    return quest.ActionType == ActionType::Collect || quest.ActionType == ActionType::Use ||
           quest.ActionType == ActionType::Sell;
}

Tally ExpeditionTally(const std::string& id, const QuestFacts& facts) {
    // Progress comes from the player's properties and the total from the params, joined by id. A
    // quest not yet started counts 0, so 3 needed gives "0/3"; one missing from the params has a
    // total of 0.
    const auto started = FirstOrDefault(FlatMap(facts.User->Expeditions, &ExpeditionIndex::Quests), HasId(id));
    const auto configured = FirstOrDefault(OrBlank(facts.Params->Expeditions).Quests, HasId(id));
    return {OrBlank(started).Values.Count(), configured ? configured->Count() : 0};
}

/// Goods in flight count before the world records them.
Tally GoodsTally(const Journal& journal, const QuestValue& quest, const QuestFacts& facts) {
    const int total = quest.TargetValueAs<CollectableQuestValue>()->AsAmount();
    const auto counted = journal.ValueAs<CollectableQuestValue>();
    // The kind of goods is taken from the journal's value, so until that can be read the tally
    // stays at 0, even with goods in flight.
    if (!counted) return {0, total};
    const CollectableType type = counted->Value->Type;
    // Goods on their way in or out are added to the recorded amount and capped at the total: with
    // 10 needed, 4 recorded and 3 in flight give 7/10, and 8 in flight give 10/10 instead of
    // 12/10.
    return {std::min(counted->AsAmount() + facts.Added.Safe(type) + facts.Removed.Safe(type), total), total};
}

/// None for an action that has no progress text.
std::optional<Tally> TallyOf(const Journal& journal, const QuestValue& quest, const QuestFacts& facts) {
    // The order matters: the chest quest is also an expedition quest and must be caught here,
    // before the next line would look it up by id.
    if (IsStateOnly(quest)) return Tally{journal.State == JournalState::Complete ? 1 : 0, 1};
    if (quest.IsExpeditionQuest()) return ExpeditionTally(quest.TargetValue, facts);
    if (CountsGoods(quest)) return GoodsTally(journal, quest, facts);

    const int done = journal.ValueAmount(quest.TargetValueType);
    switch (quest.ActionType) {
        case ActionType::Destroy: return Tally{done, quest.TargetValueAs<HurdleQuestValue>()->Count};
        case ActionType::Slain: return Tally{done, quest.TargetValueAs<EnemyQuestValue>()->Amount};
        case ActionType::Deliver:
        case ActionType::Rescue:
        case ActionType::Talk:
            // The total is the number of settlers listed in the goal, so a quest that names three
            // shows "1/3" after the first.
            return Tally{done, static_cast<int>(quest.TargetValueAs<NpcQuestValues>()->Values.size())};
        default: return std::nullopt;
    }
}

}  // namespace

std::string TitleKeyOf(const QuestValue& quest) {
    return quest.TitleKey.empty() ? "quest." + quest.Id : quest.TitleKey;
}

std::string FetchTitle(const JournalQuery& query, const ILocalizationService& localization) {
    const Shared<QuestValue>& quest = query.Quest();
    if (!quest) return {};
    const std::string key = TitleKeyOf(*quest);
    // A quest without a target has no amount by which to pick a plural form.
    if (quest->TargetValueType == TargetValueType::None) return localization.GetString(key);
    // A title may give the counted word a form for each count; one text for every count serves as well.
    return localization.GetPlural(key, quest->TargetAsAmount());
}

float FetchSliderValue(const Journal& journal, const JournalQuery& query, const QuestFacts& facts) {
    const Shared<QuestValue>& quest = query.Quest();
    if (!quest) return 0;
    if (const auto tally = TallyOf(journal, *quest, facts)) return tally->Fraction();
    // Reached for actions that TallyOf does not know. The bar still moves, while FetchSliderText
    // stays blank for them.
    return Tally{journal.ValueAmount(quest->TargetValueType), quest->TargetAsAmount()}.Fraction();
}

std::string FetchSliderText(const Journal& journal, const JournalQuery& query, const QuestFacts& facts) {
    const auto tally = query.Quest() ? TallyOf(journal, *query.Quest(), facts) : std::nullopt;
    return tally ? tally->Text() : std::string{};
}

}  // namespace Borea
