/*
 * Puts a view into the scene for unlocked sinks of the current locality, and hands out what a
 * completed sink unlocks. It acts when the sinks' flags change, not on deliveries. A completed
 * sink is rewarded at once and its record is removed a frame later. That removal changes the flags
 * again, and the next pass destroys the view and forgets the id.
 */
#include "objects/sinks/SinksBehaviour.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/TransformExtensions.h"
#include "model/actions/BuildingActions.h"
#include "model/actions/ObjectActions.h"
#include "model/common/RecordChanges.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/serialize/ISerializeService.h"
#include "model/world/World.h"
#include "objects/sinks/SinkBehaviour.h"
#include "world/markers/MarkerBehaviour.h"

namespace Borea {
namespace {

/// All that decides which sinks are shown or completed; deliveries leave it as it is.
std::vector<std::pair<bool, bool>> AsFlags(const List<Sink>& sinks) {
    // The list has one pair per sink, so adding or removing a sink changes it as well.
    return Map(sinks, [](const auto& sink) { return std::pair{sink->Unlocked, sink->Completed}; });
}

}  // namespace

void SinksBehaviour::Describe(Fields& field) {
    field("parent", _sinksParent);
    field("templates", _sinkTemplates);
}

void SinksBehaviour::OnInjectComplete() {
    // Whatever already stands under the parent goes before the first view is put there.
    Clear(_sinksParent);
}

void SinksBehaviour::OnInitialized() {
    Observe(&World::Sinks).Select(AsFlags).DistinctUntilChanged().Subscribe(this, &SinksBehaviour::OnSinksChanged);
}

void SinksBehaviour::OnSinksChanged() {
    // Completing a sink dispatches further actions, so the loop runs over one world held for its
    // whole length.
    const Shared<World> world = State();
    ForgetRemoved(*world);
    for (const Shared<Sink>& sink : world->Sinks) {
        if (sink->Completed) {
            // A completed sink stays in the world until its removal, and other sinks may change in
            // the meantime. The insert succeeds only the first time, so the unlocks are not handed
            // out twice.
            if (_rewarded.insert(sink->Id).second) OnSinkCompleted(sink);
        } else if (sink->Unlocked && sink->Locality == world->Locality && !_views.contains(sink->Id)) {
            Show(*sink);
        }
    }
}

// Forgetting the id in both collections lets a sink that is added again under the same id be shown
// and rewarded anew.
void SinksBehaviour::ForgetRemoved(const World& world) {
    std::erase_if(_rewarded, [&](const std::string& id) { return !world.FindSink(id); });
    std::erase_if(_views, [&](const auto& entry) {
        const auto& [id, view] = entry;
        if (world.FindSink(id)) return false;
        // The view may already have been destroyed, in which case only its entry is dropped.
        if (view) view->Destroy();
        return true;
    });
}

void SinksBehaviour::Show(const Sink& sink) {
    const auto row = _sinkTemplates.find(sink.Type);
    // No view is entered for such a sink, so the next change of flags tries it again and repeats
    // the warning.
    if (row == _sinkTemplates.end()) {
        return Logger().Warning(Format("[Core]: Sink {0} has no template for its type {1}", sink.Id, sink.Type));
    }
    const auto view =
        row->second.Instantiate<SinkBehaviour>(_sinksParent, AsVector3(sink.Position), AsQuaternion(sink.Rotation));
    view->Owner().SetName(sink.Id);
    // Entered before `Initialize`, so that a change of the sinks during that call finds the view
    // and does not make a second one.
    _views[sink.Id] = view;
    view->Initialize(AsStore(), sink.Id);
}

void SinksBehaviour::OnSinkCompleted(const Shared<Sink>& sink) {
    Logger().Info("[Core]: Sink Completed: " + Serialize().AsStringUnsafe(sink));
    // Runs on every way out of the method, so a sink with nothing to unlock is removed too. It
    // comes after the unlocks below.
    const Finally remove([&] { RemoveNextFrameAsync(sink->Id).Forget(); });

    const auto value = FirstOrDefault(Params().Current<ParamsWrapper>()->Sinks->Values, HasId(sink->Id));
    if (!value) return Logger().Warning("[Core]: Sink " + sink->Id + ", noting to unlock...");
    for (const auto& entry : value->UnlockedObjects()) {
        if (entry->Type == ObjectType::Building) UnlockBuilding(*entry);
        if (entry->Type == ObjectType::Source) UnlockSource(*entry);
    }
}

// Only an equal record is removed, so it is read when its time has come.
Task<> SinksBehaviour::RemoveNextFrameAsync(std::string id) {
    // The id was taken by value, since the caller's record may be gone after the wait. Destroying
    // this object cancels the removal.
    co_await NextFrame(DestroyToken());
    if (const auto sink = State()->FindSink(id); sink && sink->Completed) Dispatch(SinkRemoved{sink});
}

// Moves a building one step for each unlock: a broken bonfire becomes idle, and only a second
// unlock makes it active. A building that is not in the world is added at level 1 if the scene has
// a marker for it, and otherwise nothing happens.
void SinksBehaviour::UnlockBuilding(const UnlockedObject& entry) {
    if (const auto building = State()->FindBuilding(entry.Id)) {
        if (building->State == BuildingState::Broken) {
            return Dispatch(BuildingUpdated{With(building, &Building::State, BuildingState::Idle)});
        }
        if (building->State == BuildingState::Idle && building->Type == BuildingType::Bonfire) {
            return Dispatch(BuildingUpdated{With(building, &Building::State, BuildingState::Active)});
        }
    } else {
        const auto marker = FindMarker(entry.Id);
        if (!marker) return;
        Dispatch(BuildingAdded{
            Share(Building{.Id = entry.Id, .Type = marker->BuildingType(), .State = BuildingState::Idle, .Level = 1})});
    }
    // Reached by a building that was just added and by an existing one that neither step above
    // applies to. The two steps return before it and start no activity.
    DispatchNextFrame(ActivityStarted{ActivityType::Build, entry.Id});
}

// The postfix holds the amount as text. With "50", a source that has 20 left goes to 70, while a
// source not in the world yet starts with 50 at its marker. Text that is not a number changes
// nothing.
void SinksBehaviour::UnlockSource(const UnlockedObject& entry) {
    const std::optional<int> amount = TryParseInt(entry.Postfix);
    if (!amount) return Logger().Warning(Format("[Core]: Source {0} has no amount: \"{1}\"", entry.Id, entry.Postfix));

    if (const auto source = State()->FindSource(entry.Id)) {
        // Without a value there is no type to add the amount to.
        if (!source->Value) return;
        const auto value = Collectable::Of(source->Value->Type, source->Value->Amount + *amount);
        Dispatch(SourceUpdated{With(source, &Source::Value, value)});
    } else if (const auto marker = FindMarker(entry.Id)) {
        Dispatch(SourceAdded{Share(Source{.Id = entry.Id,
                                          .Locality = State()->Locality,
                                          .Unlocked = true,
                                          .Value = Collectable::Of(marker->CollectableType(), *amount),
                                          .Position = AsPoint3(marker->Owner().Position()),
                                          .Rotation = AsQuat(marker->Owner().LocalRotation()),
                                          .Building = marker->Building()})});
    }
}

// Searches the scene anew on each call. The result is empty when no marker has the id, so callers
// must test it.
Ref<MarkerBehaviour> SinksBehaviour::FindMarker(const std::string& id) {
    return FirstOrDefault(Engine::Scenes::FindComponents<MarkerBehaviour>(), Where(&MarkerBehaviour::SubjectId, id));
}

}  // namespace Borea
