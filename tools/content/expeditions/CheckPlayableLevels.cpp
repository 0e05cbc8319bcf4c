// Whether the player can reach everything that an expedition level asks for. An expedition has no way out before its
// objectives are met, so an objective that cannot be reached keeps the player there for good.
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "app/GameComponents.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/RecordJson.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/core/BuildingNpcPositionBehaviour.h"
#include "character/pickups/CollectableBehaviour.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/geometry/CollisionShape.h"
#include "engine/platform/Files.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "engine/scene/templates/Template.h"
#include "engine/scene/templates/TemplateLibrary.h"
#include "expeditions/enemies/EnemyAreaBehaviour.h"
#include "expeditions/enemies/EnemyRules.h"
#include "model/collectables/CollectableType.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "objects/blockers/BlockerBehaviour.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "objects/offers/RewardedOfferBehaviour.h"
#include "objects/triggers/LadderBehaviour.h"
#include "objects/triggers/LadderTriggerBehaviour.h"
#include "scene/core/WorldBehaviour.h"
#include "settlers/NpcBehaviour.h"
#include "settlers/NpcsGeneratorBehaviour.h"
#include "settlers/rescue/CageBlockerBehaviour.h"
#include "world/loading/IWorldLoader.h"
#include "world/markers/MarkerBehaviour.h"

namespace Tools {
namespace {

using namespace Borea;
using namespace Engine;

/// How far from a target the mesh may end: the character hits, takes and delivers from about this far.
constexpr float ReachDistance = 2;
/// The character's body, which sets a trigger off as soon as it touches it.
constexpr float BodyRadius = 0.42f;
/// Every player owns the first pickaxe before the dog sled can run.
constexpr int OwnedPickaxeLevel = 1;
/// The game's own navigation box, unless the core scene sets one for the locality.
const Vector3 DefaultSurfaceSize{120, 16, 120};

// Tells an engine component from a game one by the mangled name of its dynamic type. Under the
// Itanium ABI, which GCC and Clang follow, a class nested in namespace Engine starts with N, the
// length 6 and the name. With another ABI's names nothing would match, and Strip would destroy the
// colliders and obstacles too.
bool BelongsToEngine(const Component& component) {
    constexpr std::string_view MangledNamespace = "N6Engine";
    return std::string_view(typeid(component).name()).starts_with(MangledNamespace);
}

// The path takes its folder from the locality's own name, or from the shared Localities folder if
// the locality has content of its own. CheckPlayableLevels catches Base::Error around this call
// and passes over the level.
std::string WorldPathOf(const ExpeditionLevel& level) {
    const std::string id = ResourceIdOf(level.Locality, level.Version());
    return Format("Worlds-Stripped/{0}/{1}", HasOwnContent(level.Locality) ? "Localities" : NameOf(level.Locality), id);
}

// Rounds to whole units and leaves the height out, since an author looks for the place on the
// ground plan: (12.6, 3, -4.4) is written as (13, -4).
std::string At(Vector3 point) {
    return Format("({0}, {1})", std::lround(point.X), std::lround(point.Z));
}

/// The navigation box that the core scene gives a locality: its own row, or the surface's default.
std::pair<Vector3, Vector3> SurfaceBoxOf(const Project& project, LocalityType locality) {
    const std::filesystem::path file = project.Assets / "templates/Scenes/Core.json";
    // The fallback for a missing scene file or a locality without a row: a box of the default size
    // centred on the origin.
    std::pair<Vector3, Vector3> box{Vector3::Zero, DefaultSurfaceSize};
    if (!std::filesystem::exists(file)) return box;
    const Base::Json scene = Base::ParseJson(Files::Read(file), Base::JsonComments::Allowed);
    const auto vector = [](const Base::Json& numbers) {
        return Vector3{numbers[0].get<float>(), numbers[1].get<float>(), numbers[2].get<float>()};
    };
    for (const Base::Json& child : scene.value("children", Base::Json::array())) {
        if (child.contains("NavMeshSurface") && child["NavMeshSurface"].contains("size")) {
            // A surface in the scene replaces the size alone; the centre stays at zero. If several
            // children set a size, the last one wins.
            box.second = vector(child["NavMeshSurface"]["size"]);
        }
    }
    for (const Base::Json& child : scene.value("children", Base::Json::array())) {
        if (!child.contains("CoreBehaviour")) continue;
        for (const Base::Json& row : child["CoreBehaviour"].value("surfaceData", Base::Json::array())) {
            // A row for the locality outranks the surface's size and ends the search. It has to
            // hold both center and size as arrays of three numbers, because neither is read with a
            // fallback.
            if (row.value("locality", "") == NameOf(locality)) return {vector(row["center"]), vector(row["size"])};
        }
    }
    return box;
}

/// Something an objective needs the player to get to.
struct Target {
    Ref<SceneObject> Object;
    Vector3 Point;
    // Measured from the point to the end of the walk. AreaTarget widens it for a large box, and
    // CheckBlockers sets it to 0 for a blocker that stayed closed.
    float Within = ReachDistance;
    /// Reached once the character's body touches it, wherever its object's own centre lies.
    Ref<Collider> Trigger = nullptr;
};

/// One way up or down a ladder: stepping into the ring at one end puts the character at the other.
struct Climb {
    // The object that carries the trigger at this end. OpenWhatCanBeOpened looks for the trigger
    // collider again through TriggerTarget, because the ladder's behaviours are gone by then.
    Ref<SceneObject> Entry;
    Ref<SceneObject> Exit;
    /// The blocker whose repair puts the ladder up, if it has to be repaired.
    const SceneObject* Blocker = nullptr;
    // Set once and not taken back, so that the exit joins the standing points a single time and
    // the search in OpenWhatCanBeOpened comes to an end.
    bool Climbed = false;
};

// Filled in stages: SurveyBlockers sets the object, the type and the finds, BuildMesh adds the
// sink points, and Open sets the flag. The checks of the levels come last and read the result.
struct Blocker {
    Ref<SceneObject> Object;
    std::string Type;
    std::vector<Vector3> SinkPoints;
    /// What can only be found in the locality, such as a key, and must be reached before the blocker opens.
    std::vector<CollectableType> Finds;
    bool Open = false;
};

// One place and what it gives. An enemy area appears once for each kind of enemy found in its
// entries, so the same object can stand in several providers.
struct Provider {
    Target Where;
    List<Collectable> Gives;
};

/// One expedition world, built as the game builds it, with what its objectives can point at.
class Locality {
public:
    // The order of the steps matters. Survey reads the game components that Strip then destroys,
    // BuildMesh bakes what is left, and OpenWhatCanBeOpened walks on that mesh. One instance
    // serves all levels of the same world, so the later checks must leave the blockers and
    // standing points as they find them.
    Locality(Check& check, const ParamsWrapper& params, const std::string& path, LocalityType locality)
        : _check(check),
          _params(params),
          _app(std::make_shared<FolderAssets>(check.Project().Assets)),
          _file("content/" + TemplateLibrary::FileOf(path)) {
        RegisterGameComponents(_app.Instance<ComponentRegistry>());
        // Stays inactive until BuildMesh, so that no game component wakes before Strip has removed
        // it.
        _top = Template::Load(path).InstantiateInactive();
        Survey();
        Strip();
        BuildMesh(locality);
        OpenWhatCanBeOpened();
    }

