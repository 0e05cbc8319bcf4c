#pragma once

#include "model/Model.h"

namespace Borea {

// clang-format off
/// Everything that can be owned, in families of a thousand.
BOREA_ENUM(CollectableType, None,
    // Currencies.
    Soft = 1000, Hard, Ticket, Energy, PotionSpeed,
    // Raw resources.
    Wood = 2000, Stone, Iron, Jute, Corn, Aufeis, Meat, Skin, Flower, Maple, Coal, GoldOre, Kerosene, Dynamite, Berry,
    Tansy, Sage, Barley, Handsaw, Hammer, Mint, Coneflower, Aquatic,
    // Crafted goods.
    Rope = 3000, Plank, Nail, Tile, WaterBucket, Steak, Antidote, AntidoteBerry, AntidoteSage, Fish,
    // Items.
    Saw = 4000, Bellows, Spade, Crank, Leash, Grill, Mortar, Coat, SteamEngine, Teapot, Matches, PoisonTansy,
    PoisonSleeping, Hook, Winch, PotionMortar, FishingNet,
    // Seeds and keys.
    CornSeeds = 5000, GateWoodKey, GateIronKey,
    // Collection pieces.
    Fossil = 6000, DinosaurHead, DinosaurArm, DinosaurLeg, DinosaurBody, InuitArrows, InuitBoot, InuitDrum, InuitGloves,
    MasksBlack, MasksBlue, MasksGreen, MasksYellow, VikingHelmet, VikingFlail, VikingHorn, VikingShield,
    VintageCalculator, VintageGramophone, VintagePhone, VintagePhoto, ColorfulGuitar, ColorfulHelmet, ColorfulStaff,
    ColorfulTambourine);
// clang-format on

/// The world holds the currencies and the character carries the rest.
BOREA_ENUM(InventoryType, World, Character);

/// Why an inventory changed.
BOREA_ENUM(ResourceSourceType, None, Default, Develop, World, Building, Store, AdReward, Timer, Upgrade, Hurdle, Sink,
           Source, Npc, Journal, Trader, StartExpedition, Expedition, ExpeditionQuest, Offer, Collections, Hole,
           Migration);

inline namespace CollectableExtensions {

/// What a crafted kind is made from, or None.
CollectableType SubType(CollectableType crafted);

/// What is crafted from a kind, or None.
CollectableType SubTypeOf(CollectableType material);

bool IsFromTrader(CollectableType type);
bool IsOnlyFind(CollectableType type);
bool IsIgnoreFromExpedition(CollectableType type);
bool IsRequiredOneQuantity(CollectableType type);
InventoryType AsInventoryType(CollectableType type);

}  // namespace CollectableExtensions
}  // namespace Borea
