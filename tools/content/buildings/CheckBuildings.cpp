// What the buildings expect of the templates and of their configuration.
#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "base/RecordJson.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "buildings/bonfire/BonfireBehaviour.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/core/BuildingNpcPositionBehaviour.h"
#include "buildings/effects/BuildingEffectsBehaviour.h"
#include "buildings/interior/BuildingInsideBehaviour.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "content/templates/Templates.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "objects/effects/BuildingItemAppearBehaviour.h"
#include "scene/core/WorldBehaviour.h"

namespace Tools {
namespace {

using namespace Borea;

/// Whether the point lies in the collider's box or sphere, as placed in the template.
bool Holds(const Collider& area, Vector3 point) {
    const SceneObject& owner = area.Owner();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&area)) {
        // The point is brought into the owner's local space, where the box lies along the axes
        // whatever the owner's rotation and scale. With a center of 1 and a size of 4 on x, local
        // points from -1 to 3 are inside, the border included.
        const Vector3 local = owner.InverseTransformPoint(point) - box->Center();
        const Vector3 half = box->Size() / 2;
        return std::abs(local.X) <= half.X && std::abs(local.Y) <= half.Y && std::abs(local.Z) <= half.Z;
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&area)) {
        const Vector3 scale = owner.WorldScale();
        // The sphere stays round under an uneven scale, with the largest axis deciding: radius 2
        // under the scale (1, -3, 2) reaches 6.
        const float radius = sphere->Radius() * std::max({std::abs(scale.X), std::abs(scale.Y), std::abs(scale.Z)});
        return Distance(owner.TransformPoint(sphere->Center()), point) <= radius;
    }
    // Other collider shapes hold no point, so CheckInterior adds nothing for an area of such a
    // shape.
    return false;
}

/// Checks the buildings of one locality's template.
class LocalityBuildingsCheck {
public:
    // Keeps references to everything but the file name, so the check, the params and the world
    // must outlive this object. CheckBuildings runs it as a temporary inside one callback.
    LocalityBuildingsCheck(Check& check, const ParamsWrapper& params, std::string file, const WorldBehaviour& world)
        : _check(check), _params(params), _file(std::move(file)), _world(world) {}

    void Run() {
        // Gathered before the checks start, because IsWorldSink and CheckInterior compare one
        // building with all the others of the world.
        _buildings = _world.Owner().GetComponentsInChildren<BuildingBehaviour>(Inactive::Include);
        for (const Ref<BuildingBehaviour>& building : _buildings) {
            // Each check has a Try of its own, so that a failed one hides neither the later checks
            // of this building nor the other buildings.
            Try(*building, [&] { CheckFoundationSink(*building); });
            Try(*building, [&] { CheckCarving(*building); });
            if (building->Inside()) Try(*building, [&] { CheckInterior(*building); });
        }
        for (const auto& bonfire : _world.Owner().GetComponentsInChildren<BonfireBehaviour>(Inactive::Include)) {
            Try(*bonfire, [&] { CheckBonfireLevels(*bonfire); });
            Try(*bonfire, [&] { CheckBonfireCurve(*bonfire); });
            Try(*bonfire, [&] { CheckFireTrigger(*bonfire); });
        }
    }

private:
    static void Require(bool holds, const std::string& otherwise) {
        if (!holds) throw ContentError(otherwise);
    }

    // Files what the check throws as an Error under the component's path. A check ends at its
    // first throw, so it adds at most one problem for each component.
    void Try(const Component& component, const std::function<void()>& checkOne) {
        try {
            checkOne();
        } catch (const Error& error) {
            _check.Add(_file, component.Owner().Path(), error.what());
        }
    }

    /// The sinks of the world; the rows that only list what shovelling out a plot unlocks are none.
    bool IsWorldSink(const SinkValue& sink) const {
        return !Any(_buildings, [&](const Ref<BuildingBehaviour>& building) { return building->Id() == sink.Id; });
    }