    const std::string& File() const { return _file; }

    /// Adds a problem for everything that this level needs and the player cannot get to.
    void CheckLevel(const std::string& row, const ExpeditionLevel& level) {
        const std::string name = Format("{0} (level {1} of {2})", row, level.Level, NameOf(level.Locality));
        // Without a start there is nowhere to walk from, and each objective would be reported as
        // unreachable. The early return also keeps Unreachable from reading the position of a
        // missing marker.
        if (!_start) {
            _check.Add(_file, _top->Path(), name + " starts here, but no marker of type Character says where");
            return;
        }
        CheckDestroys(name, level);
        CheckCollects(name, level);
        CheckSlays(name, level);
        CheckRescues(name, level);
        CheckBlockers(name, level);
        CheckStands(name, level);
    }

private:
    // Looking at the world before its game components go.

    void Survey() {
        for (const auto& marker : _top->GetComponentsInChildren<MarkerBehaviour>(Inactive::Include)) {
            // The first Character marker in the order of the children is the start; later ones are
            // ignored.
            if (marker->MarkerType() == MarkerType::Character && !_start) _start = &marker->Owner();
            if (marker->MarkerType() == MarkerType::Source) {
                // The 1 merely goes with the kind: ReachableYield does not read the amount of a
                // place that is not a hurdle.
                _providers.push_back({{&marker->Owner(), {}}, {Collectable::Of(marker->CollectableType(), 1)}});
            }
        }
        const HurdlesWrapper& hurdles = OrBlank(_params.Hurdles);
        for (const auto& hurdle : _top->GetComponentsInChildren<HurdlePlaceholder>(Inactive::Include)) {
            // Recorded even if the parameters do not know the type. Such a hurdle gives nothing,
            // and CheckTools reports the type once a level asks to destroy it.
            _hurdles.push_back({hurdle->Type(), {&hurdle->Owner(), {}}});
            const auto value =
                FirstOrDefault(hurdles.Values, [&](const auto& entry) { return entry->Type() == hurdle->Type(); });
            if (value) _providers.push_back({{&hurdle->Owner(), {}}, value->Collectables()});
        }
        for (const auto& drop : _top->GetComponentsInChildren<CollectableBehaviour>(Inactive::Include)) {
            _providers.push_back({{&drop->Owner(), {}}, {Collectable::Of(drop->Type(), 1)}});
        }
        SurveyWolves();
        SurveyBlockers();
        SurveyLadders();
        SurveySettlers();
        SurveyStands(_top->GetComponent<WorldBehaviour>());
    }

    // Several entries may share an area's id, and each known enemy kind in each of them becomes a
    // provider. The level of an entry plays no part here, because the survey runs once for all
    // levels of the world; CheckSlays is where the level counts.
    void SurveyWolves() {
        const EnemiesWrapper& enemies = OrBlank(_params.Enemies);
        for (const auto& area : _top->GetComponentsInChildren<EnemyAreaBehaviour>(Inactive::Include)) {
            _areas.push_back({area->Id(), {&area->Owner(), {}}});
            for (const Shared<EnemyAreaEntry>& entry : enemies.Areas) {
                if (entry->Id != area->Id()) continue;
                for (const std::string& id : entry->EnemyIds()) {
                    const auto kind = FirstOrDefault(enemies.Entries, Where(&EnemyEntry::Id, id));
                    if (kind) _providers.push_back({{&area->Owner(), {}}, kind->Rewards});
                }
            }
        }
    }

