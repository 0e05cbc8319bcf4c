#pragma once

#include <string_view>

#include "model/quests/Journal.h"
#include "model/quests/QuestValue.h"

namespace Borea {

struct ParamsIndex;
struct ParamsWrapper;

/// The journal's active quest, looked up in the quest line.
class JournalQuery {
public:
    JournalQuery(const Shared<Journal>& journal, const ParamsWrapper& params);
    JournalQuery(const Shared<Journal>& journal, const Shared<ParamsWrapper>& params)
        : JournalQuery(journal, *params) {}

    /// Absent when no quest is active or the line does not hold it.
    const Shared<QuestValue>& Quest() const { return _quest; }

    /// The quest's position in the line, or -1.
    int Index() const { return _index; }

private:
    Shared<QuestValue> _quest;
    int _index = -1;
};

inline namespace JournalExtensions {

/// A quest is done once the line has moved past it, or while it is active and complete. An id that the line does
/// not hold counts as done, and so does everything when no quest is active.
bool IsQuestCompleted(const Shared<Journal>& journal, const Shared<ParamsWrapper>& params, std::string_view questId);
bool IsQuestCompleted(const Shared<Journal>& journal, const Shared<ParamsWrapper>& params, int targetIndex);

/// The feature flags with those that the quests done so far have switched on. A flag that is on stays on; without
/// `current` every flag starts off.
Shared<ParamsIndex> WithEarnedFlags(const Shared<ParamsIndex>& current, const Shared<Journal>& journal,
                                    const Shared<ParamsWrapper>& params);

}  // namespace JournalExtensions

}  // namespace Borea
