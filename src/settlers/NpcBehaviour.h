#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Subject.h"
#include "presentation/render/IRenderObject.h"
#include "settlers/NpcStoreBehaviour.h"

namespace Engine {
class ParticleSystem;
class Template;
}  // namespace Engine

namespace Borea {

class NpcCustomBehaviour;
class NpcFrozenBehaviour;
class NpcHungryBehaviour;
class NpcMovementBehaviour;
class NpcUiBehaviour;
class NpcViewBehaviour;
struct NpcIndex;

/// One settler in the scene. It is the store of its parts, and decides twice a second where the settler should be.
class NpcBehaviour final : public NpcStoreBehaviour, public IRenderObject {
public:
    static constexpr std::string_view CharacterTag = "Character";
    static constexpr std::string_view NpcFireTag = "NpcFire";
    /// A settler this near to its slot stands in it, so its agent must stop no farther away.
    static constexpr float TargetMinDistance = 0.055f;

    void Describe(Fields& field) override;

    /// Names a generated settler, before the registry starts it.
    void Initialize(NpcType type, std::string id);
    /// Puts on the look and starts.
    void Initialize(WorldStore store, const Template& look);

    std::string Id() const override { return _id; }
    Borea::ObjectType ObjectType() const override { return Borea::ObjectType::Npc; }
    Ref<SceneObject> Parent() const override;
    NpcType Type() const { return _type; }
    const std::vector<std::string>& Tags() const { return _tags; }
    /// Unset until it has started.
    const Ref<NpcViewBehaviour>& View() const { return _view; }
    const std::vector<Ref<NpcCustomBehaviour>>& Scripts() const { return _npcCustomBehaviours; }

    /// Fires when it sets out and when it arrives.
    Observable<> RefreshSortingOrderListener() const { return _refreshSortingOrderSubject; }
    void RefreshSortingOrder(int positionOrderIndex);

    Task<> StartIntroduceAsync(Ref<SceneObject> origin);
    /// Ends two seconds after the settler has stopped walking.
    Task<> IntroduceAsync();
    /// Takes the origin's position and rotation.
    void MoveToImmediately(const SceneObject& origin);
    /// Puts it on the rope in a free place at the bonfire, where the fire takes it.
    void Resque();
    /// Ties the rope of one in the ice to the character standing by it, when its pickaxe breaks the ice, it carries the
    /// price, nobody else is on the rope and the two can see each other.
    void OfferRope();
    int RequiredPickaxeLevel() const { return _requiredPickaxeLevel; }

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void ObserveWorld();

    void OnAreaTriggerEnter(Ref<Collider> other);
    void OnAreaTriggerExit(Ref<Collider> other);
    void SetNearbyCharacter(Ref<SceneObject> character);
    void OnTalkActiveChanged(bool isActive);
    void OnUpdateVisible(bool isVisible);
    void OnUpdateViewState();

    Task<> OnIntervalLoop();
    void HiddenStateUpdate(const Npc& npc);
    void HungryStateUpdate();
    void PlaceUpdate(const Npc& npc);
    void Vanish();
    void Remove();

    // In NpcBehaviourPlaces.cpp.
    void UpdateBuildingId();
    void UpdateLocationIds();
    std::string HomeId(const Npc& npc) const;
    void MoveTo(const std::string& buildingId);
    Shared<NpcIndex> PickSlot(const std::string& buildingId);
    bool IsStandingIn(const std::string& buildingId, const NpcIndex& slot) const;
    Task<> GoToSlotAsync(std::string buildingId, Shared<NpcIndex> slot);
    void MoveEnds(const std::string& buildingId, int weight);
    void UpdatePosition();
    void RestartVillagerTimer();
    void ToggleNextLocation();

    NpcType _type = NpcType::None;
    std::vector<std::string> _tags;
    /// Below this level of the pickaxe the rope is not offered.
    int _requiredPickaxeLevel = 1;
    Ref<SceneObject> _npcViewParent;
    Ref<ParticleSystem> _puffVfx;
    Ref<NpcMovementBehaviour> _movementBehaviour;
    Ref<NpcUiBehaviour> _uiBehaviour;
    Ref<NpcFrozenBehaviour> _frozenBehaviour;
    Ref<NpcHungryBehaviour> _hungryBehaviour;
    std::vector<Ref<NpcCustomBehaviour>> _npcCustomBehaviours;
    /// The talk area takes the place of the ordinary one while a quest asks to talk to this settler.
    Ref<Collider> _areaCollider, _talkAreaCollider;

    Ref<NpcViewBehaviour> _view;
    /// Set while the character stands in the area.
    Ref<SceneObject> _character;
    std::string _counterId, _bonfireId;
    /// A villager's next change of place.
    std::optional<Subscription> _nextBuildingTimer;
    CancellationSource _walk;
    Subject<> _refreshSortingOrderSubject;
};

}  // namespace Borea
