// Every row of the adverts has a view at a building of its type, and every view a row.
#include "base/Sequences.h"
#include "buildings/ads/BuildingAdBehaviour.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/train/TrainReceiveCollectablesBehaviour.h"
#include "commerce/collectables/BaseCollectableView.h"
#include "content/config/Configuration.h"
#include "content/inplay/InPlay.h"
#include "model/common/RecordChanges.h"

namespace Tools {

using namespace Borea;

// Works in two passes that share `shown`: the visits to the shipped templates gather the building
// types with an advert view, reporting views without a row on the way, and the loop over the rows
// then reports each type that was not gathered. The rows must come last, or a type whose view is
// not yet visited would be reported.
void CheckAdverts(const InPlay& inPlay) {
    const ParamsWrapper& params = inPlay.Params();
    std::set<BuildingType> shown;
    inPlay.ForEachShipped<BuildingAdBehaviour>([&](const std::string& file, const BuildingAdBehaviour& ads) {
        const auto building = ads.Owner().GetComponentInParent<BuildingBehaviour>(Inactive::Include);
        const auto views = ads.Owner().GetComponentsInChildren<BaseCollectableView>(Inactive::Include);
        // With no building above it or no collectable view beneath it, the component is passed
        // over without a finding, and a row for that type still needs a view elsewhere.
        if (!building || views.empty()) return;
        shown.insert(building->Type());
        const auto rows = OrBlank(params.Collectables).Ads;
        if (!Any(rows, [&](const Shared<FreeCollectable>& row) { return row->BuildingType == building->Type(); })) {
            inPlay.Check().Add(file, ads.Owner().Path(),
                               "offers adverts, but no row of collectables.ads names " + NameOf(building->Type()));
        }
    });
    // The train counts through its own list of advert behaviours, so a row for it passes even if
    // no view was gathered above.
    inPlay.ForEachShipped<TrainReceiveCollectablesBehaviour>(
        [&](const std::string&, const TrainReceiveCollectablesBehaviour& train) {
            if (!train.AdBehaviours().empty()) shown.insert(BuildingType::Train);
        });
    for (const auto& row : OrBlank(params.Collectables).Ads) {
        if (!shown.contains(row->BuildingType)) {
            inPlay.Check().Add(inPlay.Check().Load<Configuration>().FileOf("collectables.ads"),
                               NameOf(row->BuildingType),
                               "a row of collectables.ads names it, but no advert view stands at such a building");
        }
    }
}

}  // namespace Tools
