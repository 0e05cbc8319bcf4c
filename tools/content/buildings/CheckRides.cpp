// What the train rides and the saloon's rats expect of their templates and of the configuration.
#include <set>

#include "base/Format.h"
#include "base/RecordJson.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/interior/BuildingInsideBehaviour.h"
#include "buildings/saloon/SaloonBehaviour.h"
#include "buildings/train/TrainReceiveCollectablesBehaviour.h"
#include "buildings/train/TrainRules.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "content/templates/Templates.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"

namespace Tools {
namespace {

using namespace Borea;

void CheckTrain(Check& check) {
    const auto& config = check.Load<Configuration>();
    const auto params = FromParsedJson<ParamsWrapper>(config.Document());
    const List<TrainValue> tiers = OrBlank(params->Train).Values;
    // Without tiers there is no ride to cover and nothing to bring back, so the stations are not
    // looked at either.
    if (tiers.empty()) return;

    for (int row = 0; row < tiers.Count(); ++row) {
        if (!tiers[row]->IterationIndexRange) {
            check.Add(config.FileOf(Format("train.values[{0}]", row)), "iterationIndexRange", "is missing");
        }
    }
    // Only one ride is reported in a run, so closing its gap can bring up a later one.
    if (const auto ride = TrainRules::FirstUncoveredRide(*params)) {
        check.Add(config.FileOf("train.values"), "train.values",
                  Format("no tier holds ride {0}, so the train would stop there for good", *ride));
    }

    const auto kinds = static_cast<int>(TrainRules::KindsBroughtBack(*params).size());
    check.Load<Templates>().ForEach<TrainReceiveCollectablesBehaviour>(
        [&](const std::string& file, const TrainReceiveCollectablesBehaviour& station) {
            // Spare piles are accepted: for 4 kinds, a station with 5 piles passes and one with 3
            // is reported.
            if (station.PilePlaces() >= kinds) return;
            check.Add(file, station.Owner().Name(),
                      Format("has {0} arrival piles for the {1} kinds that the tiers bring back", station.PilePlaces(),
                             kinds));
        });
}

void CheckSaloon(Check& check) {
    const auto params = FromParsedJson<ParamsWrapper>(check.Load<Configuration>().Document());
    // The first row of this type sets the id that the placed saloons must have; later rows are not
    // compared.
    const auto saloons =
        Filter(OrBlank(params->Buildings).Values, Where(&BuildingValue::BuildingType, BuildingType::VaradaSaloon));
    const std::string configured = saloons.empty() ? "" : saloons.front()->Id;

    check.Load<Templates>().ForEach<SaloonBehaviour>([&](const std::string& file, const SaloonBehaviour& saloon) {
        const auto add = [&](const std::string& message) { check.Add(file, saloon.Owner().Name(), message); };
        const auto building = saloon.Interior()->Owner().GetComponent<BuildingBehaviour>();
        if (!building || building->Type() != BuildingType::VaradaSaloon) {
            // The checks below need the building, so this one ends the callback. The next problem
            // does not, and a saloon with the wrong id is still checked for its cellar.
            return add("belongs to the interior of a building of type VaradaSaloon");
        }
        if (building->Id() != configured) {
            add(Format("is the saloon {0}, but the first VaradaSaloon of buildings.values is \"{1}\"", building->Id(),
                       configured));
        }
        const auto floors = saloon.Interior()->Floors();
        // A single trigger that leads to the basement is enough, whichever floor it starts from.
        if (!Any(floors, [](const FloorIndex& floor) { return floor.To == SaloonBehaviour::BasementFloor; })) {
            add(Format("needs a floor trigger down to the cellar, floor {0}", SaloonBehaviour::BasementFloor));
        }
    });
}

// Both rules are registered separately, so either can be named alone as an operand of the check
// command, and a throw in one does not stop the other.
const Registered<Rule> train{{.Name = "train", .Run = CheckTrain}};
const Registered<Rule> saloon{{.Name = "saloon", .Run = CheckSaloon}};

}  // namespace
}  // namespace Tools
