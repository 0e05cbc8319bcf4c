/*
 * Runs a travel sign from three sources: the parameters give its title, the world's state switches
 * its collider, and the collider's triggers show and hide its button. OnInjectComplete prepares
 * the view, hidden at first, and subscribes to the triggers. OnInitialized then follows the store.
 * A tap goes out as the sign's id to whoever subscribes.
 */
#include "scene/travel/SignBehaviour.h"

#include "base/Sequences.h"
#include "buildings/views/SignView.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "scene/travel/Cities.h"

namespace Borea {
namespace {

bool IsCharacter(const Collider& collider) {
    return collider.Owner().Tag() == "Character";
}

bool IsLeading(const World& world) {
    return Any(world.Npc, Where(&Npc::State, NpcState::Roped));
}

}  // namespace

void SignBehaviour::Describe(Fields& field) {
    field("id", _id);
    field("collider", _collider);
    field("view", _view);
}

void SignBehaviour::OnInjectComplete() {
    const auto value = FirstOrDefault(Params().Current<ParamsWrapper>()->Progress->Signs, Where(&SignValue::Id, _id));
    // An id that the parameters lack falls back to None, so the title is set in any case.
    _view->SetTitle(Localization().GetString(CityKey(value ? value->Locality : LocalityType::None)));
    _view->Owner().SetActive(false);
    _collider->TriggerEnterListener().Subscribe(this, &SignBehaviour::OnEnter);
    _collider->TriggerExitListener().Subscribe(this, &SignBehaviour::OnExit);
}

void SignBehaviour::OnInitialized() {
    const auto isAvailable = [id = _id](const World& world) {
        const auto sign = FirstOrDefault(world.Signs, Where(&Sign::Id, id));
        // A sign that the world does not list counts as unavailable.
        return sign && sign->Available;
    };
    Observe(isAvailable).Subscribe(this, [this](bool available) { _collider->Owner().SetActive(available); });
}

Observable<std::string> SignBehaviour::ClickListener() const {
    // The id is captured by value, so the mapping does not reach back into this object.
    return _view->ClickListener().Select([id = _id](Unit) { return id; });
}

// Nobody leaves town with a settler on the rope, so the sign offers no road to a character who leads one.
void SignBehaviour::OnEnter(const Ref<Collider>& other) {
    // The order matters: the state is read only once the behaviour is initialized, while triggers
    // are subscribed to before that.
    if (!IsCharacter(*other) || !Initialized() || IsLeading(*State())) return;
    // Ends a tween still running on the view, so that none competes with the bounce.
    Tweens::Kill(_view->Owner());
    ShowBounce(_view->Owner());
}

void SignBehaviour::OnExit(const Ref<Collider>& other) {
    // Leaving hides the button whatever the rope holds, so it also goes when a settler was roped
    // after the button appeared.
    if (IsCharacter(*other)) HideBounce(_view->Owner());
}

}  // namespace Borea
