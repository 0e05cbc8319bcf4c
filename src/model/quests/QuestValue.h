#pragma once

#include <optional>
#include <string>

#include "model/collectables/Collectable.h"
#include "model/common/Kinds.h"
#include "model/quests/QuestValueKinds.h"

namespace Borea {

/// What a quest asks of the player. No rule handles Find any more.
BOREA_ENUM(ActionType, Take, Build, Upgrade, Collect, Destroy, Find, Deliver, Rescue, Activate, Use, Sell, Slain, Talk,
           Trigger, Repair);

/// One quest of the line.
struct QuestValue {
    std::string Id;
    Borea::ActionType ActionType{};
    LocalityType Locality{};
    /// With `FocusObjectId`, what the widget and the camera point at.
    ObjectType FocusObjectType{};
    std::string FocusObjectId;
    Borea::TargetValueType TargetValueType{};
    /// The goal as the text of its kind.
    std::string TargetValue;
    List<Collectable> Rewards;
    std::string TitleKey;

    bool IsExpeditionQuest() const;

    /// The goal as a quest value kind; absent when the quest has none.
    template <class T>
    std::optional<T> TargetValueAs() const {
        return QuestExtensions::TryParse<T>(TargetValue);
    }

    /// The goal as a number; zero for targets that are not counted.
    int TargetAsAmount() const;

    static void Fields(auto&& field) {
        field("id", &QuestValue::Id);
        field("actionType", &QuestValue::ActionType);
        field("locality", &QuestValue::Locality);
        field("focusObjectType", &QuestValue::FocusObjectType);
        field("focusObjectId", &QuestValue::FocusObjectId);
        field("targetValueType", &QuestValue::TargetValueType);
        field("targetValue", &QuestValue::TargetValue);
        field("rewards", &QuestValue::Rewards, CollectablesConverter{});
        field("titleKey", &QuestValue::TitleKey);
    }
};

}  // namespace Borea