    void SurveyBlockers() {
        const List<BlockerValue> values = _params.Sinks ? _params.Sinks->Blockers : nullptr;
        for (const auto& blocker : _top->GetComponentsInChildren<BlockerBehaviour>(Inactive::Include)) {
            Blocker found{&blocker->Owner(), blocker->Type()};
            for (const Ref<SceneObject>& point : blocker->SinkPoints()) {
                // Kept as objects, because the behaviour that lists them is destroyed in Strip.
                // BuildMesh turns them into positions once the world is active.
                if (point) _sinkPointObjects[found.Object.Get()].push_back(point);
            }
            const auto value = FirstOrDefault(values, Where(&BlockerValue::Type, blocker->Type()));
            if (value) {
                for (const Shared<Collectable>& required : value->Required) {
                    // Keeps the kind and drops the amount. CanOpen asks whether the kind can be
                    // found at all, while CheckFinds adds up how many are needed. A blocker whose
                    // type has no entry gets no finds and depends on its delivery point alone.
                    if (required && IsOnlyFind(required->Type)) found.Finds.push_back(required->Type);
                }
            }
            _blockers.push_back(std::move(found));
        }
    }

    void SurveyLadders() {
        for (const auto& ladder : _top->GetComponentsInChildren<LadderBehaviour>(Inactive::Include)) {
            const Ref<LadderTriggerBehaviour>& foot = ladder->ToUpTrigger();
            const Ref<LadderTriggerBehaviour>& top = ladder->ToDownTrigger();
            // A ladder needs both ends, since each direction enters at one trigger and leaves at
            // the other.
            if (!foot || !top) continue;
            const SceneObject* blocker = nullptr;
            // Climbs from the ladder itself towards the root and stops at the nearest object with
            // a blocker. This has to happen before Strip, which removes the behaviour it looks
            // for.
            for (Ref<SceneObject> at = &ladder->Owner(); at && !blocker; at = at->Parent()) {
                if (at->GetComponent<BlockerBehaviour>()) blocker = at.Get();
            }
            // Where the character stands after a climb: the trigger's target if it has one, or
            // else the trigger's own object.
            const auto standing = [](const Ref<LadderTriggerBehaviour>& end) {
                return end->Target() ? end->Target() : Ref<SceneObject>(&end->Owner());
            };
            // Both directions are recorded, because the character may get to the top some other
            // way and find that the ladder is the way down to the next place.
            _climbs.push_back({&foot->Owner(), standing(top), blocker});
            _climbs.push_back({&top->Owner(), standing(foot), blocker});
        }
    }

    /// The world's advert stands, kept as objects: their behaviours go with the rest of the game's components.
    void SurveyStands(const Ref<WorldBehaviour>& world) {
        if (!world) return;
        for (const Ref<RewardedOfferBehaviour>& stand : world->RewardedOffers) {
            // An empty entry is kept as null, so that the index of a stand still matches the index
            // of the level's rewarded offer in CheckStands.
            _stands.push_back(stand ? Ref<SceneObject>(&stand->Owner()) : nullptr);
        }
    }

    void SurveySettlers() {
        for (const auto& generator : _top->GetComponentsInChildren<NpcsGeneratorBehaviour>(Inactive::Include)) {
            // One generator with locked settlers is enough to set this for the whole world.
            // CheckRescues then asks for open cages and keys instead of a fire.
            _lockedSettlers = _lockedSettlers || generator->GeneratedState() == NpcState::Locked;
            for (const Ref<SceneObject>& point : generator->Points()) {
                if (!point) continue;
                const auto cage = point->GetComponent<CageBlockerBehaviour>();
                // A caged settler stands at the cage's own point if it names one; otherwise the
                // generator's point is used.
                _spawns.push_back({cage && cage->NpcPoint() ? cage->NpcPoint() : point, {}});
            }
        }
        for (const auto& collider : _top->GetComponentsInChildren<Collider>(Inactive::Include)) {
            if (collider->IsTrigger() && collider->Owner().Tag() == NpcBehaviour::NpcFireTag) {
                _fires.push_back(TriggerTarget(collider));
            }
        }
        for (const auto& building : _top->GetComponentsInChildren<BuildingBehaviour>(Inactive::Include)) {
            _buildings.push_back(&building->Owner());
            // Runs in step with _buildings: both lists get one entry for each building, and
            // BuildMesh reads them by the same index.
            _bridges.push_back(building->Type() == BuildingType::Bridge);
            if (building->Id() != "escape") continue;
            for (const auto& place :
                 building->Owner().GetComponentsInChildren<BuildingNpcPositionBehaviour>(Inactive::Include)) {
                // Each place in the escape building is a possible goal, and CheckRescues is
                // content if a settler can walk to one of them. A world without such a building
                // leaves the list empty, and the walk is not checked.
                _escapes.push_back({&place->Owner(), {}});
            }
        }
    }

    // The mesh, as the game builds it on arrival.

    /// Leaves only the engine's parts: the game's own components cannot wake without the game's services.
    void Strip() {
        // Inactive objects are included, since the whole world is still inactive here and parts of
        // it may be switched off by themselves.
        for (const auto& component : _top->GetComponentsInChildren<Component>(Inactive::Include)) {
            if (!BelongsToEngine(*component)) component->DestroyComponent();
        }
        // A hurdle can be cleared, so it stands in nobody's way for good.
        for (const auto& obstacle : _top->GetComponentsInChildren<NavMeshObstacle>(Inactive::Include)) {
            if (IsUnderHurdle(obstacle->Owner())) obstacle->SetEnabled(false);
        }
        _app.Step(0);
    }

