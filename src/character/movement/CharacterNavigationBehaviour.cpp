#include "character/movement/CharacterNavigationBehaviour.h"

#include <array>
#include <optional>
#include <set>

#include "base/Sequences.h"
#include "character/CharacterRules.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "model/params/ParamsWrapper.h"
#include "model/quests/JournalQuery.h"
#include "model/world/World.h"
#include "objects/sinks/SinkBehaviour.h"
#include "objects/sinks/SinkColliderBehaviour.h"
#include "presentation/render/IRenderService.h"
#include "presentation/render/QuestFocus.h"

namespace Borea {
namespace {

constexpr int PathSegments = 50;
constexpr float PathHeight = 0.55f;
/// Nearer than this to its destination the path is hidden.
constexpr float MinSqrDistance = 4;
/// How far the drawn way keeps off a trigger's ground, for the character's width and the spline's swing.
constexpr float TriggerMargin = 0.9f;

bool Inside(const Bounds& area, Vector3 point) {
    return point.X > area.Min.X && point.X < area.Max.X && point.Z > area.Min.Z && point.Z < area.Max.Z;
}

/// Whether the segment passes over the area on the ground.
bool Crosses(const Bounds& area, Vector3 from, Vector3 to) {
    constexpr int Samples = 64;
    for (int i = 0; i <= Samples; ++i) {
        if (Inside(area, from + (to - from) * (static_cast<float>(i) / Samples))) return true;
    }
    return false;
}

/// The way round the area from `from` to `to` along its corners, one way about or the other, or none when neither
/// keeps to the mesh.
std::optional<std::vector<Vector3>> Detour(const Bounds& area, Vector3 from, Vector3 to, float margin) {
    const float y = (from.Y + to.Y) / 2;
    const std::array<Vector3, 4> ring{
        Vector3{area.Min.X - margin, y, area.Min.Z - margin}, Vector3{area.Max.X + margin, y, area.Min.Z - margin},
        Vector3{area.Max.X + margin, y, area.Max.Z + margin}, Vector3{area.Min.X - margin, y, area.Max.Z + margin}};
    const auto nearest = [&](Vector3 point) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < ring.size(); ++i) {
            if (Distance(ring[i], point) < Distance(ring[best], point)) best = i;
        }
        return best;
    };
    std::optional<std::vector<Vector3>> shortest;
    float shortestLength = 0;
    for (const std::size_t step : {std::size_t{1}, std::size_t{3}}) {
        std::vector<Vector3> way;
        for (std::size_t i = nearest(from);; i = (i + step) % ring.size()) {
            const auto onMesh = NavMesh::SamplePosition(ring[i], margin / 2);
            if (!onMesh) break;
            way.push_back(*onMesh);
            if (i == nearest(to)) break;
        }
        if (way.empty() || Distance(way.back(), ring[nearest(to)]) > margin) continue;
        std::vector<Vector3> whole{from};
        whole.insert(whole.end(), way.begin(), way.end());
        whole.push_back(to);
        float length = 0;
        bool clear = true;
        for (std::size_t i = 1; i < whole.size(); ++i) {
            length += Distance(whole[i - 1], whole[i]);
            clear = clear && !Crosses(area, whole[i - 1], whole[i]);
        }
        if (clear && (!shortest || length < shortestLength)) {
            shortest = way;
            shortestLength = length;
        }
    }
    return shortest;
}

/// The sinks that are the destination's own, which the way may lead onto: the sink itself, or of a building, the sinks
/// that feed it, the plot that raises it and the stack that lights it.
std::set<std::string> OwnSinks(const IRenderObject& destination, const World& world, const ParamsWrapper* params) {
    const std::string id = destination.Id();
    if (destination.ObjectType() == ObjectType::Sink) return {id};
    if (destination.ObjectType() != ObjectType::Building) return {};
    std::set<std::string> own;
    for (const Shared<Sink>& sink : world.Sinks) {
        if (sink->Id == id + Sink::AppendPostfix || (sink->Building && sink->Building->Id == id)) own.insert(sink->Id);
    }
    if (!params || !params->Sinks) return own;
    for (const Shared<SinkValue>& value : params->Sinks->Values) {
        const auto raises = [&](const Shared<UnlockedObject>& unlocked) {
            return unlocked->Type == ObjectType::Building && unlocked->Id == id;
        };
        if (Any(value->UnlockedObjects(), raises)) own.insert(value->Id);
    }
    return own;
}

