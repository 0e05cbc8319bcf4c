/*
 * Fills the saloon's cellar with rats when the character enters it and clears them when the
 * character leaves. A change of the active quest is the cue to ask RatsAvailable again; once it
 * says no, the rats present die with their effect before they are removed. The list of rats is
 * shared by both paths, and its being empty means that none are out. The cellar's sound asks the
 * same RatsAvailable.
 */
#include "buildings/saloon/SaloonBehaviour.h"

#include "base/Random.h"
#include "base/Sequences.h"
#include "buildings/interior/BuildingInsideBehaviour.h"
#include "buildings/saloon/SaloonRatBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "framework/params/IParamsService.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"

namespace Borea {

void SaloonBehaviour::Describe(Fields& field) {
    field("insideBehaviour", _insideBehaviour);
    field("ratTemplate", _ratTemplate);
    field("ratArea", _ratArea);
}

bool SaloonBehaviour::RatsAvailable() const {
    const Shared<Properties> properties = User().Latest()->Properties<Properties>();
    // Missing properties or a missing index count as no rats, so the answer is yes only when the
    // flag is known and not set.
    return properties && properties->ParamsIndex && !properties->ParamsIndex->SaloonRatsDisabled;
}

std::string SaloonBehaviour::SaloonId() const {
    const auto buildings = OrBlank(Params().Current<ParamsWrapper>()->Buildings).Values;
    return OrBlank(FirstOrDefault(buildings, Where(&BuildingValue::BuildingType, BuildingType::VaradaSaloon))).Id;
}

void SaloonBehaviour::OnInitialized() {
    _insideBehaviour->AddAvailabilityAudioFunc(BasementFloor, [this] { return RatsAvailable(); });
    // The refresh comes after the function is added, so that the sound is chosen with it.
    _insideBehaviour->RefreshInsideAudio();
    // If the rats are disabled by now, neither observer is set up, and nothing here will create
    // any.
    if (!RatsAvailable()) return;

    Observe([](const World& world) {
        return OrBlank(world.Journal).ActiveQuestId;
    }).Subscribe(this, &SaloonBehaviour::OnQuestIdChanged);
    Observe([](const World& world) {
        return OrBlank(world.Character).Building;
    }).Subscribe(this, &SaloonBehaviour::OnBuildingIndexChanged);
}

void SaloonBehaviour::OnBuildingIndexChanged(const Shared<BuildingIndex>& index) {
    const bool isInCellar = index && index->Id == SaloonId() && index->Floor == BasementFloor;
    // A null index, another building or another floor all mean that the character is not in the
    // cellar.
    if (!isInCellar || !RatsAvailable()) return DestroyRats();
    // The cellar may be reported again while the character stays in it; it keeps the rats it has.
    if (_rats.empty()) CreateRats();
}

Task<> SaloonBehaviour::OnQuestIdChanged() {
    if (RatsAvailable() || _rats.empty()) co_return;
    _insideBehaviour->RefreshInsideAudio();
    std::vector<Task<>> deaths;
    // The deaths start together and are awaited together, so the longest effect sets the wait.
    for (const auto& rat : _rats) deaths.push_back(rat->KillAsync());
    co_await WhenAll(std::move(deaths));
    DestroyRats();
}

void SaloonBehaviour::CreateRats() {
    const int count = Params().Current<ParamsWrapper>()->Values->Default->SaloonRatsCount;
    const std::optional<Bounds> bounds = _ratArea->Bounds();
    const Ref<SceneObject> parent = _ratArea->Owner();
    for (int i = 0; i < count; ++i) {
        // The draw is from the box around the area, at the saloon's own height; ClosestPoint below
        // then brings it into the area. Without bounds, the position of the area's owner is used.
        const Vector3 drawn = bounds ? Vector3{SharedRandom::Range(bounds->Min.X, bounds->Max.X), Owner().Position().Y,
                                               SharedRandom::Range(bounds->Min.Z, bounds->Max.Z)}
                                     : parent->Position();
        const auto yaw = static_cast<float>(SharedRandom::Range(-180, 180));
        const Ref<SaloonRatBehaviour> rat = _ratTemplate.Instantiate<SaloonRatBehaviour>(
            parent, _ratArea->ClosestPoint(drawn), Quaternion::Euler({0, yaw, 0}));
        rat->Initialize(_ratArea);
        _rats.push_back(rat);
    }
}

void SaloonBehaviour::DestroyRats() {
    if (_rats.empty()) return;
    for (const auto& rat : _rats) {
        // The reference is tested first, as a rat may already be gone while its entry is still in
        // the list.
        if (rat) rat->Owner().Destroy();
    }
    _rats.clear();
}

}  // namespace Borea