    // Compares identity: the object that carries the hurdle matches, its children and parents do
    // not. ReachableYield uses the same test to tell a hurdle from the other providers.
    bool IsUnderHurdle(const SceneObject& object) const {
        return Any(_hurdles, [&](const auto& hurdle) { return hurdle.second.Object.Get() == &object; });
    }

    void BuildMesh(LocalityType locality) {
        // Wakes the engine's colliders and obstacles before the surface is built. Strip must have
        // run by now, or the game's components would wake as well.
        _top->SetActive(true);
        const auto [center, size] = SurfaceBoxOf(_check.Project(), locality);
        const Ref<SceneObject> navigation = SceneObject::Create("Navigation");
        const Ref<NavMeshSurface> surface = navigation->AddComponent<NavMeshSurface>();
        surface->SetCenter(center);
        surface->SetSize(size);
        // Buildings other than bridges carve the mesh instead of being built into it.
        for (std::size_t i = 0; i < _buildings.size(); ++i) {
            if (!_bridges[i] && _buildings[i]) _buildings[i]->SetActive(false);
        }
        surface->Build();
        // Switched on again before the step below, so that their obstacles are back when the start
        // is sampled and the first walks are tried.
        for (std::size_t i = 0; i < _buildings.size(); ++i) {
            if (!_bridges[i] && _buildings[i]) _buildings[i]->SetActive(true);
        }
        _app.Step();
        // Empty if there is no start marker or no mesh within 2 units of it. Then _froms stays
        // empty as well, and no walk of the player reaches anything.
        _from = _start ? NavMesh::SamplePosition(_start->Position(), ReachDistance) : std::nullopt;
        for (Blocker& blocker : _blockers) {
            for (const Ref<SceneObject>& point : _sinkPointObjects[blocker.Object.Get()]) {
                // Read after the world was activated and stepped. The points lie in the map under
                // their blocker's object, and a blocker without any gets an empty list here.
                blocker.SinkPoints.push_back(point->Position());
            }
        }
    }

    /// Opens, one after another, every blocker whose delivery point and keys can be reached, and climbs every
    /// ladder that stands and can be got to, until nothing more opens.
    void OpenWhatCanBeOpened() {
        if (_from) _froms.push_back(*_from);
        // Repeats because one opening can make another possible. Say a blocker's delivery point
        // lies at the top of a free ladder: the first pass climbs the ladder and the standing
        // points grow from 1 to 2, the second pass opens the blocker, and a third finds nothing
        // new and ends. It must end, as each blocker opens once and each ladder is climbed once.
        for (bool changed = true; changed;) {
            const std::size_t standings = _froms.size();
            bool opened = false;
            for (Blocker& blocker : _blockers) {
                if (blocker.Open || !CanOpen(blocker)) continue;
                Open(blocker);
                opened = true;
            }
            // One step serves all the blockers opened in this pass, and it comes before the
            // ladders so that they are tried with those obstacles out of the way.
            if (opened) _app.Step();
            for (Climb& climb : _climbs) {
                if (climb.Climbed || !Stands(climb) || !Reaches(TriggerTarget(climb.Entry))) continue;
                climb.Climbed = true;
                const std::optional<Vector3> off = NavMesh::SamplePosition(climb.Exit->Position(), ReachDistance);
                // An exit with no mesh within 2 units gives no place to stand. The climb still
                // counts as done, but it adds nothing and does not cause another pass.
                if (off) _froms.push_back(*off);
            }
            changed = opened || _froms.size() > standings;
        }
    }

    /// A ladder that is part of a blocker stands once the blocker is repaired.
    bool Stands(const Climb& climb) const {
        // Matches by object and reads the blocker's current state, so a ladder that fails here is
        // tried again in a later pass. One without a blocker stands from the start.
        return !climb.Blocker || Any(_blockers, [&](const Blocker& blocker) {
            return blocker.Object.Get() == climb.Blocker && blocker.Open;
        });
    }

    // One reachable delivery point is enough, but all the finds must be within reach. A blocker
    // without delivery points stays closed, while one without finds needs the delivery point
    // alone.
    bool CanOpen(const Blocker& blocker) {
        const bool delivered = Any(blocker.SinkPoints, [&](Vector3 point) { return Reaches(point, ReachDistance); });
        return delivered && All(blocker.Finds, [&](CollectableType find) { return FindsReachably(find); });
    }

    // Switches off each obstacle on the blocker and below it. The caller has to step the
    // application afterwards, and the surface is not built anew.
    void Open(Blocker& blocker) {
        blocker.Open = true;
        for (const auto& obstacle : blocker.Object->GetComponentsInChildren<NavMeshObstacle>(Inactive::Include)) {
            obstacle->SetEnabled(false);
        }
    }

    // Questions.

    Vector3 PointOf(const Target& target) const {
        // A trigger outranks the object, and the object outranks the plain point, so Point counts
        // for a target without an object. Unreachable writes the same position into its message.
        if (target.Trigger) return ShapeMath::BoundsOf(target.Trigger->Shape()).Center();
        return target.Object ? target.Object->Position() : target.Point;
    }

