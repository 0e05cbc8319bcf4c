#pragma once

#include <string>

#include "base/DateTime.h"
#include "model/common/Kinds.h"
#include "model/expeditions/ExpeditionQuest.h"

namespace Borea {

/// In the order of progress.
BOREA_ENUM(ExpeditionLevelState, None, Locked, Unlocked, Viewed, Completed);

/// The player's progress in one level.
struct ExpeditionLevelIndex {
    using Builder = RecordBuilder<ExpeditionLevelIndex>;

    int Level = 0;
    /// How many times the level was started.
    int TryNumber = 0;
    std::string QuestId;
    ExpeditionLevelState State{};

    static void Fields(auto&& field) {
        field("level", &ExpeditionLevelIndex::Level);
        field("tryNumber", &ExpeditionLevelIndex::TryNumber);
        field("questId", &ExpeditionLevelIndex::QuestId);
        field("state", &ExpeditionLevelIndex::State);
    }
};

/// The player's progress in one expedition quest.
struct ExpeditionQuestIndex {
    using Builder = RecordBuilder<ExpeditionQuestIndex>;

    std::string Id;
    bool Completed = false;
    ExpeditionQuestType Type{};
    /// The levels completed while the quest was active, repeats included.
    List<int> Values;

    static void Fields(auto&& field) {
        field("id", &ExpeditionQuestIndex::Id);
        field("completed", &ExpeditionQuestIndex::Completed);
        field("type", &ExpeditionQuestIndex::Type);
        field("values", &ExpeditionQuestIndex::Values);
    }
};

/// The player's progress in one locality.
struct ExpeditionIndex {
    using Builder = RecordBuilder<ExpeditionIndex>;

    LocalityType Locality{};
    List<ExpeditionLevelIndex> Levels;
    List<ExpeditionQuestIndex> Quests;

    // Saves before 0.11 kept one index for each level, in these fields.
    std::string Id;
    int Level = 0;
    bool Viewed = false;
    bool Completed = false;

    static void Fields(auto&& field) {
        field("locality", &ExpeditionIndex::Locality);
        field("levels", &ExpeditionIndex::Levels);
        field("quests", &ExpeditionIndex::Quests);
        field("id", &ExpeditionIndex::Id);
        field("level", &ExpeditionIndex::Level);
        field("viewed", &ExpeditionIndex::Viewed);
        field("completed", &ExpeditionIndex::Completed);
    }
};

/// A bought bonus on what expeditions bring home.
struct ExpeditionBonusIndex {
    using Builder = RecordBuilder<ExpeditionBonusIndex>;

    /// 0.5 is half as much again.
    float Bonus = 0;
    DateTime EndsAt;

    static void Fields(auto&& field) {
        field("bonus", &ExpeditionBonusIndex::Bonus);
        field("endDateTime", &ExpeditionBonusIndex::EndsAt);
    }
};

}  // namespace Borea
