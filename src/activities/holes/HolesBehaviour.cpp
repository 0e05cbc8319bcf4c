/*
 * Sets up the holes of a world, decides which of them are out, and finds the nearest ones still to
 * be dug. On start each hole gets the store, missing records are added, and a random selection is
 * switched on if the collections service says that holes are unlocked. The search relies on both
 * results: a hole counts only if its object is active and its record exists and is not completed.
 */
#include "activities/holes/HolesBehaviour.h"

#include "activities/collections/ICollectionsService.h"
#include "activities/holes/HoleBehaviour.h"
#include "base/Random.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "framework/params/IParamsService.h"
#include "model/actions/SideActivityActions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"

namespace Borea {

void HolesBehaviour::Describe(Fields& field) {
    StoreBehaviour::Describe(field);
    field.Optional("holesParent", _holesParent);
    field("holes", _holes);
    field.Inject("_collectionsService", _collectionsService);
}

// The world binds its objects before they have woken.
void HolesBehaviour::OnInitialized() {
    EnsureInjected();
    for (const Ref<HoleBehaviour>& hole : _holes) hole->Initialize(AsStore());
    for (const Ref<HoleBehaviour>& hole : _holes) {
        // A hole that already has a record keeps it, so its completed state is not overwritten
        // with false.
        const bool known = Any(State()->Holes, [&](const Shared<Hole>& record) { return record->Id == hole->Id(); });
        if (!known) Dispatch(HoleAdded{Share(Hole{hole->Id(), false})});
    }
    const Shared<ParamsWrapper> params = Params().Current<ParamsWrapper>();
    // While holes are locked the count is 0, and RandomizeHoles then leaves every hole hidden.
    const int count = _collectionsService->HolesUnlocked(*State())
                          ? OrBlank(OrBlank(params->Values).Default).ArchaeologicalHolesCount
                          : 0;
    RandomizeHoles(count);
}

// Which are out is not saved: each build of the world draws anew, and dug holes are drawn like the others.
void HolesBehaviour::RandomizeHoles(int count) {
    // All are hidden first, so that only the newly drawn ones are out whatever was active in the
    // scene.
    for (const Ref<HoleBehaviour>& hole : _holes) hole->Owner().SetActive(false);
    Random random;
    const std::vector<Ref<HoleBehaviour>> shuffled = Shuffle(_holes, random);
    // The second bound covers a count larger than the list: with 8 asked for and 5 holes, all 5
    // come out.
    for (int i = 0; i < count && i < static_cast<int>(shuffled.size()); ++i) shuffled[i]->Owner().SetActive(true);
}

std::optional<RenderObjects> HolesBehaviour::TryFindNearest(const std::string&, int count) {
    const Ref<SceneObject> character = SceneObject::FindWithTag("Character");
    if (!character) return std::nullopt;
    const Vector3 from = character->Position();
    std::vector<Ref<HoleBehaviour>> open;
    for (const Ref<HoleBehaviour>& hole : _holes) {
        if (!hole->Owner().ActiveSelf()) continue;
        const bool undug = Any(
            State()->Holes, [&](const Shared<Hole>& record) { return record->Id == hole->Id() && !record->Completed; });
        if (undug) open.push_back(hole);
    }
    // Nearest first; equal distances keep the order of the list.
    std::vector<std::pair<float, std::size_t>> order;
    // Squared distances sort in the same order as real ones and spare the root; the index leads
    // back to the hole after sorting.
    for (std::size_t i = 0; i < open.size(); ++i)
        order.emplace_back((open[i]->Owner().Position() - from).SqrMagnitude(), i);
    std::sort(order.begin(), order.end());
    RenderObjects found;
    for (int i = 0; i < count && i < static_cast<int>(order.size()); ++i) {
        found.push_back(open[order[i].second].As<IRenderObject>());
    }
    // Having nothing to offer is reported as no value, never as an empty list.
    if (found.empty()) return std::nullopt;
    return found;
}

}  // namespace Borea