    /// What the character must touch to reach the object: the trigger collider on it, or else the first one below it.
    static Target TriggerTarget(const Ref<SceneObject>& object) {
        Ref<Collider> trigger = nullptr;
        for (const auto& collider : object->GetComponentsInChildren<Collider>(Inactive::Include)) {
            if (!collider->IsTrigger()) continue;
            // Takes the first trigger found and lets one on the object itself replace it; after
            // that the search can stop. With no trigger at all the target keeps a null one, and
            // Reaches falls back to the distance from the object.
            if (!trigger || &collider->Owner() == object.Get()) trigger = collider;
            if (&collider->Owner() == object.Get()) break;
        }
        return {object, {}, ReachDistance, trigger};
    }

    static Target TriggerTarget(const Ref<Collider>& trigger) {
        return {&trigger->Owner(), {}, ReachDistance, trigger};
    }

    /// Whether a walk towards the point, from wherever the character can stand, ends near enough to it. The walk
    /// ends as near as the mesh lets the character get: the point itself may lie off the mesh, in a fire's stones or
    /// under a stand's counter.
    template <class Near>
    bool Walks(Vector3 point, float within, std::optional<Vector3> from, Near isNear) const {
        // Finds the nearest mesh to aim at. If there is none within the given distance, the walk
        // could not end near enough either, so no path is calculated.
        const std::optional<Vector3> toward = NavMesh::SamplePosition(point, within);
        if (!toward) return false;
        const auto walksFrom = [&](Vector3 start) {
            const NavMeshPath path = NavMesh::CalculatePath(start, *toward);
            // Judges where the path ends and not whether it is complete, because a walk cut short
            // may still stop close enough. An empty path means that there is no walk at all.
            return !path.Corners.empty() && isNear(path.Corners.back());
        };
        // Without a starting point of its own the walk is the player's, and one standing point
        // that works is enough. CheckRescues passes a starting point for a settler, who walks from
        // the spawn point and gets no help from ladders.
        if (!from) return Any(_froms, walksFrom);
        const std::optional<Vector3> start = NavMesh::SamplePosition(*from, ReachDistance);
        return start && walksFrom(*start);
    }

    bool Reaches(Vector3 point, float within, std::optional<Vector3> from = std::nullopt) const {
        // The walk's end is measured against the point itself and not against the mesh position
        // sampled for it. With a reach of 2, an end 1.5 away passes and one 2.5 away fails.
        return Walks(point, within, from, [&](Vector3 end) { return Distance(end, point) <= within; });
    }

    bool Reaches(const Target& target) const {
        if (!target.Trigger) return Reaches(PointOf(target), target.Within);
        const CollisionShape shape = target.Trigger->Shape();
        const Bounds bounds = ShapeMath::BoundsOf(shape);
        // The search for mesh has to cover the whole shape from its centre and the body beside it.
        // Extents of 1.5, 1 and 0.5 give 1.5 + 0.42 = 1.92.
        const float extent = std::max({bounds.Extents().X, bounds.Extents().Y, bounds.Extents().Z});
        // The wide search merely finds a place to walk to. What decides is the gap between the
        // walk's end and the closest point of the shape: 0.4 touches, 0.5 does not.
        return Walks(bounds.Center(), extent + BodyRadius, std::nullopt,
                     [&](Vector3 end) { return Distance(ShapeMath::ClosestPoint(shape, end), end) <= BodyRadius; });
    }

    // One reachable place that gives the kind is enough, whatever the amount. Where the amount
    // matters, as for keys, CheckFinds uses ReachableYield.
    bool FindsReachably(CollectableType type) const {
        return Any(_providers, [&](const Provider& provider) {
            const bool gives = Any(provider.Gives, [&](const auto& item) { return item && item->Type == type; });
            return gives && Reaches(AreaTarget(provider.Where));
        });
    }

    /// How many of a kind the reachable hurdles give; what wolves drop or a pile holds counts as enough.
    int ReachableYield(CollectableType type) const {
        int yield = 0;
        for (const Provider& provider : _providers) {
            if (!Reaches(AreaTarget(provider.Where))) continue;
            const bool isHurdle = IsUnderHurdle(*provider.Where.Object);
            for (const Shared<Collectable>& item : provider.Gives) {
                // A hurdle gives its set amount once, so two reachable hurdles with 1 each yield
                // 2. Other places count as a quarter of the largest int, far more than the few
                // keys a level asks for.
                if (item && item->Type == type) yield += isHurdle ? item->Amount : std::numeric_limits<int>::max() / 4;
            }
        }
        return yield;
    }

    /// Every cage of a caged settler and every blocker to open takes what can only be found here, such as a key.
    void CheckFinds(const std::string& level, const ExpeditionLevel& config, int caged) {
        // Adds up the needs by kind before comparing, because cages and blockers draw on the same
        // finds. With 3 caged settlers at 1 key each and 2 blockers at 1 key each the need is 5,
        // and hurdles that yield 4 keys lead to a problem.
        std::map<CollectableType, int> needs;
        const List<BlockerValue> values = _params.Sinks ? _params.Sinks->Blockers : nullptr;
        const auto add = [&](const std::string& type, int times) {
            const auto value = FirstOrDefault(values, Where(&BlockerValue::Type, type));
            // A type without an entry in the parameters has a null list here and adds no need.
            for (const Shared<Collectable>& required : value ? value->Required : nullptr) {
                if (required && IsOnlyFind(required->Type)) needs[required->Type] += required->Amount * times;
            }
        };
        add("cage", caged);
        for (const Shared<Blockerable>& objective : config.BlockerableObjectives) {
            // Cages come in through the number of caged settlers, so an objective of type cage
            // would count the same keys twice.
            if (objective && ToLowerAscii(objective->Type) != "cage")
                add(ToLowerAscii(objective->Type), objective->Amount);
        }
        for (const auto& [type, need] : needs) {
            const int found = ReachableYield(type);
            if (found >= need) continue;
            _check.Add(_file, _top->Path(),
                       Format("{0} needs {1} {2} for its cages and blockers, but only {3} can be found where the "
                              "player gets to: add another hurdle that gives it, or move one within reach",
                              level, need, NameOf(type), found));
        }
    }

