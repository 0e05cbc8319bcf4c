/*
 * Places the settlers to be rescued on an expedition before the base class sets up its own.
 * OnInitialized finds the level entry for the running expedition, and Generate is called once for
 * each settler the entry asks for. Each call builds an id, picks a spawn point, instantiates the
 * template there, dispatches the record and only then initializes the object with the same id. The
 * list of occupied points is carried from call to call, so settlers spread out while free points
 * last. The free functions hold the rules for ids, levels and points and touch no state of the
 * component.
 */
#include "settlers/NpcsGeneratorBehaviour.h"

#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "settlers/NpcBehaviour.h"
#include "settlers/rescue/CageBlockerBehaviour.h"
#include "world/IExpeditionsService.h"

namespace Borea {

std::string NpcsGeneratorRules::GeneratedNpcId(NpcType type, LocalityType locality, int level, int index) {
    return Format("{0}-{1}-{2}-{3}", ToLowerAscii(ToText(type)), ToLowerAscii(ToText(locality)), level, index);
}

Shared<ExpeditionLevel> NpcsGeneratorRules::GeneratedLevel(const ParamsWrapper& params, LocalityType locality,
                                                           int level, const std::string* questId) {
    // Params without expeditions give a null list. The caller has to expect a null level as well,
    // and then places nobody.
    const List<ExpeditionLevel> levels = params.Expeditions ? params.Expeditions->Levels : nullptr;
    return FirstOrDefault(levels, [&](const Shared<ExpeditionLevel>& entry) {
        return entry->Locality == locality && entry->Level == level &&
               (!questId || entry->ExpeditionQuestId == *questId);
    });
}

std::optional<std::size_t> NpcsGeneratorRules::PickSpawnPoint(std::size_t count,
                                                              const std::vector<std::size_t>& occupied,
                                                              Random& random) {
    // With no points there is no index to return, and the caller must not index its list.
    if (count == 0) return std::nullopt;
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < count; ++i) {
        if (!Contains(occupied, i)) free.push_back(i);
    }
    // Once every point is taken they are shared rather than the settler left out, so an index can
    // come back twice.
    if (free.empty()) return static_cast<std::size_t>(random.Next(static_cast<int>(count)));
    // The draw is over the free list and is mapped back to a point index: with 3 points and 1
    // occupied, free is {0, 2}, so a draw of 1 gives point 2.
    return free[static_cast<std::size_t>(random.Next(static_cast<int>(free.size())))];
}

void NpcsGeneratorBehaviour::Describe(Fields& field) {
    NpcsBehaviour::Describe(field);
    field("template", _template);
    field("state", _state);
    field("points", _points);
    field.Inject("_expeditionsService", _expeditionsService);
}

void NpcsGeneratorBehaviour::OnInitialized() {
    // Outside an expedition there is nothing to generate, and only the base class initialization
    // runs.
    const Shared<Expedition> expedition = State()->Expedition;
    if (expedition) {
        const RunningQuest quest = _expeditionsService->TryGetQuest(expedition->Locality, expedition->Level);
        // Null means that no quest is running and switches off the quest filter in GeneratedLevel.
        // The pointer reaches into the quest's index, so quest has to outlive the lookup.
        const std::string* questId = quest ? &quest.Index->Id : nullptr;
        const Shared<ExpeditionLevel> level =
            GeneratedLevel(*Params().Current<ParamsWrapper>(), expedition->Locality, expedition->Level, questId);
        if (level && level->ResqueObjectives.IsPresent() && _points.empty()) {
            Logger().Warning("[NpcsGenerator]: No spawn points, so no settler to rescue is placed");
        } else if (level) {
            for (const Shared<Rescuable>& rescuable : level->ResqueObjectives) {
                // Numbers run from 1 to Amount for each objective: an Amount of 2 gives ids ending
                // in -1 and -2, and 0 gives none.
                for (int index = 1; index <= rescuable->Amount; ++index) Generate(rescuable->Type, index);
            }
        }
    }
    // Runs last, so that the generated records have been dispatched before the base class starts
    // its own work.
    NpcsBehaviour::OnInitialized();
}

void NpcsGeneratorBehaviour::Generate(NpcType type, int index) {
    const Shared<World> world = State();
    const std::string id = GeneratedNpcId(type, world->Expedition->Locality, world->Expedition->Level, index);

    std::vector<std::size_t> occupied;
    for (const Ref<SceneObject>& used : _occupied) {
        // PickSpawnPoint works on indices, so the used objects are turned back into their
        // positions in _points. Each of them was taken from that list, so the search finds it.
        occupied.push_back(static_cast<std::size_t>(std::ranges::find(_points, used) - _points.begin()));
    }
    Random random;
    const std::optional<std::size_t> picked = PickSpawnPoint(_points.size(), occupied, random);
    if (!picked) return;
    const Ref<SceneObject> point = _points[*picked];
    _occupied.push_back(point);

    const Ref<CageBlockerBehaviour> cage = point->GetComponent<CageBlockerBehaviour>();
    // A cage may name its own place for the settler; without one, the spawn point itself gives
    // position and rotation.
    const Ref<SceneObject> stand = cage && cage->NpcPoint() ? cage->NpcPoint() : point;
    const Ref<NpcBehaviour> npc = _template.Instantiate<NpcBehaviour>(NpcParent());
    npc->Owner().SetPosition(stand->Position());
    npc->Owner().SetRotation(stand->Rotation());

    // The record goes out before Initialize hands the object the id that refers to it. Its pose
    // comes from the same stand as the object's, so that the two agree.
    Dispatch(NpcAdded{Share(Npc{.Id = id,
                                .Type = type,
                                .State = _state,
                                .Locality = world->Locality,
                                .CurrentLocationId = "",
                                .NextLocationId = "",
                                .Position = AsPoint3(stand->Position()),
                                .Rotation = AsQuat(stand->Rotation())})});
    npc->Initialize(type, id);
    // The cage learns its prisoner last, when both the record and the object carry the id.
    if (cage) cage->SetLockedNpc(id);
}

}  // namespace Borea