    /// A locked building follows the first sink whose id holds its own, to show its foundation when that is unlocked.
    void CheckFoundationSink(const BuildingBehaviour& building) {
        if (building.Type() == BuildingType::Bonfire) return;
        const std::string& id = building.Id();
        // A building without a row is read as a blank one here, so the check still goes on to look
        // at the sinks.
        const bool withoutSink = OrBlank(FirstOrDefault(_params.Buildings->Values, HasId(id))).FoundationWithoutSink;
        // The sink that lists the building among its unlocked objects. That alone does not make
        // the foundation follow it, since following goes by the sink's id; the Require below
        // demands that both lead to the same sink.
        const auto unlocking = FirstOrDefault(_params.Sinks->Values, [&](const Shared<SinkValue>& sink) {
            return Any(sink->UnlockedObjects(), HasId(id));
        });
        if (!withoutSink && !unlocking) return;  // it never shows a foundation

        // The order of the test matters: after the return above, unlocking can be null only when
        // withoutSink is set, and then Contains is not reached. The message is built even when the
        // rule holds, which is why its arguments test unlocking again.
        Require(withoutSink || Contains(unlocking->Id, id),
                Format("its foundation shows when the sink \"{0}\" is unlocked, but only a sink whose id holds \"{1}\" "
                       "is followed: name the sink after the building",
                       unlocking ? unlocking->Id : "", id));
        // Ids are matched by substring. For the building "barn", unlocked by "barn-sink", the
        // sinks "barn-sink" and "barn-append-sink" are its own, but "barn-2-sink" holds "barn" too
        // and throws. A row named exactly like a building of this world, such as "barn-2" for a
        // second barn, is no world sink and passes.
        for (const Shared<SinkValue>& sink : _params.Sinks->Values) {
            const bool isOwn = (unlocking && sink->Id == unlocking->Id) || sink->Id == id + "-append-sink";
            if (isOwn || !IsWorldSink(*sink) || !Contains(sink->Id, id)) continue;
            throw ContentError(
                Format("the sink \"{0}\" holds the id \"{1}\" too, so the foundation could follow it: "
                       "give the building an id that no other sink's contains",
                       sink->Id, id));
        }
    }

    /// Buildings are switched off while the navigation mesh is built (bridges show both looks instead).
    static void CheckCarving(const BuildingBehaviour& building) {
        if (building.Type() == BuildingType::Bridge) return;
        const auto obstacles = building.Owner().GetComponentsInChildren<NavMeshObstacle>(Inactive::Include);
        // One carving obstacle anywhere below the building is enough, also on an inactive object.
        // A building without obstacles fails like one whose obstacles do not carve.
        Require(Any(obstacles, [](const Ref<NavMeshObstacle>& obstacle) { return obstacle->Carving().Enabled; }),
                "is hidden while the navigation mesh is built, so its walls need a NavMeshObstacle that carves");
    }

    /// Entering an interior records a settler as inside it, over the building it works at.
    void CheckInterior(const BuildingBehaviour& building) {
        const Ref<Collider>& area = building.Inside()->Area();
        if (!area) return;
        // The building that owns the interior is not skipped: its own settlers' places must lie
        // outside its interior as well. The first place inside ends the check, so further ones
        // show up only after that one has moved.
        for (const Ref<BuildingBehaviour>& other : _buildings) {
            for (const Ref<BuildingNpcPositionBehaviour>& place : other->NpcPositions()) {
                Require(!Holds(*area, place->Owner().Position()),
                        Format("its interior covers the settler's place {0} of {1}: keep interiors off workplaces",
                               place->Owner().Path(), other->Id()));
            }
        }
    }

    void CheckBonfireLevels(const BonfireBehaviour& bonfire) {
        const List<BonfireLevel> levels = OrBlank(_params.Bonfire).Levels;
        if (levels.empty()) return;  // the configuration's own problem
        const int top = MaxBy(levels, &BonfireLevel::Level)->Level;
        // Level objects are indexed by level, starting at 0, so a top level of 5 needs at least 6
        // of them. Spare objects are accepted.
        Require(std::ssize(bonfire.LevelObjects()) > top,
                Format("shows level {0} with its level object {0}, but has {1}: the first is for level 0", top,
                       bonfire.LevelObjects().size()));
    }