    /// An enemy area is reached anywhere inside its box.
    Target AreaTarget(const Target& target) const {
        const auto box = target.Object ? target.Object->GetComponent<BoxCollider>() : nullptr;
        // A target without a box, or whose box has no bounds, keeps its usual reach. This lets
        // callers pass hurdles, markers and drops through here as well.
        if (!box || !box->Bounds()) return target;
        const Bounds bounds = *box->Bounds();
        const Vector3 half = (bounds.Max - bounds.Min) * 0.5f;
        // The reach becomes half the longer ground side, but not less than 2; the height is left
        // out. A box of 10 by 6 gets 5, and one of 2 by 3 gets 2.
        return {target.Object, bounds.Min + half, std::max({half.X, half.Z, ReachDistance})};
    }

    /// The closed blockers left, as the author can find them.
    std::string ClosedBlockers() const {
        std::vector<std::string> names;
        for (const Blocker& blocker : _blockers) {
            if (blocker.Open) continue;
            const std::string finds =
                blocker.Finds.empty() ? "its delivery point cannot be reached"
                                      : Format("it needs {0}, which cannot be reached before it opens",
                                               Join(blocker.Finds, " and ", [](auto type) { return NameOf(type); }));
            names.push_back(
                Format("{0} at {1} stays closed: {2}", blocker.Object->Path(), At(blocker.Object->Position()), finds));
        }
        // Starts with a space and brings its own brackets, so that Unreachable can put it straight
        // after its sentence. It is empty when all blockers are open.
        return names.empty() ? "" : " (" + Join(names, "; ") + ")";
    }

    // Needs a start marker, which CheckLevel has made sure of. The problem is placed on the
    // target's object, or on the world's top object if the target has none.
    void Unreachable(const std::string& level, const std::string& what, const Target& target) {
        const Vector3 point = PointOf(target);
        _check.Add(_file, target.Object ? target.Object->Path() : _top->Path(),
                   Format("{0} needs {1} at {2}, which cannot be reached from the Character marker at {3}: move it "
                          "or open a way to it{4}",
                          level, what, At(point), At(_start->Position()), ClosedBlockers()));
    }

    void Require(const std::string& level, const std::string& what, const Target& target) {
        if (!Reaches(target)) Unreachable(level, what, target);
    }

    /// At least `amount` of the candidates must be reachable; otherwise the unreachable ones are named.
    void RequireCount(const std::string& level, const std::string& what, const std::vector<Target>& candidates,
                      int amount) {
        if (candidates.empty()) {
            _check.Add(_file, _top->Path(), Format("{0} needs {1}, but the world has none", level, what));
            return;
        }
        std::vector<const Target*> missed;
        for (const Target& candidate : candidates) {
            if (!Reaches(candidate)) missed.push_back(&candidate);
        }
        const int reached = static_cast<int>(candidates.size() - missed.size());
        // The reachable count decides first. If 3 are needed and 2 of 5 are reached, the 3 missed
        // ones are each reported, since making any one of them reachable would do. If the world
        // holds just 2, a single problem gives the number instead, as moving them could not help.
        if (reached >= amount) return;
        if (static_cast<int>(candidates.size()) < amount) {
            _check.Add(
                _file, _top->Path(),
                Format("{0} needs {1} of {2}, but the world has only {3}", level, amount, what, candidates.size()));
            return;
        }
        for (const Target* target : missed) Unreachable(level, what, *target);
    }

    void CheckDestroys(const std::string& level, const ExpeditionLevel& config) {
        const HurdlesWrapper& hurdles = OrBlank(_params.Hurdles);
        for (const Shared<Destroyable>& destroy : config.DestroyObjectives) {
            if (!destroy) continue;
            std::vector<Target> candidates;
            for (const auto& [type, target] : _hurdles) {
                // The type must match exactly here, upper and lower case included; CheckBlockers
                // ignores case for its types.
                if (type == destroy->Type) candidates.push_back(target);
            }
            RequireCount(level, Format("a hurdle \"{0}\"", destroy->Type), candidates, destroy->Amount);
            // Runs even if the hurdles could not be reached, so that a wrong tool and a wrong
            // place are both reported in one go.
            CheckTools(level, config, hurdles, destroy->Type);
        }
    }

