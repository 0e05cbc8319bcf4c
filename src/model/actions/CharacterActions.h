/*
 * Describes changes to the character's place, camera, transport, tools and inventories as records
 * that reducers receive through `IAction`. Some carry just the new value, others a whole object.
 * Where one record serves both gain and loss, an `UpdateType` tells the two apart.
 */
#pragma once

#include <string>
#include <string_view>

#include "model/actions/UpdateType.h"
#include "model/character/Character.h"
#include "model/character/CharacterPositionData.h"

namespace Tarnis {
// Declared only, since the header just names it in a `Shared`; code that reads the product's
// fields needs its full definition.
struct Product;
}

// The actions that change the character, its tools and the inventories.
namespace Borea {

struct CharacterBuildingUpdated {
    static constexpr std::string_view Type = "characterBuildingUpdated";
    std::string BuildingId;
    // A default-made record has floor 0, whereas `Empty` gives floor 1 with an empty id, so the
    // two are not interchangeable.
    int Floor = 0;
    bool Inside = false;

    /// The character is in no building.
    static CharacterBuildingUpdated Empty() { return {.Floor = 1}; }
};

struct CharacterCameraUpdated {
    static constexpr std::string_view Type = "characterCameraUpdated";
    CharacterCameraType CameraType{};
};

struct CharacterTransportUpdated {
    static constexpr std::string_view Type = "characterTransportUpdated";
    Borea::TransportType TransportType{};
};

struct CharacterUpdated {
    static constexpr std::string_view Type = "characterUpdated";
    Shared<Borea::Character> Character;
};

struct CityChanged {
    static constexpr std::string_view Type = "cityChanged";
    CharacterPositionData Context;
};

struct CityMarkedUpdated {
    static constexpr std::string_view Type = "cityMarkedUpdated";
    LocalityType CityType{};
};

struct CollectablesSortingUpdated {
    static constexpr std::string_view Type = "collectablesSortingUpdated";
    List<CollectableType> Types;
};

/// For a single collectable, pass `{collectable}`.
struct InventoryUpdated {
    static constexpr std::string_view Type = "inventoryUpdated";
    Borea::InventoryType InventoryType{};
    // Gives the direction of the change; the collectables alone don't say whether they come or go.
    Borea::UpdateType UpdateType{};
    ResourceSourceType SourceType{};
    List<Collectable> Collectables;
    Shared<Tarnis::Product> Product;
};

struct PositionUpdated {
    static constexpr std::string_view Type = "positionUpdated";
    Point3 Position;
    // A record made from a position alone carries the identity rotation, not a mark that the
    // rotation was left out.
    Quat Rotation = Quat::Identity;
};

struct ToolAdded {
    static constexpr std::string_view Type = "toolAdded";
    Borea::ToolType ToolType{};
    int Level = 0;

    // Having constructors, this record cannot be made with named fields as `ToolUpdated` can; type
    // and level must both be given.
    ToolAdded(Borea::ToolType toolType, int level) : ToolType(toolType), Level(level) {}
    // Takes just the type and level from the tool. Being explicit, it keeps a `Tool` from silently
    // turning into an action.
    explicit ToolAdded(const Tool& tool) : ToolAdded(tool.Type, tool.Level) {}
};

struct ToolUpdated {
    static constexpr std::string_view Type = "toolUpdated";
    Borea::ToolType ToolType{};
    int Level = 0;
};

struct TransportUpdated {
    static constexpr std::string_view Type = "transportUpdated";
    Borea::TransportType TransportType{};
    Borea::UpdateType UpdateType{};
    Shared<Borea::Collectable> Collectable;
};

}  // namespace Borea