    static void CheckBonfireCurve(const BonfireBehaviour& bonfire) {
        const AnimationCurve& curve = bonfire.AreaFxCurve();
        // The tolerance leaves room for float rounding. Only the two ends are tested, so the curve
        // may take any shape between them.
        Require(std::abs(curve.Evaluate(0)) < 0.001f && std::abs(curve.Evaluate(1) - 1) < 0.001f,
                "the areaFxCurve must go from 0 to 1, or the warmth ends at the old radius");
    }

    static void CheckFireTrigger(const BonfireBehaviour& bonfire) {
        const auto colliders = bonfire.Owner().GetComponentsInChildren<Collider>(Inactive::Include);
        const auto fires =
            CountIf(colliders, [](const Ref<Collider>& each) { return each->IsTrigger() && each->Tag() == "Fire"; });
        // Having none fails as well as having two. Inactive triggers count too, so a second one
        // that is merely switched off is still reported.
        Require(fires == 1,
                Format("has {0} triggers tagged \"Fire\": the character finds the fire by one of them", fires));
    }

    Check& _check;
    const ParamsWrapper& _params;
    std::string _file;
    const WorldBehaviour& _world;
    // Filled by Run; the checks rely on it and must not be called before.
    std::vector<Ref<BuildingBehaviour>> _buildings;
};

/// The construction type of a building comes from the first row of its type.
void CheckConstructionTypes(Check& check, const ParamsWrapper& params) {
    const List<BuildingValue>& values = params.Buildings->Values;
    for (int row = 0; row < values.Count(); ++row) {
        const BuildingValue& value = *values[row];
        // The search begins at the top of the list and meets the row itself at the latest, so
        // first is not null. With the construction types A, B, B for three rows of one building
        // type, the first row is compared with itself and passes, and the other two are reported.
        const auto first = FirstOrDefault(values, Where(&BuildingValue::BuildingType, value.BuildingType));
        if (first->ConstructionType == value.ConstructionType) continue;
        check.Add(check.Load<Configuration>().FileOf(Format("buildings.values[{0}]", row)), value.Id,
                  Format("is built as a {0}, since that is the constructionType of the first {1}, {2}",
                         first->ConstructionType, value.BuildingType, first->Id));
    }
}

void CheckBonfireLevels(Check& check, const ParamsWrapper& params) {
    // A missing bonfire section counts as zero levels and is reported here. The locality check of
    // the same name can therefore return quietly when there are no levels.
    const int count = OrBlank(params.Bonfire).Levels.Count();
    if (count >= 2) return;
    check.Add(check.Load<Configuration>().FileOf("bonfire.levels"), "bonfire.levels",
              Format("needs at least two levels, for a top and a rising fire, but has {0}", count));
}

/// A finished building shows its look when its base bounces; an item without dust neither puffs nor scales.
void CheckEffects(Check& check) {
    const auto& templates = check.Load<Templates>();
    templates.ForEach<BuildingEffectsBehaviour>([&](const std::string& file, const BuildingEffectsBehaviour& fx) {
        if (!fx.BaseItem()) check.Add(file, fx.Owner().Path(), "has no base: its appearance has no final bounce");
    });
    templates.ForEach<BuildingItemAppearBehaviour>(
        [&](const std::string& file, const BuildingItemAppearBehaviour& item) {
            if (!item.HasDust()) check.Add(file, item.Owner().Path(), "has no dust template, so it never scales in");
        });
}

void CheckBuildings(Check& check) {
    // Parsed once and lent to the checks below, all of which are done before it is released.
    const auto params = FromParsedJson<ParamsWrapper>(check.Load<Configuration>().Document());
    CheckConstructionTypes(check, *params);
    CheckBonfireLevels(check, *params);
    CheckEffects(check);
    check.Load<Templates>().ForEach<WorldBehaviour>([&](const std::string& file, const WorldBehaviour& world) {
        // Each locality gets a new object, so the buildings of one world are not compared with the
        // places and ids of another.
        LocalityBuildingsCheck(check, *params, file, world).Run();
    });
}

const Registered<Rule> rule{{.Name = "buildings", .Run = CheckBuildings}};

}  // namespace
}  // namespace Tools
