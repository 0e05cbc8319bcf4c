#include "model/quests/JournalQuery.h"

#include "base/Sequences.h"
#include "model/params/ParamsWrapper.h"

namespace Borea {

namespace {

int QuestIndexOf(const ParamsWrapper& params, std::string_view questId) {
    if (questId.empty() || !params.Progress) return -1;
    return FindIndex(params.Progress->Quests, Where(&QuestValue::Id, questId));
}

}  // namespace

JournalQuery::JournalQuery(const Shared<Journal>& journal, const ParamsWrapper& params)
    : _index(QuestIndexOf(params, journal->ActiveQuestId)) {
    if (_index >= 0) _quest = params.Progress->Quests[_index];
}

bool JournalExtensions::IsQuestCompleted(const Shared<Journal>& journal, const Shared<ParamsWrapper>& params,
                                         std::string_view questId) {
    return IsQuestCompleted(journal, params, QuestIndexOf(*params, questId));
}

bool JournalExtensions::IsQuestCompleted(const Shared<Journal>& journal, const Shared<ParamsWrapper>& params,
                                         int targetIndex) {
    if (journal->ActiveQuestId.empty()) return true;
    const int activeIndex = QuestIndexOf(*params, journal->ActiveQuestId);
    return targetIndex < activeIndex || (targetIndex == activeIndex && journal->State == JournalState::Complete);
}

}  // namespace Borea
