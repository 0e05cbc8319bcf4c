/*
 * Places the journal's active quest in the configured quest line and derives from its position
 * which quests are done. `QuestIndexOf` turns an id into an index, or -1 when there is none, and
 * completion is then a comparison of two indices. `WithEarnedFlags` makes that comparison for the
 * quests named in the tuning values and adds the results to the current flags.
 */
#include "model/quests/JournalQuery.h"

#include "base/Sequences.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/ParamsIndex.h"

namespace Borea {

namespace {

int QuestIndexOf(const ParamsWrapper& params, std::string_view questId) {
    if (questId.empty() || !params.Progress) return -1;
    return FindIndex(params.Progress->Quests, Where(&QuestValue::Id, questId));
}

}  // namespace

JournalQuery::JournalQuery(const Shared<Journal>& journal, const ParamsWrapper& params)
    : _index(QuestIndexOf(params, journal->ActiveQuestId)) {
    // An index of 0 or more proves that `Progress` is present, since `QuestIndexOf` gives -1
    // without it.
    if (_index >= 0) _quest = params.Progress->Quests[_index];
}

bool JournalExtensions::IsQuestCompleted(const Shared<Journal>& journal, const Shared<ParamsWrapper>& params,
                                         std::string_view questId) {
    return IsQuestCompleted(journal, params, QuestIndexOf(*params, questId));
}

bool JournalExtensions::IsQuestCompleted(const Shared<Journal>& journal, const Shared<ParamsWrapper>& params,
                                         int targetIndex) {
    // Must come before the lookup: an empty id would give -1, and no quest in the line would then
    // count as done.
    if (journal->ActiveQuestId.empty()) return true;
    const int activeIndex = QuestIndexOf(*params, journal->ActiveQuestId);
    // With the active quest at 4, index 3 is done, 4 only in the Complete state, and 5 not yet. An
    // unknown id arrives as -1, which is below any active quest that the line holds.
    return targetIndex < activeIndex || (targetIndex == activeIndex && journal->State == JournalState::Complete);
}

Shared<ParamsIndex> JournalExtensions::WithEarnedFlags(const Shared<ParamsIndex>& current,
                                                       const Shared<Journal>& journal,
                                                       const Shared<ParamsWrapper>& params) {
    // Generic because the tuning values may name a quest by index or by id; the argument's type
    // picks the overload.
    const auto isDone = [&](const auto& quest) { return IsQuestCompleted(journal, params, quest); };
    const BaseValuesWrapper& tuning = OrBlank(OrBlank(params->Values).Default);
    ParamsIndex::Builder flags{OrBlank(current)};
    flags.PeopleCountEnabled |= isDone(tuning.ShamanActivateQuestIndex);
    flags.ShopEnabled |= isDone(tuning.ShopEnableAfterQuestIndex);
    flags.EntryOffersEnabled |= isDone(tuning.EntryOffersAfterQuestIndex);
    flags.SaloonRatsDisabled |= isDone(tuning.SaloonRatsDisableAfterQuest);
    flags.ChangeCityEnabled |= isDone(tuning.ChangeCityEnableAfterQuestId);
    flags.ChangeCityPointerDisabled |= isDone(tuning.ChangeCityPointerDisableAfterQuestId);
    return flags.Build();
}

}  // namespace Borea