/// The length of the way up to each point.
std::vector<float> CumulativeLengths(const std::vector<Vector3>& points) {
    std::vector<float> lengths{0};
    for (std::size_t i = 1; i < points.size(); ++i)
        lengths.push_back(lengths.back() + Distance(points[i - 1], points[i]));
    return lengths;
}

}  // namespace

std::vector<Vector3> GoRound(std::vector<Vector3> corners, const std::vector<Bounds>& areas, float margin) {
    if (corners.size() < 2) return corners;
    // Twice, since the way round one area can lead over its neighbour, and the way round that back over the first.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Bounds& area : areas) {
            if (Inside(area, corners.front()) || Inside(area, corners.back())) continue;
            for (std::size_t i = 1; i < corners.size(); ++i) {
                if (!Crosses(area, corners[i - 1], corners[i])) continue;
                const auto detour = Detour(area, corners[i - 1], corners[i], margin);
                if (!detour) continue;
                corners.insert(corners.begin() + static_cast<std::ptrdiff_t>(i), detour->begin(), detour->end());
                i += detour->size();
            }
        }
    }
    return corners;
}

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * (t * t) +
                   (3 * p1 - p0 - 3 * p2 + p3) * (t * t * t));
}

std::vector<Vector3> SmoothPath(const std::vector<Vector3>& points, int segments) {
    if (points.size() < 2) return points;
    const std::vector<float> lengths = CumulativeLengths(points);
    const int last = static_cast<int>(points.size()) - 1;

    std::vector<Vector3> smoothed;
    for (int i = 0, k = 1; i < segments; ++i) {
        const float along = lengths.back() / static_cast<float>(segments) * static_cast<float>(i);
        while (k < last && along > lengths[k]) ++k;
        smoothed.push_back(CatmullRom(points[std::max(k - 2, 0)], points[k - 1], points[k],
                                      points[std::min(k + 1, last)], InverseLerp(lengths[k - 1], lengths[k], along)));
    }
    smoothed.push_back(points.back());
    return smoothed;
}

void CharacterNavigationBehaviour::Describe(Fields& field) {
    field("pathRenderer", _pathRenderer);
    field("hasQuest", _hasQuest);
    field.Inject("_renderService", _renderService);
}

bool CharacterNavigationBehaviour::TryGetDistance(Vector3 target, NavMeshPathStatus status, float& distance) const {
    const std::vector<Vector3> corners = GetPathOnNavmesh(target, status);
    distance = corners.empty() ? Distance(Owner().Position(), target) : CumulativeLengths(corners).back();
    return !corners.empty();
}

std::vector<Vector3> CharacterNavigationBehaviour::GetPathOnNavmesh(Vector3 target, NavMeshPathStatus status) const {
    const auto edge = NavMesh::FindClosestEdge(target);
    if (!edge) return {};
    NavMeshPath path = NavMesh::CalculatePath(Owner().Position(), *edge);
    if (path.Status > status) return {};
    return std::move(path.Corners);
}

std::vector<Vector3> CharacterNavigationBehaviour::GetNearestPath(Vector3 target) const {
    const auto nearest = NavMesh::SamplePosition(target, 1);
    if (!nearest) return {};
    return NavMesh::CalculatePath(Owner().Position(), *nearest).Corners;
}

