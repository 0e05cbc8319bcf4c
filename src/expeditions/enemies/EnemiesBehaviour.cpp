/*
 * Adds and removes enemy areas as the active quest changes, and finds the wolves nearest to the
 * character. The store's worlds feed their quest id into a property, whose changes start
 * OnActiveQuestChanged. That compares each area's entry in the parameters with the quest and
 * dispatches actions to the store instead of touching the areas directly.
 */
#include "expeditions/enemies/EnemiesBehaviour.h"

#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "expeditions/enemies/EnemyAreaBehaviour.h"
#include "expeditions/enemies/EnemyBehaviour.h"
#include "expeditions/enemies/EnemyRules.h"
#include "framework/params/IParamsService.h"
#include "model/actions/ExpeditionActions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "objects/Tags.h"

namespace Borea {

void EnemiesBehaviour::Describe(Fields& field) {
    field("areas", _areas);
}

std::vector<std::string> EnemiesBehaviour::AllAreaIds() const {
    return Map(_areas, [](const Ref<EnemyAreaBehaviour>& area) { return area->Id(); });
}

void EnemiesBehaviour::OnInitialized() {
    // The areas get the store before anything below can dispatch a change to it.
    for (const Ref<EnemyAreaBehaviour>& area : _areas) area->Initialize(AsStore());
    Subscribe(this, [this](const Shared<World>& world) {
        _activeQuestIdProperty.SetValue(OrBlank(world->Journal).ActiveQuestId);
    });
    _activeQuestIdProperty.Subscribe(this, &EnemiesBehaviour::OnActiveQuestChanged);
}

Task<> EnemiesBehaviour::OnActiveQuestChanged(std::optional<std::string> questId) {
    if (!questId) co_return;
    const Shared<ParamsWrapper> params = Params().Current<ParamsWrapper>();
    const EnemiesWrapper& enemies = OrBlank(params->Enemies);
    // Read once before the first wait, so the whole walk goes by one level however many frames it
    // takes.
    const int level = State()->Level();
    // The walk pauses inside the loop, and a change to _areas meanwhile would invalidate its
    // iterators, so it runs over a copy.
    for (const Ref<EnemyAreaBehaviour>& area : std::vector(_areas)) {
        const std::string id = area->Id();
        const Shared<EnemyAreaEntry> entry = EnemyRules::FindAreaEntry(enemies, id, level);
        if (EnemyRules::EnablesAt(entry, *questId)) {
            // The wait comes before the look at the state, so the check and the dispatch see the
            // same, current world.
            co_await NextFrame(DestroyToken());
            // An area that is there already would only be reported and skipped, at every quest.
            if (!Any(State()->EnemyAreas, HasId(id))) Dispatch(EnemyAreaAdded{id});
        }
        // Checked apart from the enabling: an entry may match both, and the area is then added
        // first and removed a frame later.
        if (EnemyRules::DisablesAt(entry, *questId)) {
            co_await NextFrame(DestroyToken());
            Dispatch(EnemyAreaRemoved{id});
        }
    }
}

std::optional<RenderObjects> EnemiesBehaviour::TryFindNearest([[maybe_unused]] EnemyType type, int count) {
    const Ref<SceneObject> character = SceneObject::FindWithTag(std::string{ObjectTags::Character});
    // Without a character the distances are measured from the world's origin.
    const Vector3 from = character ? character->Position() : Vector3::Zero;
    std::vector<Ref<EnemyBehaviour>> wolves;
    for (const Ref<EnemyAreaBehaviour>& area : _areas) {
        // An area whose reference has become empty is passed over.
        if (area) wolves = Concat(wolves, area->Enemies());
    }
    const auto distance = [from](const Ref<EnemyBehaviour>& wolf) { return Distance(from, wolf->Owner().Position()); };
    // With five wolves and a count of 3 the nearest three are returned. No wolves give an empty
    // list, not an empty optional.
    const auto nearest = Take(OrderBy(wolves, distance), count);
    return RenderObjects{nearest.begin(), nearest.end()};
}

}  // namespace Borea
