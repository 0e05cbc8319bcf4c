#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "model/ads/AdOfferTrigger.h"
#include "model/collectables/CollectableValues.h"

namespace Borea {

struct ParamsWrapper;
struct World;

/// How the home HUD chooses an advert offer, without a scene.
namespace AdOfferRules {

/// Weights in the order in which their types first appear.
using Weights = std::vector<std::pair<CollectableType, int>>;

/// The first trigger of the type whose quest range holds the index.
Shared<AdOfferTrigger> FindTrigger(const List<AdOfferTrigger>& triggers, AdOfferTriggerType type, int questIndex);

/// The trigger's weights, a `Required` one standing for each required type. A type named twice gets the sum, and
/// entries that did not read are skipped.
Weights FetchBonusWeights(const AdOfferTrigger& trigger, const std::vector<CollectableType>& required);

/// The kinds that can be offered, each with its base amount: the first row of a kind holds.
std::vector<Shared<Collectable>> Candidates(const List<FreeCollectable>& freeCollectables);

/// Draws a kind by weight, with `draw(1, total)` giving an integer in that closed range, and scales its amount by
/// one plus the bonus, rounded half to even. None when no kind has a positive weight.
Shared<Collectable> PickCollectable(const AdOfferTrigger& trigger, const std::vector<CollectableType>& required,
                                    const List<FreeCollectable>& freeCollectables,
                                    const std::function<int(int, int)>& draw);

/// The kinds that the active quest needs and the combined inventory lacks.
std::vector<CollectableType> QuestRequiredCollectables(const World& world, const ParamsWrapper& params);

}  // namespace AdOfferRules
}  // namespace Borea