// The path is switched by the roped settlers and the quest flag. The destination is looked for again whenever what
// the path leads to changes (the settler delivered, the next quest, the next of a quest's settlers), or a path that is
// always on would keep leading to the first quest's focus.
void CharacterNavigationBehaviour::OnInitialized() {
    Observe([this](const World& world) {
        _hasRoped = Any(world.Npc, Where(&Npc::State, NpcState::Roped));
        const bool leadsToQuest = _hasQuest && !_hasRoped;
        const Shared<QuestValue> quest =
            leadsToQuest ? JournalQuery(world.Journal, CharacterRules::ParamsOf(*this)).Quest() : nullptr;
        return Guide{.WithPath = _hasRoped || _hasQuest,
                     .HasRoped = _hasRoped,
                     .Quest = quest ? QuestObjectTarget(*quest, world) : FocusTarget{}};
    }).Subscribe(this, &CharacterNavigationBehaviour::OnPathEnabledChanged);
    // A sink that opens while the path is on (a plot shovelled out, a factory's input once it is built) is gone round
    // from the next frame, when its trigger is there.
    Observe([](const World& world) {
        return Map(Filter(world.Sinks, [](const Shared<Sink>& sink) { return sink->Unlocked && !sink->Completed; }),
                   &Sink::Id);
    }).Subscribe(this, [this] { _sinksChanged = true; });
}

// Where nothing is found to lead to (no quest, or its focus is in another place), no path is drawn.
Task<> CharacterNavigationBehaviour::OnPathEnabledChanged(Guide guide) {
    const CancellationToken token = _guiding.Restart();
    _destination = nullptr;
    _pathRenderer->SetPoints({});
    _pathRenderer->Owner().SetActive(guide.WithPath);
    if (!guide.WithPath) co_return;
    _sinksChanged = true;

    while (true) {
        // A destination that goes (the tree that was felled) gives way to the next one of its kind.
        if (!_destination) {
            _destination = co_await FindDestinationAsync(guide.Quest);
            token.ThrowIfCancellationRequested();
            if (!_destination || !_destination->Parent()) co_return _pathRenderer->SetPoints({});
            _sinksChanged = true;
        }
        if (std::exchange(_sinksChanged, false)) {
            // Hidden stands are among them, since they may show while the path is on.
            _triggers = Scenes::FindComponents<SinkColliderBehaviour>(Inactive::Include);
            _ownSinks = OwnSinks(*_destination, *State(), CharacterRules::ParamsOf(*this).Get());
        }
        RenderPath();
        co_await NextFrame(token);
    }
}

std::vector<Bounds> CharacterNavigationBehaviour::AvoidedAreas() const {
    std::vector<Bounds> areas;
    for (const Ref<SinkColliderBehaviour>& trigger : _triggers) {
        if (!trigger || (trigger->Sink() && _ownSinks.contains(trigger->Sink()->Id()))) continue;
        if (const auto area = trigger->Area()) areas.push_back(*area);
    }
    return areas;
}

Task<Ref<IRenderObject>> CharacterNavigationBehaviour::FindDestinationAsync(FocusTarget quest) const {
    if (_hasRoped) {
        const auto bonfire = FirstOrDefault(State()->Buildings, Where(&Building::Type, BuildingType::Bonfire));
        return _renderService->FindAsync(bonfire ? bonfire->Id : "", ObjectType::Building);
    }
    // A quest about nothing in the world has no way to it, and a look-up of no kind is an error.
    if (quest.Type == ObjectType::None) return NoDestinationAsync();
    return _renderService->FindAsync(quest.Id, quest.Type);
}

Task<Ref<IRenderObject>> CharacterNavigationBehaviour::NoDestinationAsync() {
    co_return nullptr;
}

void CharacterNavigationBehaviour::RenderPath() {
    if (const Ref<SceneObject> parent = _destination ? _destination->Parent() : nullptr) {
        _targetPosition = parent->Position();
    }
    const Vector3 way = _targetPosition - Owner().Position().WithY(PathHeight);
    if (way.SqrMagnitude() < MinSqrDistance) return _pathRenderer->SetPoints({});

    const std::vector<Vector3> corners =
        GoRound(GetNearestPath(_targetPosition - way.Normalized()), AvoidedAreas(), TriggerMargin);
    if (corners.empty()) return;
    _pathRenderer->SetPoints(
        Map(SmoothPath(corners, PathSegments), [](Vector3 point) { return point.WithY(PathHeight); }));
}

}  // namespace Borea
