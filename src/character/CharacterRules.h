#pragma once

#include "model/character/CharacterValues.h"
#include "model/character/Tool.h"

namespace Tarnis {
class IContext;
struct IReadOnlyUser;
}  // namespace Tarnis

namespace Borea {

class ICollectablesCacheService;
struct DevelopSettings;
struct HoleValue;
struct HurdleValue;
struct ParamsWrapper;
struct World;

/// What several parts of the character ask of the user, the world and the configuration.
namespace CharacterRules {

Shared<DevelopSettings> DevelopSettingsOf(const Tarnis::IContext& context);
Shared<ParamsWrapper> ParamsOf(const Tarnis::IContext& context);

/// Whether the booster is both enabled and active.
bool IsBoosting(const Tarnis::IReadOnlyUser& user, BoosterType type);

/// Home, outside an expedition: the one place where it is cold away from the bonfire.
bool IsAtHome(const World& world);
bool IsBonfireLit(const World& world);

/// 1 for a tool that is not owned.
int ToolLevel(const World& world, ToolType tool);

/// The first configured kind of that type, or none.
Shared<HoleValue> FindHoleValue(const ParamsWrapper& params, const std::string& type);
Shared<HurdleValue> FindHurdleValue(const ParamsWrapper& params, const std::string& type);

/// The character's ice, with what is on its way to it and without what is on its way to a sink.
int CarriedIce(const Shared<World>& world, const ICollectablesCacheService& cache);
/// The largest integer when there is no limit.
int IceLimit(const ParamsWrapper& params);

}  // namespace CharacterRules
}  // namespace Borea