    /// The tools that the level asks for must break what it asks to destroy.
    void CheckTools(const std::string& level, const ExpeditionLevel& config, const HurdlesWrapper& hurdles,
                    const std::string& type) {
        const auto value = FirstOrDefault(hurdles.Values, [&](const auto& entry) { return entry->Type() == type; });
        if (!value) {
            // Filed under the configuration row and not under the world, because the mistake is in
            // what the level asks for. SetRow must therefore have been called before.
            _check.Add(_check.Load<Configuration>().FileOf(_row), _row + ".destroyObjectives",
                       Format("{0} asks to destroy \"{1}\", which is no hurdle type", level, type));
            return;
        }
        // The pickaxe starts at level 1 and any other tool at 0; the level's required items can
        // raise this but not lower it. A hurdle that takes a pickaxe of level 2 is a problem if no
        // better pickaxe is required, and the message then suggests the tool at level 2.
        int owned = value->ToolType == ToolType::Pickaxe ? OwnedPickaxeLevel : 0;
        for (const Shared<ExpeditionItem>& item : config.Required) {
            if (item && item->Tool && item->Tool->Type == value->ToolType) owned = std::max(owned, item->Tool->Level);
        }
        if (value->ToolType == ToolType::None || owned >= value->ToolLevel) return;
        _check.Add(_check.Load<Configuration>().FileOf(_row), _row + ".required",
                   Format("{0} asks to destroy \"{1}\", which takes a {2} of level {3}, but the level requires {4}: "
                          "ask for \"{5}:{3}\"",
                          level, type, ToLowerAscii(NameOf(value->ToolType)), value->ToolLevel,
                          owned ? Format("only level {0}", owned) : std::string{"none"},
                          ToLowerAscii(NameOf(value->ToolType))));
    }

    void CheckCollects(const std::string& level, const ExpeditionLevel& config) {
        for (const Shared<Collectable>& collect : config.CollectObjectives) {
            if (!collect || collect->Amount <= 0) continue;
            // One giver within reach settles the objective; the amount is not compared with what
            // the place gives.
            if (FindsReachably(collect->Type)) continue;
            std::vector<Target> givers;
            for (const Provider& provider : _providers) {
                if (Any(provider.Gives, [&](const auto& item) { return item && item->Type == collect->Type; }))
                    givers.push_back(AreaTarget(provider.Where));
            }
            const std::string what = Format("something that gives {0}", ToLowerAscii(NameOf(collect->Type)));
            if (givers.empty()) {
                _check.Add(_file, _top->Path(), Format("{0} needs {1}, but the world has none", level, what));
                continue;
            }
            // None of the givers can be reached at this point, as FindsReachably has just tried
            // them all. Naming the first gives the author one place to start from.
            Unreachable(level, what, givers.front());
        }
    }

    void CheckSlays(const std::string& level, const ExpeditionLevel& config) {
        const EnemiesWrapper& enemies = OrBlank(_params.Enemies);
        for (const Shared<Slayable>& slay : config.SlayObjectives) {
            if (!slay || slay->Amount <= 0) continue;
            std::vector<Target> areas;
            for (const auto& [id, target] : _areas) {
                // The entry depends on the level, so the same area may count for one level of the
                // world and not for another. An area without an entry is left out.
                const auto entry = EnemyRules::FindAreaEntry(enemies, id, config.Level);
                if (entry && Any(entry->EnemyIds(), [&](const std::string& enemy) {
                        return EnemyRules::TypeOf(enemies, enemy) == slay->Type;
                    })) {
                    areas.push_back(AreaTarget(target));
                }
            }
            // One reachable area with an enemy of the type is enough, whatever number the
            // objective asks for.
            RequireCount(level, Format("an area of {0} enemies", NameOf(slay->Type)), areas, 1);
        }
    }

    void CheckRescues(const std::string& level, const ExpeditionLevel& config) {
        const int settlers =
            Sum(config.ResqueObjectives, [](const auto& rescue) { return rescue ? rescue->Amount : 0; });
        if (settlers <= 0) return;
        // More settlers than spawn points is no problem in itself: 5 settlers and 3 points ask for
        // all 3 points, while 2 settlers and 3 points ask for 2. With no points the amount is 0,
        // and RequireCount reports that the world has none.
        RequireCount(level, "a spawn point for a settler to rescue", _spawns, std::min<int>(settlers, _spawns.size()));
        CheckFinds(level, config, _lockedSettlers ? settlers : 0);
        if (_lockedSettlers) {
            for (const Blocker& cage : _blockers) {
                // All cages in the world have to be open, not just as many as there are settlers
                // to rescue.
                if (cage.Type == "cage" && !cage.Open) Unreachable(level, "the cage to be opened", {cage.Object, {}});
            }
        } else {
            RequireCount(level, Format("a fire tagged \"{0}\"", NpcBehaviour::NpcFireTag), _fires, 1);
        }
        if (_escapes.empty()) return;
        for (const Target& spawn : _spawns) {
            // The settler walks alone from the spawn point, on the mesh as it is after all
            // possible blockers have opened. One reachable place in the escape building is enough.
            const bool walks = Any(_escapes, [&](const Target& escape) {
                return Reaches(PointOf(escape), ReachDistance, PointOf(spawn));
            });
            // A spawn point that the player cannot get to is passed over, since no settler is
            // rescued from there.
            if (!walks && Reaches(spawn)) {
                _check.Add(_file, spawn.Object->Path(),
                           Format("{0} rescues a settler here, who cannot walk to the building \"escape\" at {1}",
                                  level, At(PointOf(_escapes.front()))));
            }
        }
    }

