/*
 * Carries news of buildings, dormitories, factories and timed activities to the reducers as plain
 * records. Wrapped in an `IAction`, a record is known by its `Type` string, and `Reducer` casts it
 * back to the exact struct. Added and updated things travel as whole objects, while completions
 * name their target by id.
 */
#pragma once

#include <string>
#include <string_view>

#include "model/activities/Activity.h"
#include "model/buildings/Building.h"
#include "model/buildings/Dormitory.h"
#include "model/buildings/Factory.h"

// The actions that change buildings and their timed activities.
namespace Borea {

struct ActivityCompleted {
    static constexpr std::string_view Type = "activityCompleted";
    Borea::ActivityType ActivityType{};
    std::string Id;
};

// Holds the kind and id but no start time, unlike the `Activity` in `ActivityUpdated`.
struct ActivityStarted {
    static constexpr std::string_view Type = "activityStarted";
    Borea::ActivityType ActivityType{};
    std::string Id;
};

struct ActivityUpdated {
    static constexpr std::string_view Type = "activityUpdated";
    // The type is qualified because the member takes the same name, which would otherwise change
    // its meaning inside the struct.
    Shared<Borea::Activity> Activity;
};

struct BuildingAdded {
    static constexpr std::string_view Type = "buildingAdded";
    Shared<Borea::Building> Building;
};

struct BuildingUpdated {
    static constexpr std::string_view Type = "buildingUpdated";
    Shared<Borea::Building> Building;
};

struct DormitoryAdded {
    static constexpr std::string_view Type = "dormitoryAdded";
    Shared<Borea::Dormitory> Dormitory;
};

struct DormitoryProductCompleted {
    static constexpr std::string_view Type = "dormitoryProductCompleted";
    std::string DormitoryId;
    // Stays 0 unless the sender sets it.
    float TimePassed = 0;
};

struct DormitoryUpdated {
    static constexpr std::string_view Type = "dormitoryUpdated";
    Shared<Borea::Dormitory> Dormitory;
};

struct FactoryAdded {
    static constexpr std::string_view Type = "factoryAdded";
    Shared<Borea::Factory> Factory;
};

struct FactoryProductCompleted {
    static constexpr std::string_view Type = "factoryProductCompleted";
    std::string FactoryId;
    float TimePassed = 0;
};

struct FactoryUpdated {
    static constexpr std::string_view Type = "factoryUpdated";
    Shared<Borea::Factory> Factory;
};

}  // namespace Borea
