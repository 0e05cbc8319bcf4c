/*
 * Switches off a pickup's scene object while the world's state says that the player owns it, and
 * on again if that stops being so. OnInitialized names the types and the test for each, and
 * HideWhen ties the test to the object that the scene data gives for that type.
 */
#include "objects/sources/CollectBehaviour.h"

#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "model/world/World.h"

namespace Borea {
namespace {

constexpr std::string_view KidnappedShamanId = "shaman-kidnapped";

bool HasCarriedAnything(const World& world) {
    return world.Character && world.Character->Collectables.IsPresent();
}

// Reads the character without a check, so a caller must have passed HasCarriedAnything first.
bool Carries(const World& world, CollectableType type) {
    return Any(world.Character->Collectables, [&](const auto& item) { return item->Type == type && item->Amount > 0; });
}

}  // namespace

void CollectBehaviour::Describe(Fields& field) {
    field("tools", _tools);
    field("collectables", _collectables);
}

bool CollectBehaviour::HasCornSeeds(const World& world) {
    if (!world.Buildings.IsPresent() || !HasCarriedAnything(world)) return false;
    // A corn field past Locked counts as well, so the seeds stay hidden when their carried amount
    // is back at 0.
    return Carries(world, CollectableType::CornSeeds) || Any(world.Buildings, [](const auto& building) {
               return building->Type == BuildingType::CornEmitter && building->State != BuildingState::Locked;
           });
}

bool CollectBehaviour::HasKey(const World& world) {
    if (!world.Npc.IsPresent() || !HasCarriedAnything(world)) return false;
    return Carries(world, CollectableType::GateWoodKey) || Any(world.Npc, [](const auto& npc) {
               return npc->Id == KidnappedShamanId && npc->State != NpcState::Locked;
           });
}

template <class Type>
void CollectBehaviour::HideWhen(const std::map<Type, Ref<SceneObject>>& rows, Type type,
                                std::function<bool(const World&)> isOwned) {
    const auto row = rows.find(type);
    // A type without a row has nothing to hide and gets no observation.
    if (row == rows.end()) return;
    Observe(std::move(isOwned)).Subscribe(this, [root = row->second](bool owned) {
        // The object may be gone by the time the state changes.
        if (root) root->SetActive(!owned);
    });
}

void CollectBehaviour::OnInitialized() {
    for (const ToolType tool : {ToolType::Shovel, ToolType::Pickaxe, ToolType::DigShovel}) {
        HideWhen(_tools, tool,
                 [tool](const World& world) { return world.Character && world.Character->HasTool(tool); });
    }
    HideWhen(_collectables, CollectableType::CornSeeds, HasCornSeeds);
    HideWhen(_collectables, CollectableType::GateWoodKey, HasKey);
}

}  // namespace Borea
