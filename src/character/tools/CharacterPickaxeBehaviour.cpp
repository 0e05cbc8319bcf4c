/*
 * Keeps the look of the pickaxe in step with two observed values: the tool level picks one model,
 * and the booster swaps the default objects for the powerful ones. SetType and RenderEffect are
 * driven from outside, for the hurdle at hand and for each hit.
 */
#include "character/tools/CharacterPickaxeBehaviour.h"

#include "base/Sequences.h"
#include "character/CharacterRules.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "model/objects/HurdleValue.h"
#include "model/user/IUserService.h"
#include "model/world/World.h"

namespace Borea {
namespace {

constexpr float PickAngle = -90;
constexpr float AxeAngle = 90;

}  // namespace

void CharacterPickaxeBehaviour::Describe(Fields& field) {
    CharacterToolBehaviour::Describe(field);
    field("hitVfx", _hitVfx);
    field("levelObjects", _levelObjects);
    field("defaultObjects", _defaultObjects);
    field("powerfulObjects", _powerfulObjects);
}

void CharacterPickaxeBehaviour::OnInitialized() {
    Observe([](const World& world) {
        return CharacterRules::ToolLevel(world, ToolType::Pickaxe);
    }).Subscribe(this, &CharacterPickaxeBehaviour::OnLevelUpdated);
    User().UpdateListener().Subscribe(this, [this](const Shared<IReadOnlyUser>& user) {
        RenderPowerful(CharacterRules::IsBoosting(*user, BoosterType::Powerful));
    });
}

void CharacterPickaxeBehaviour::SetType(const std::string& hurdleType) {
    const auto value = CharacterRules::FindHurdleValue(*CharacterRules::ParamsOf(*this), hurdleType);
    // An unknown hurdle type has no value and falls back to the pick side.
    const bool yieldsWood = value && Any(value->Collectables(), Where(&Collectable::Type, CollectableType::Wood));
    // Replaces Z alone and keeps the X and Y that the root already has.
    _rootObject->SetLocalEulerAngles(_rootObject->LocalEulerAngles().WithZ(yieldsWood ? AxeAngle : PickAngle));
}

void CharacterPickaxeBehaviour::RenderEffect() {
    _hitVfx->Play();
}

void CharacterPickaxeBehaviour::OnLevelUpdated(int level) {
    const int count = static_cast<int>(_levelObjects.size());
    // Levels count from 1, indices from 0. With 3 objects, level 5 is clamped to 3 and shows index
    // 2, while level 0 is clamped to 1 and shows index 0. An empty list never reaches the clamp,
    // whose bounds would then be reversed.
    for (int i = 0; i < count; ++i) _levelObjects[i]->SetActive(i + 1 == std::clamp(level, 1, count));
}

void CharacterPickaxeBehaviour::RenderPowerful(bool isPowerful) {
    for (const Ref<SceneObject>& object : _powerfulObjects) object->SetActive(isPowerful);
    for (const Ref<SceneObject>& object : _defaultObjects) object->SetActive(!isPowerful);
}

}  // namespace Borea
