#pragma once

#include <optional>
#include <string>

#include "model/quests/QuestValueKinds.h"

namespace Borea {

/// Start: the quest's start-up effects are still to run. Complete: its completion sequence is running or due.
BOREA_ENUM(JournalState, None, Start, Progress, Complete);

/// How far the quest line has come.
struct Journal {
    using Builder = RecordBuilder<Journal>;

    JournalState State{};
    /// Empty once the line is finished.
    std::string ActiveQuestId;
    /// The active quest's progress as the text of its kind, or a count of settlers.
    std::string CurrentValue;
    /// Obsolete; kept for old saves.
    bool Complete = false;

    /// The progress as a quest value kind; absent when nothing has been counted.
    template <class T>
    std::optional<T> ValueAs() const {
        return QuestExtensions::TryParse<T>(CurrentValue);
    }

    /// The progress as a number; zero for targets that are not counted.
    int ValueAmount(TargetValueType type) const;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("state", &Journal::State);
        field("activeQuestId", &Journal::ActiveQuestId);
        field("currentValue", &Journal::CurrentValue);
        field("complete", &Journal::Complete, Compare::Never{});
    }
};

}  // namespace Borea
