#pragma once

#include <vector>

#include "model/common/Kinds.h"
#include "presentation/render/RenderServiceContext.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class BonfireBehaviour;
class BuildingBehaviour;
class DogSledBehaviour;
class EnvironmentBehaviour;
class SignBehaviour;
class HurdlesBehavior;
class ObstacleBehaviour;
class RewardedOfferBehaviour;
class UpgradableBehaviour;
class VersionsBehaviour;

/// On the top object of a locality's template: every group of world components, for the core scene to bind.
/// A locality sets only what it has. A group that the core scene only binds is held as a plain `StoreBehaviour`.
class WorldBehaviour final : public Component {
public:
    void Describe(Fields& field) override;

    /// A new context, in which the render and cutscene services find this world's objects.
    Shared<RenderServiceContext> RenderContext() const;

    /// The bonfire, the smithy, the lodge and the dormitories, as far as it has them.
    std::vector<Ref<UpgradableBehaviour>> Upgradables() const;

    LocalityType Locality = LocalityType::None;

    Ref<EnvironmentBehaviour> Environment;
    Ref<VersionsBehaviour> Versions;

    Ref<StoreBehaviour> Sinks;
    Ref<HurdlesBehavior> Hurdles;
    std::vector<Ref<ObstacleBehaviour>> Obstacles;
    std::vector<Ref<StoreBehaviour>> Emitters;
    std::vector<Ref<StoreBehaviour>> Aufeises;

    std::vector<Ref<BuildingBehaviour>> Buildings;
    std::vector<Ref<StoreBehaviour>> Factories;
    std::vector<Ref<UpgradableBehaviour>> Dormitories;
    Ref<BonfireBehaviour> Bonfire;
    Ref<UpgradableBehaviour> Smithy;
    Ref<UpgradableBehaviour> HuntersLodge;
    Ref<StoreBehaviour> Counter;
    Ref<StoreBehaviour> Train;

    Ref<StoreBehaviour> TradingPost;
    Ref<DogSledBehaviour> DogSled;
    Ref<StoreBehaviour> Mine;
    Ref<StoreBehaviour> Pier;
    Ref<StoreBehaviour> ArchaeologicalTentBehaviour;
    Ref<StoreBehaviour> Holes;
    Ref<StoreBehaviour> Enemies;
    Ref<ICollectablesProvider> Collectables;

    std::vector<Ref<StoreBehaviour>> Offers;
    /// The advert stands of an expedition, in the order of the level's rewarded offers.
    std::vector<Ref<RewardedOfferBehaviour>> RewardedOffers;

    /// The travel signs: `Sings` is no misprint to mend, it is this member's name throughout; the template's field
    /// is "signs".
    std::vector<Ref<SignBehaviour>> Sings;

    /// Whatever else needs the store, the sinks, sources, settlers, triggers and pickups among them.
    std::vector<Ref<StoreBehaviour>> Others;

    Ref<SceneObject> BuildingsParent;
    Ref<SceneObject> ObstaclesParent;
    Ref<SceneObject> CollectParent;
    Ref<SceneObject> SinksParent;
    Ref<SceneObject> SourcesParent;
    Ref<SceneObject> HurdlesParent;
    Ref<SceneObject> NpcParent;
    Ref<SceneObject> EnemiesParent;
    Ref<SceneObject> AufeisParent;
    Ref<SceneObject> OthersParent;
    Ref<SceneObject> SignsParent;
    Ref<SceneObject> BlockerParent;

private:
    Ref<INpcProvider> _npcs;
    Ref<ITriggersProvider> _triggers;
};

}  // namespace Borea
