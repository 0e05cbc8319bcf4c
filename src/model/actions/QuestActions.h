/*
 * Reports progress in quests, talks and the journal as records for the reducers.
 */
#pragma once

#include <string>
#include <string_view>

#include "model/quests/Journal.h"
#include "model/quests/ProgressValues.h"

// The actions that change the quest line.
namespace Borea {

struct EventApplied {
    static constexpr std::string_view Type = "eventApplied";
    Shared<EventValue> Event;
};

struct JournalForceUpdated {
    static constexpr std::string_view Type = "journalForceUpdated";
    Shared<Borea::Journal> Journal;
};

// Carries a state and a flag, while `JournalForceUpdated` brings a whole journal; the two are
// unrelated types to `IAction`.
struct JournalUpdated {
    static constexpr std::string_view Type = "journalUpdated";
    JournalState State{};
    bool ForceUpdate = false;
};

struct TalkCompleted {
    static constexpr std::string_view Type = "talkCompleted";
    std::string Id;
};

}  // namespace Borea
