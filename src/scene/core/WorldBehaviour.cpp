/*
 * Connects a locality's template to the typed references that the core scene and the render
 * services work with. Describe names the fields that fill the members; Upgradables and
 * RenderContext then gather those members into the forms their callers need. Both read the members
 * at the moment of the call, so they are of use only after the fields have been filled.
 */
#include "scene/core/WorldBehaviour.h"

#include "base/Sequences.h"
#include "buildings/bonfire/BonfireBehaviour.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/dogsled/DogSledBehaviour.h"
#include "engine/scene/Fields.h"
#include "objects/hurdles/HurdlesBehavior.h"
#include "objects/offers/RewardedOfferBehaviour.h"
#include "objects/snow/ObstacleBehaviour.h"
#include "presentation/environment/EnvironmentBehaviour.h"
#include "presentation/environment/VersionsBehaviour.h"
#include "scene/travel/SignBehaviour.h"

namespace Borea {

void WorldBehaviour::Describe(Fields& field) {
    // The locality is the one field every template must give.
    field.Required("locality", Locality);

    // The strings are the template's field names and need not match the members:
    // "archaeologicalTent" fills ArchaeologicalTentBehaviour, for instance. Changing one of them
    // means changing the templates too.
    field.Optional("environment", Environment);
    field.Optional("versions", Versions);
    field.Optional("sinks", Sinks);
    field.Optional("hurdles", Hurdles);
    field.Optional("bonfire", Bonfire);
    field.Optional("smithy", Smithy);
    field.Optional("huntersLodge", HuntersLodge);
    field.Optional("counter", Counter);
    field.Optional("train", Train);
    field.Optional("tradingPost", TradingPost);
    field.Optional("dogSled", DogSled);
    field.Optional("mine", Mine);
    field.Optional("pier", Pier);
    field.Optional("holes", Holes);
    field.Optional("enemies", Enemies);
    field.Optional("collectables", Collectables);
    field.Optional("archaeologicalTent", ArchaeologicalTentBehaviour);
    // These two members are private and leave the class only through RenderContext.
    field.Optional("npcs", _npcs);
    field.Optional("triggers", _triggers);

    field("obstacles", Obstacles);
    field("emitters", Emitters);
    field("aufeises", Aufeises);
    field("buildings", Buildings);
    field("factories", Factories);
    field("dormitories", Dormitories);
    field("offers", Offers);
    field("rewardedOffers", RewardedOffers);
    field("others", Others);
    field("signs", Sings);

    // Scene objects rather than components: InitializeWorld does not bind them, and RenderContext
    // hands on every one of them.
    field.Optional("buildingsParent", BuildingsParent);
    field.Optional("obstaclesParent", ObstaclesParent);
    field.Optional("collectParent", CollectParent);
    field.Optional("sinksParent", SinksParent);
    field.Optional("sourcesParent", SourcesParent);
    field.Optional("hurdlesParent", HurdlesParent);
    field.Optional("npcParent", NpcParent);
    field.Optional("enemiesParent", EnemiesParent);
    field.Optional("aufeisParent", AufeisParent);
    field.Optional("othersParent", OthersParent);
    field.Optional("signsParent", SignsParent);
    field.Optional("blockerParent", BlockerParent);
}

std::vector<Ref<UpgradableBehaviour>> WorldBehaviour::Upgradables() const {
    // Only the three single buildings are filtered for unset references; the dormitories are
    // appended as they are. A world with a bonfire, no smithy or lodge and three dormitories gives
    // four entries, the bonfire first.
    const std::vector<Ref<UpgradableBehaviour>> single{Bonfire, Smithy, HuntersLodge};
    return Concat(Filter(single, &Ref<UpgradableBehaviour>::IsSet), Dormitories);
}

Shared<RenderServiceContext> WorldBehaviour::RenderContext() const {
    // References that the locality did not set are passed on unset, so a user of the context must
    // allow for them. Enemies and Holes are kept as plain StoreBehaviour and therefore need As to
    // reach their provider interfaces, while the other providers are assigned directly.
    return Share(RenderServiceContext{
        .BuildingsParent = BuildingsParent,
        .ObstaclesParent = ObstaclesParent,
        .CollectParent = CollectParent,
        .SinksParent = SinksParent,
        .SourcesParent = SourcesParent,
        .HurdlesParent = HurdlesParent,
        .NpcParent = NpcParent,
        .EnemiesParent = EnemiesParent,
        .AufeisParent = AufeisParent,
        .CustomParent = OthersParent,
        .SignsParent = SignsParent,
        .BlockersParent = BlockerParent,
        .HurdlesProvider = Hurdles,
        .EnemiesProvider = Enemies.As<IEnemiesProvider>(),
        .NpcProvider = _npcs,
        .CollectablesProvider = Collectables,
        .TriggersProvider = _triggers,
        .HolesProvider = Holes.As<IHolesProvider>(),
    });
}

}  // namespace Borea
