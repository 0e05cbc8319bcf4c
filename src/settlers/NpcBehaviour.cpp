/*
 * Drives one settler: it shows the state of the settler's world record in the scene and sends the
 * settler where the record says. The colliders and the movement are wired on injection; once the
 * view and the store are there, OnInitialized starts the parts and the observers. The observers
 * redraw the view when the world changes, while a loop decides by the record's state whether to
 * wait, offer the rope, walk to a building or remove the settler. The record can vanish between
 * steps, so it is checked for null before use.
 */
#include "settlers/NpcBehaviour.h"

#include "base/Sequences.h"
#include "engine/physics/Collider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/params/IParamsService.h"
#include "model/common/RecordChanges.h"
#include "settlers/NpcRules.h"
#include "settlers/bubbles/NpcUiBehaviour.h"
#include "settlers/hunger/NpcHungryBehaviour.h"
#include "settlers/places/NpcMovementBehaviour.h"
#include "settlers/places/NpcSlots.h"
#include "settlers/rescue/NpcFrozenBehaviour.h"
#include "settlers/scripts/NpcCustomBehaviour.h"
#include "settlers/views/NpcViewBehaviour.h"
#include "settlers/views/Puff.h"

namespace Borea {

namespace {

constexpr double LoopSeconds = 0.5;
constexpr double IntroduceDelay = 2;

}  // namespace

void NpcBehaviour::Describe(Fields& field) {
    field("id", _id);
    field("type", _type);
    field("tags", _tags);
    field("requiredPickaxeLevel", _requiredPickaxeLevel);
    field("viewParent", _npcViewParent);
    field("puffVfx", _puffVfx);
    field("movement", _movementBehaviour);
    field("ui", _uiBehaviour);
    field("frozen", _frozenBehaviour);
    field("hungry", _hungryBehaviour);
    field("scripts", _npcCustomBehaviours);
    field("area", _areaCollider);
    field("talkArea", _talkAreaCollider);
}

Ref<SceneObject> NpcBehaviour::Parent() const {
    // The owner is asked for only while this behaviour is alive; afterwards the caller gets null.
    return IsAlive() ? &Owner() : nullptr;
}

void NpcBehaviour::OnInjectComplete() {
    // Both areas share the handlers, so the character counts as near in whichever of them is
    // switched on.
    for (const Ref<Collider>& area : {_areaCollider, _talkAreaCollider}) {
        area->TriggerEnterListener().Subscribe(this, &NpcBehaviour::OnAreaTriggerEnter);
        area->TriggerExitListener().Subscribe(this, &NpcBehaviour::OnAreaTriggerExit);
    }
    _movementBehaviour->StartMovingListener().Subscribe(this, &NpcBehaviour::OnUpdateViewState);
    // One whom the player may talk to, or talks to, stands still for it, so that his button stays under the finger.
    _uiBehaviour->TalkEngagedListener().Subscribe(this, [this](bool isEngaged) {
        _movementBehaviour->SetHeld(isEngaged);
        OnUpdateViewState();
    });

    const auto params = Params().Current<ParamsWrapper>();
    _counterId = ConfiguredBuildingId(*params, BuildingType::Counter);
    _bonfireId = ConfiguredBuildingId(*params, BuildingType::Bonfire);
}

void NpcBehaviour::Initialize(NpcType type, std::string id) {
    _type = type;
    _id = std::move(id);
}

void NpcBehaviour::Initialize(WorldStore store, const Template& look) {
    // Made before the base class takes the store, because the observers set up in OnInitialized
    // draw on the view.
    _view = look.Instantiate<NpcViewBehaviour>(_npcViewParent);
    StoreBehaviour::Initialize(std::move(store));
}

void NpcBehaviour::OnInitialized() {
    // The parts come before the observers, since redrawing the view asks the movement part whether
    // the settler walks. The custom scripts come last and find all of it set up.
    _movementBehaviour->Initialize(AsStore(), _id);
    _uiBehaviour->Initialize(*this);
    _frozenBehaviour->Initialize(*this);
    _hungryBehaviour->Initialize(*this);
    ObserveWorld();
    for (const Ref<NpcCustomBehaviour>& script : _npcCustomBehaviours) script->Initialize(*this);

    // The people of Varada keep the places of their records.
    if (OrBlank(Record()).Locality == LocalityType::Varada) return;
    // StartWith gives a first pass right away, without waiting half a second.
    Interval(LoopSeconds).StartWith({}).Subscribe(this, &NpcBehaviour::OnIntervalLoop);
}

void NpcBehaviour::ObserveWorld() {
    // Only a change of the answer gets through, so other changes to the journal do not touch the
    // areas.
    Observe(&World::Journal)
        .Select(
            [this](const auto& journal) { return TalkQuestActive(journal, *Params().Current<ParamsWrapper>(), _id); })
        .DistinctUntilChanged()
        .Subscribe(this, &NpcBehaviour::OnTalkActiveChanged);
    Observe(&IsBonfireBurning).Subscribe(this, &NpcBehaviour::OnUpdateViewState);
    Observe([this](const World& world) {
        return ViewActive(world, world.FindNpc(_id));
    }).Subscribe(this, &NpcBehaviour::OnUpdateVisible);

    // Other types do not follow the factory's production, so they get no observer for it.
    if (!IsFactoryWorker(_type)) return;
    Observe([this](const World& world) {
        return IsFactoryProducing(world, OrBlank(world.FindNpc(_id)));
    }).Subscribe(this, &NpcBehaviour::OnUpdateViewState);
}

void NpcBehaviour::OnAreaTriggerEnter(Ref<Collider> other) {
    if (other->Tag() == CharacterTag) {
        // Stored first, because OfferRope does nothing without a character.
        SetNearbyCharacter(other->Owner());
        OfferRope();
    } else if (other->Tag() == NpcFireTag && OrBlank(Record()).State == NpcState::Roped) {
        // Only a roped settler is delivered; one that walks past the fire by itself sets nothing
        // off.
        _frozenBehaviour->Deliver(other->Owner()).Forget();
    }
}

void NpcBehaviour::OnAreaTriggerExit(Ref<Collider> other) {
    if (other->Tag() == CharacterTag) SetNearbyCharacter(nullptr);
}

void NpcBehaviour::SetNearbyCharacter(Ref<SceneObject> character) {
    _character = std::move(character);
    _uiBehaviour->OnCharacterEnter(bool(_character));
}

// The character drags one settler at a time.
void NpcBehaviour::OfferRope() {
    if (!_character || !Record()) return;
    const Shared<World> world = State();
    // With a required level of 3, a pickaxe of level 2 gets no rope and one of level 3 does.
    const bool isStrongEnough = PickaxeLevelOf(*world) >= _requiredPickaxeLevel;
    if (isStrongEnough && !Any(world->Npc, Where(&Npc::State, NpcState::Roped))) {
        _frozenBehaviour->AttachRopeToCharacter(_character);
    }
}

void NpcBehaviour::OnTalkActiveChanged(bool isActive) {
    // Going on when nothing changes would forget a character who still stands in the area, and no
    // new enter would follow to bring him back.
    if (_talkAreaCollider->Owner().ActiveSelf() == isActive) return;
    // An area that is switched off sends no exit. The other one sends an enter if the character is in it.
    SetNearbyCharacter(nullptr);
    _talkAreaCollider->Owner().SetActive(isActive);
    _areaCollider->Owner().SetActive(!isActive);
}

void NpcBehaviour::OnUpdateVisible(bool isVisible) {
    _view->Owner().SetActive(isVisible);
    if (isVisible) OnUpdateViewState();
}

void NpcBehaviour::OnUpdateViewState() {
    const Shared<Npc> npc = Record();
    // Without a record the view keeps its last look.
    if (npc) _view->RenderState(AnimationStateOf(*State(), *npc, _movementBehaviour->Walking(), _bonfireId));
}

void NpcBehaviour::RefreshSortingOrder(int positionOrderIndex) {
    _uiBehaviour->RefreshSortingOrder(positionOrderIndex);
}

Task<> NpcBehaviour::OnIntervalLoop() {
    Shared<Npc> npc = Record();
    // A locked settler is left as it is, and each pass looks again whether that has changed.
    if (!npc || npc->State == NpcState::Locked) co_return;
    if (npc->State == NpcState::Destroyed) co_return Remove();

    // Relies on the order of the NpcState values: movement is enabled from Idle upward.
    co_await _movementBehaviour->Enabled(npc->State >= NpcState::Idle);
    // The wait for the agent may have outlasted the record.
    npc = Record();
    if (!npc) co_return;
    if (npc->State == NpcState::Frozen) {
        // Offered on each pass, because a character who already stands here sends no new enter
        // when his pickaxe gets better or the rope becomes free.
        OfferRope();
        co_return OnUpdateViewState();
    }

    // The record is read again after the two updates, so that the branches below do not work from
    // what was read before them.
    if (BuildingIdOf(*npc).empty()) {
        UpdateBuildingId();
        UpdateLocationIds();
        npc = Record();
    }
    // The order sets what goes first: hiding before an open order, and an order before the usual
    // places. A hidden settler that still has no building falls through to the other two.
    if (npc->State == NpcState::Hidden && !BuildingIdOf(*npc).empty()) {
        HiddenStateUpdate(*npc);
    } else if (npc->Order) {
        HungryStateUpdate();
    } else {
        PlaceUpdate(*npc);
    }
}

void NpcBehaviour::HiddenStateUpdate(const Npc& npc) {
    // Each pass sends the settler on until the record has it at its building. Only then does the
    // state become Destroyed, which the loop answers with Remove.
    if (npc.CurrentLocationId != BuildingIdOf(npc)) return MoveTo(BuildingIdOf(npc));

    // A villager at home just goes indoors.
    if (State()->Type != WorldType::Default || _type != NpcType::Villager) Vanish();
    ChangeRecord([](Npc& record) { record.State = NpcState::Destroyed; });
}

void NpcBehaviour::HungryStateUpdate() {
    // The villager's timer does not run while an order is open. PlaceUpdate starts a new one when
    // the order is gone.
    if (_nextBuildingTimer) _nextBuildingTimer->Dispose();
    _nextBuildingTimer.reset();

    const Shared<World> world = State();
    const Shared<Building> counter = FirstBuildingOfType(*world, BuildingType::Counter);
    // The settler's own slot counts as room. If all slots are taken and one of them is its own, it
    // stays at the counter; otherwise the next pass would send it off to the bonfire.
    const bool hasRoom = Any(OrBlank(counter).NpcIndices, [this](const Shared<NpcIndex>& slot) {
        return slot->NpcId.empty() || slot->NpcId == _id;
    });
    MoveTo(OrBlank(world->Counter).Available && hasRoom ? _counterId : _bonfireId);
}

void NpcBehaviour::PlaceUpdate(const Npc& npc) {
    // Called on each pass, so a timer is started only when none is there.
    if (_type == NpcType::Villager && !_nextBuildingTimer) RestartVillagerTimer();

    // Only a settler without an order gets here, so one still at the counter has no more business
    // there and goes home. The test for empty keeps a settler without a location from matching
    // when no counter is configured.
    if (!_counterId.empty() && npc.CurrentLocationId == _counterId) {
        MoveTo(HomeId(npc));
    } else if (npc.CurrentLocationId != npc.NextLocationId || npc.CurrentLocationWeight != npc.NextLocationWeight) {
        // A different weight is enough to set the settler moving, even if the location stays the
        // same.
        MoveTo(npc.NextLocationId);
    } else {
        MoveTo(npc.CurrentLocationId);
        OnUpdateViewState();
    }
}

void NpcBehaviour::Vanish() {
    LeavePuff(*_puffVfx);
    Owner().SetActive(false);
}

void NpcBehaviour::Remove() {
    // Not only in its own building: it may have been sent away on its way to another.
    const Shared<World> world = State();
    for (const Shared<Building>& building : world->Buildings)
        NpcSlots(*this, _id).ReleaseOccupiedPosition(building->Id);
    // Comes last, since the slots are released through this object. A slot left with the id would
    // stay taken by a settler that is gone.
    Owner().Destroy();
}

// Completes at once, because the settler is put in place and does not walk there.
Task<> NpcBehaviour::StartIntroduceAsync(Ref<SceneObject> origin) {
    _movementBehaviour->MoveToImmediately(origin->Position(), false);
    OnUpdateViewState();
    return Task<>::Completed();
}

Task<> NpcBehaviour::IntroduceAsync() {
    // A movement part that is gone ends the wait as well, so the introduction does not hang on a
    // removed settler.
    co_await WaitUntil([this] { return !_movementBehaviour || !_movementBehaviour->Moving(); });
    co_await Delay(IntroduceDelay);
}

void NpcBehaviour::MoveToImmediately(const SceneObject& origin) {
    _movementBehaviour->MoveToImmediately(origin.Position(), false);
    Owner().SetRotation(origin.Rotation());
    OnUpdateViewState();
}

// Puts the settler at a random free place by the bonfire and marks it as roped, the state in which
// touching the fire delivers it. If there is no free place, nothing changes.
void NpcBehaviour::Resque() {
    const Shared<Building> bonfire = FirstBuildingOfType(*State(), BuildingType::Bonfire);
    const Shared<NpcIndex> slot = PickRandom(Filter(OrBlank(bonfire).NpcIndices, Where(&NpcIndex::NpcId, "")));
    if (!slot) return;

    Owner().SetPosition(AsVector3(slot->Position));
    Owner().SetRotation(AsQuaternion(slot->Rotation));
    // The record gets the same position and rotation as the object, so that the two agree.
    ChangeRecord([&](Npc& record) {
        record.State = NpcState::Roped;
        record.Position = slot->Position;
        record.Rotation = slot->Rotation;
    });
}

}  // namespace Borea