    /// Each of the level's rewarded offers is claimed at the world's stand of the same place in the list.
    void CheckStands(const std::string& level, const ExpeditionLevel& config) {
        const int offers = static_cast<int>(config.RewardedOffers.Count());
        for (int i = 0; i < offers; ++i) {
            // Stops at the first gap, so that i is the number of offers that do have a stand. With
            // 3 offers and 2 stands the loop ends at i = 2, and the message says 2 of them.
            if (i >= static_cast<int>(_stands.size()) || !_stands[i]) {
                _check.Add(_file, _top->Path(),
                           Format("{0} has {1} rewarded offers, but the world's rewardedOffers names a stand for "
                                  "only {2} of them",
                                  level, offers, i));
                return;
            }
            // Asks for the stand's trigger to be touched; coming within 2 units is enough just for
            // a stand that has no trigger.
            Require(level, "its reward stand", TriggerTarget(_stands[i]));
        }
    }

    void CheckBlockers(const std::string& level, const ExpeditionLevel& config) {
        const bool rescues =
            Any(config.ResqueObjectives, [](const auto& rescue) { return rescue && rescue->Amount > 0; });
        // With settlers to rescue, CheckRescues has already counted the finds together with the
        // cages. Doing it again here would report the same shortage twice.
        if (!rescues) CheckFinds(level, config, 0);
        for (const Shared<Blockerable>& objective : config.BlockerableObjectives) {
            if (!objective || objective->Amount <= 0) continue;
            std::vector<Target> candidates;
            for (const Blocker& blocker : _blockers) {
                if (ToLowerAscii(blocker.Type) != ToLowerAscii(objective->Type)) continue;
                // A closed blocker stays among the candidates, so that RequireCount does not claim
                // that the world has too few. It is named as unreachable instead, and the message
                // adds why it stays closed.
                candidates.push_back({blocker.Object, {}, ReachDistance});
                if (!blocker.Open) candidates.back().Within = 0;  // cannot be opened, so never reached
            }
            RequireCount(level, Format("a blocker \"{0}\" that can be opened", objective->Type), candidates,
                         objective->Amount);
        }
    }

public:
    /// The configuration row being checked, for problems that lie there.
    void SetRow(std::string row) { _row = std::move(row); }

private:
    Check& _check;
    // Held by reference, like the check: both belong to the caller and must outlive the locality.
    const ParamsWrapper& _params;
    // Declared before the references to scene objects, so that it is destroyed after them.
    Application _app;
    std::string _file;
    std::string _row;
    Ref<SceneObject> _top;
    Ref<SceneObject> _start;
    // The start alone, as sampled in BuildMesh. Its one use is to seed _froms; the walks
    // themselves read that list.
    std::optional<Vector3> _from;
    /// The mesh points where the character can stand: the start, and the ends of the ladders it can climb.
    std::vector<Vector3> _froms;
    std::vector<Climb> _climbs;
    std::vector<Ref<SceneObject>> _stands;
    std::vector<std::pair<std::string, Target>> _hurdles;
    std::vector<std::pair<std::string, Target>> _areas;
    std::vector<Provider> _providers;
    std::vector<Blocker> _blockers;
    // Bridges the gap between SurveyBlockers and BuildMesh, which reads the positions from it. The
    // key is the blocker's object.
    std::map<const SceneObject*, std::vector<Ref<SceneObject>>> _sinkPointObjects;
    std::vector<Target> _spawns;
    std::vector<Target> _fires;
    std::vector<Target> _escapes;
    std::vector<Ref<SceneObject>> _buildings;
    std::vector<bool> _bridges;
    bool _lockedSettlers = false;
};

// Groups the level rows by world first and then builds each world once, because loading it, baking
// its mesh and opening its blockers does not depend on the row.
void CheckPlayableLevels(Check& check) {
    const Configuration& config = check.Load<Configuration>();
    if (!config.Document().contains("expeditions")) return;
    const auto params = FromParsedJson<ParamsWrapper>(config.Document());
    const List<ExpeditionLevel> levels = OrBlank(params->Expeditions).Levels;

    std::map<std::string, std::vector<int>> rowsByWorld;
    std::map<std::string, LocalityType> localities;
    for (int row = 0; row < levels.Count(); ++row) {
        const ExpeditionLevel& level = *levels[row];
        if (!level.VersionText || Split(*level.VersionText, ':').size() != 3) continue;  // the expeditions rule says so
        std::string path;
        try {
            path = WorldPathOf(level);
        } catch (const Base::Error&) {
            continue;
        }
        // A world whose template does not exist is skipped. If the project has no assets folder
        // set, there is nothing to look in, and the world goes on to the next step.
        if (!check.Project().Assets.empty() &&
            !std::filesystem::exists(check.Project().Assets / TemplateLibrary::FileOf(path)))
            continue;
        rowsByWorld[path].push_back(row);
        localities[path] = level.Locality;
    }
    for (const auto& [path, rows] : rowsByWorld) {
        check.Attempt("content/" + TemplateLibrary::FileOf(path), [&] {
            // Lives for this one world: the locality and its application are gone before the next
            // world is built.
            Locality world{check, *params, path, localities[path]};
            for (const int row : rows) {
                const std::string place = Format("expeditions.levels[{0}]", row);
                // Has to come before CheckLevel, because CheckTools files its problems under this
                // row and the same locality serves several rows.
                world.SetRow(place);
                world.CheckLevel(place, *levels[row]);
            }
        });
    }
}

// Registers the rule during static initialisation, under the name it is known by; the function
// itself is not called from here.
const Registered<Rule> playableLevels{{.Name = "playable-levels", .Run = CheckPlayableLevels}};

}  // namespace
}  // namespace Tools
