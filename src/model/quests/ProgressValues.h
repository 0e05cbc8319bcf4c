#pragma once

#include <string>

#include "model/common/Kinds.h"
#include "model/common/UnlockedObject.h"
#include "model/settlers/NpcType.h"

namespace Borea {

/// A story cutscene that plays when a quest is completed.
struct CutsceneValue {
    std::string Id;
    /// It plays before the widget shows this quest's completion.
    std::string BeforeQuestId;
    /// It plays after the widget shows this quest's completion.
    std::string AfterQuestId;

    static void Fields(auto&& field) {
        field("id", &CutsceneValue::Id);
        field("beforeQuestId", &CutsceneValue::BeforeQuestId);
        field("afterQuestId", &CutsceneValue::AfterQuestId);
    }
};

/// A change of the world that follows a quest.
struct EventValue {
    std::string Id;
    std::string AfterQuestId;
    std::string ValuesString;

    /// The objects that the event changes.
    List<UnlockedObject> Values() const { return UnlockedObject::ParseList(ValuesString); }

    static void Fields(auto&& field) {
        field("id", &EventValue::Id);
        field("afterQuestId", &EventValue::AfterQuestId);
        field("values", &EventValue::ValuesString);
    }
};

/// A sickness of the settlers that one quest starts and another ends.
struct SickValue {
    std::string Id;
    SickType Type{};
    std::string StartsQuestId;
    std::string EndsQuestId;
    std::string IgnoreNpcText;

    /// The settlers that the sickness leaves alone.
    List<UnlockedObject> IgnoreNpcs() const { return UnlockedObject::ParseList(IgnoreNpcText); }

    static void Fields(auto&& field) {
        field("id", &SickValue::Id);
        field("type", &SickValue::Type);
        field("startsQuestId", &SickValue::StartsQuestId);
        field("endsQuestId", &SickValue::EndsQuestId);
        field("ignoreNpc", &SickValue::IgnoreNpcText);
    }
};

/// A travel sign that becomes available when a quest starts.
struct SignValue {
    std::string Id;
    LocalityType Locality{};
    std::string UnlockQuestId;

    static void Fields(auto&& field) {
        field("id", &SignValue::Id);
        field("locality", &SignValue::Locality);
        field("unlockQuestId", &SignValue::UnlockQuestId);
    }
};

}  // namespace Borea
