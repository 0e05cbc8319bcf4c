/*
 * Keeps the pier in step with the world state and moves the character between shore and boat.
 * Three observers do the first part: the building's record brings the fish source into being, the
 * source drives the pile's view, and the character's transport decides which ring and whether the
 * moored boat is shown. Both rings lead into OnChangeTransport, which dispatches the new transport
 * in the middle of a fade.
 */
#include "activities/fishing/PierBehaviour.h"

#include "activities/fishing/BoatBehaviour.h"

#include "buildings/core/BuildingBehaviour.h"
#include "buildings/views/SourceView.h"
#include "character/CharacterBehaviour.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "model/world/WorldSelectors.h"
#include "objects/triggers/TransportTriggerBehaviour.h"
#include "presentation/render/IRenderService.h"

namespace Borea {

void PierBehaviour::Describe(Fields& field) {
    field("boatObject", _boatObject);
    field("sourceParent", _sourceParent);
    field("sourceView", _sourceView);
    field("enterTrigger", _enterTrigger);
    field("exitTrigger", _exitTrigger);
    field("building", _building);
    field.Inject("_renderService", _renderService);
}

std::string PierBehaviour::SourceId() const {
    // Derived from the building's id, so that adding, finding and observing the pile use the same
    // key.
    return _building->Id() + Source::Postfix;
}

void PierBehaviour::OnInjectComplete() {
    // One handler serves both rings, since the transport that is passed along tells boarding from
    // landing.
    _enterTrigger->ActionListener().Subscribe(this, &PierBehaviour::OnChangeTransport);
    _exitTrigger->ActionListener().Subscribe(this, &PierBehaviour::OnChangeTransport);
}

void PierBehaviour::OnInitialized() {
    const std::string id = _building->Id();
    const std::string sourceId = SourceId();
    Observe(BuildingRecord(id)).Subscribe(this, &PierBehaviour::OnBuildingUpdated);
    // The id is captured by value because the selector is still used after this method has
    // returned.
    Observe([sourceId](const World& world) {
        return world.FindSource(sourceId);
    }).Subscribe(this, &PierBehaviour::OnSourceUpdated);
    Observe([](const World& world) {
        return world.Character ? world.Character->Transport : TransportType::None;
    }).Subscribe(this, &PierBehaviour::RenderTransport);
}

// A missing record counts as unlocked; the pile is made once and then kept in the world.
void PierBehaviour::OnBuildingUpdated(const Shared<Building>& building) {
    if (building && building->State == BuildingState::Locked) return;
    // Runs on every update of the building, so without this check a later update would dispatch
    // another source holding 0 fish.
    if (State()->FindSource(SourceId())) return;
    Dispatch(SourceAdded{Share(Source{.Id = SourceId(),
                                      .Locality = State()->Locality,
                                      .Unlocked = true,
                                      .Value = Collectable::Of(CollectableType::Fish, 0),
                                      .Position = AsPoint3(_sourceParent->Position()),
                                      .Rotation = AsQuat(_sourceParent->Rotation())})});
}

void PierBehaviour::OnSourceUpdated(const Shared<Source>& source) {
    if (!source) return;
    _sourceView->Owner().SetActive(source->Unlocked);
    _sourceView->Render(source->Value, Params().Current<ParamsWrapper>()->Values->Default->PierMaxFishAmount);
}

void PierBehaviour::RenderTransport(TransportType transport) {
    // Any transport other than the boat, None included, counts as being ashore, so exactly one of
    // the two rings is switched on.
    const bool rowing = transport == TransportType::Boat;
    if (_boatObject) _boatObject->SetActive(!rowing);
    _exitTrigger->Owner().SetActive(rowing);
    _enterTrigger->Owner().SetActive(!rowing);
}

Task<> PierBehaviour::OnChangeTransport(TransportType transport) {
    // Both rings go off before the wait, so that neither can start a second change while the fade
    // is running.
    _enterTrigger->Owner().SetActive(false);
    _exitTrigger->Owner().SetActive(false);
    co_await _renderService->DisplacementAsync([this, transport] {
        const bool boarding = transport == TransportType::Boat;
        const Ref<SceneObject> landing = _exitTrigger->Target();
        // The character is put ashore while it still stands there: once it is hidden its body keeps its old place.
        if (boarding && landing) {
            for (const Ref<CharacterBehaviour>& character : Scenes::FindComponents<CharacterBehaviour>()) {
                character->Owner().SetPosition(landing->Position());
                character->Owner().SetRotation(landing->Rotation());
            }
        }
        Dispatch(CharacterTransportUpdated{transport});
        Dispatch(CharacterCameraUpdated{boarding ? CharacterCameraType::Boat : CharacterCameraType::Base});
        // Landing needs only the two dispatches above; boarding also gives the boat its target and
        // stores a position.
        if (!boarding) return;
        const auto boats = Scenes::FindComponents<BoatBehaviour>();
        if (!boats.empty() && _enterTrigger->Target()) boats.front()->SetTarget(_enterTrigger->Target());
        // The exit ring's target lies ashore, so the position stored on boarding is the landing
        // place and not a place on the water.
        if (landing) Dispatch(PositionUpdated{AsPoint3(landing->Position()), AsQuat(landing->Rotation())});
    });
    // Without a camera the fade skips its middle, and the rings must come back as the transport still is.
    RenderTransport(State()->Character ? State()->Character->Transport : TransportType::None);
}

}  // namespace Borea
