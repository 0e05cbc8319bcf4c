#pragma once

#include "model/character/Tool.h"
#include "model/collectables/Collectable.h"
#include "model/common/BuildingIndex.h"
#include "model/common/Point3.h"
#include "model/common/Quat.h"

namespace Borea {

struct EnemyIndex;

BOREA_ENUM(CharacterCameraType, None = 0, Base = 100, Bow = 101, Boat = 200, Follow = 300);

/// The player character.
struct Character {
    using Builder = RecordBuilder<Character>;

    /// Set once the world has first been shown with the character in it.
    bool Initialized = false;
    Point3 Position;
    Quat Rotation = Quat::Identity;
    Shared<BuildingIndex> Building;
    CharacterCameraType Camera = CharacterCameraType::None;
    TransportType Transport = TransportType::None;
    /// What is carried: everything but the currencies.
    List<Collectable> Collectables;
    List<Tool> Tools;
    List<EnemyIndex> Enemies;
    /// The order in which carried kinds are shown, the most recently changed first.
    List<CollectableType> CollectablesSorting;

    bool HasTool(ToolType type) const;
    /// 1 for a tool that is not owned.
    int ToolLevel(ToolType type) const;

    static void Fields(auto&& field) {
        field("initialized", &Character::Initialized);
        field("position", &Character::Position);
        field("rotation", &Character::Rotation);
        field("building", &Character::Building);
        field("camera", &Character::Camera);
        field("transport", &Character::Transport);
        field("collectables", &Character::Collectables);
        field("tools", &Character::Tools);
        field("enemies", &Character::Enemies);
        field("collectablesSorting", &Character::CollectablesSorting);
    }
};

}  // namespace Borea
