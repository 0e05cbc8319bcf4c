/*
 * Classifies collectable kinds by what they are crafted from, how they are obtained and which
 * inventory holds them. One recipe table serves the crafting look-up in both directions, while the
 * other functions test single kinds or ranges of enumerators.
 */
#include "model/collectables/CollectableType.h"

#include "base/Sequences.h"

namespace Borea {
namespace {

using enum CollectableType;

struct Recipe {
    // A search without a match yields a default recipe, so these defaults are what makes the
    // look-ups return None.
    CollectableType Crafted = None;
    CollectableType Material = None;
};

// AntidoteBerry is its own material, so following SubType until None would never end there.
constexpr Recipe Recipes[] = {{WaterBucket, Aufeis}, {Rope, Jute},  {Plank, Wood},      {Nail, Iron},
                              {Tile, Stone},         {Steak, Meat}, {Antidote, Flower}, {AntidoteBerry, AntidoteBerry}};

}  // namespace

inline namespace CollectableExtensions {

CollectableType SubType(CollectableType crafted) {
    return FirstOrDefault(Recipes, Where(&Recipe::Crafted, crafted)).Material;
}

CollectableType SubTypeOf(CollectableType material) {
    return FirstOrDefault(Recipes, Where(&Recipe::Material, material)).Crafted;
}

bool IsFromTrader(CollectableType type) {
    // Depends on declaration order: FishingNet, declared right after PotionMortar, is outside the
    // range.
    return type >= Saw && type <= PotionMortar;
}

bool IsOnlyFind(CollectableType type) {
    return type == CornSeeds || type == GateIronKey || type == GateWoodKey || type == Fossil;
}

bool IsIgnoreFromExpedition(CollectableType type) {
    return type == GateIronKey || type == GateWoodKey;
}

bool IsRequiredOneQuantity(CollectableType type) {
    return IsFromTrader(type) || type == Antidote || type == AntidoteBerry || type == AntidoteSage;
}

InventoryType AsInventoryType(CollectableType type) {
    return type >= Soft && type <= PotionSpeed ? InventoryType::World : InventoryType::Character;
}

}  // namespace CollectableExtensions
}  // namespace Borea
