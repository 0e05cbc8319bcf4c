/*
 * Answers questions about boosters, places, tools and ice from the user, the world and the
 * configuration. The functions keep no state and change nothing, so each answer is worked out anew
 * from what is passed in.
 */
#include "character/CharacterRules.h"

#include "base/Sequences.h"
#include "framework/context/IContext.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "objects/cache/ICollectablesCacheService.h"

namespace Borea::CharacterRules {

Shared<DevelopSettings> DevelopSettingsOf(const Tarnis::IContext& context) {
    return context.User().Latest()->Properties<Properties>()->DevelopSettings;
}

Shared<ParamsWrapper> ParamsOf(const Tarnis::IContext& context) {
    return context.Params().Current<ParamsWrapper>();
}

bool IsBoosting(const Tarnis::IReadOnlyUser& user, BoosterType type) {
    // The first entry of the type decides; a type with no entry counts as not boosting.
    const auto booster = FirstOrDefault(user.Properties<Properties>()->Boosters, Where(&BoosterIndex::Type, type));
    return booster && booster->Enabled && booster->Active;
}

bool IsAtHome(const World& world) {
    return world.Type == WorldType::Default && world.Locality == LocalityType::Home;
}

bool IsBonfireLit(const World& world) {
    const auto bonfire = FirstOrDefault(world.Buildings, Where(&Building::Type, BuildingType::Bonfire));
    // A bonfire that is missing or in any state but Active counts as unlit.
    return bonfire && bonfire->State == BuildingState::Active;
}

int ToolLevel(const World& world, ToolType tool) {
    // A world without a character also gives 1.
    return world.Character ? world.Character->ToolLevel(tool) : 1;
}

Shared<HoleValue> FindHoleValue(const ParamsWrapper& params, const std::string& type) {
    // The section for holes may be absent, which gives null like an unknown type.
    return params.Holes ? FirstOrDefault(params.Holes->Values, Where(&HoleValue::Type, type)) : nullptr;
}

Shared<HurdleValue> FindHurdleValue(const ParamsWrapper& params, const std::string& type) {
    return FirstOrDefault(params.Hurdles->Values, Where(&HurdleValue::Type, type));
}

int CarriedIce(const Shared<World>& world, const ICollectablesCacheService& cache) {
    constexpr auto ice = CollectableType::Aufeis;
    // A null world counts as holding nothing. Holding 5 with 2 arriving and 3 leaving gives 5 + 2
    // - 3 = 4.
    const int held = world ? CompositeCollectable{InventorySafe(*world, InventoryType::Character)}.Safe(ice) : 0;
    return held + cache.AddedCollectables().Value().Safe(ice) - cache.RemovedCollectables().Value().Safe(ice);
}

int IceLimit(const ParamsWrapper& params) {
    const auto& capacities = params.Character->Capacities;
    // Compare against this value but do not add to it, as the sum would overflow.
    if (!PlayerExtensions::Enabled(capacities, CollectableType::Aufeis)) return std::numeric_limits<int>::max();
    return PlayerExtensions::MaxAmount(capacities, CollectableType::Aufeis);
}

}  // namespace Borea::CharacterRules
