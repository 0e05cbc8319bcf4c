// What the objects of the resource loop expect of a locality's template and of the configuration.
#include <nlohmann/json.hpp>
#include <set>

#include "base/Format.h"
#include "base/RecordJson.h"
#include "base/Text.h"
#include "buildings/emitters/EmitterBehaviour.h"
#include "buildings/emitters/EmitterHurdleBehaviour.h"
#include "buildings/emitters/EmitterTileBehaviour.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "content/strings/StringTables.h"
#include "content/templates/Templates.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "objects/hurdles/HurdleBehaviour.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "objects/hurdles/HurdlesBehavior.h"
#include "objects/hurdles/HurdlesBufferRenderer.h"
#include "objects/hurdles/HurdlesGroupBehaviour.h"
#include "objects/ice/AufeisBehaviour.h"
#include "objects/ice/AufeisHurdleBehaviour.h"
#include "objects/sinks/SinksBehaviour.h"
#include "objects/snow/ObstacleBehaviour.h"
#include "objects/snow/ObstacleTileBehaviour.h"
#include "objects/sources/CollectBehaviour.h"
#include "objects/sources/SourcesBehaviour.h"
#include "scene/core/WorldBehaviour.h"
#include "settlers/rescue/CageBlockerBehaviour.h"
#include "world/markers/MarkerBehaviour.h"

namespace Tools {
namespace {

using namespace Borea;

/// The ids that are taken in one saved world, each with its kind before it.
using TakenIds = std::set<std::string>;

/// Checks one locality's template.
class LocalityCheck {
public:
    // Only the file's name is copied; the rest are references that must outlive the check. The
    // caller picks the set of taken ids and so decides which localities must not share ids.
    LocalityCheck(Check& check, const ParamsWrapper& params, std::string file, const WorldBehaviour& world,
                  TakenIds& taken)
        : _check(check), _params(params), _file(std::move(file)), _world(world), _taken(taken) {}

    // First looks for components that the world does not list, then examines the components one by
    // one, and finally looks for a start. Problems are noted along the way, so one bad node does
    // not hide the next.
    void Run() {
        CheckListed<SinksBehaviour>(_world.Others, "others");
        CheckListed<SourcesBehaviour>(_world.Others, "others");
        CheckListed<CollectBehaviour>(_world.Others, "others");
        CheckListed<BlockerBehaviour>(_world.Others, "others");
        // The world holds a single reference here, which is wrapped in a vector to go through the
        // same check as the lists.
        CheckListed<HurdlesBehavior>(std::vector{_world.Hurdles}, "hurdles");
        CheckListed<ObstacleBehaviour>(_world.Obstacles, "obstacles");
        CheckListed<AufeisBehaviour>(_world.Aufeises, "aufeises");
        CheckListed<EmitterBehaviour>(_world.Emitters, "emitters");

        ForEach<HurdlePlaceholder>(&LocalityCheck::CheckPlaceholder);
        // Shares the kind "hurdle" with the placeholders, so an id used by both clashes. The
        // placeholders have gone first, so the clash is reported at the standing hurdle.
        ForEach<HurdleBehaviour>(&LocalityCheck::CheckStandingHurdle);
        ForEach<HurdlesGroupBehaviour>(&LocalityCheck::CheckGroup);
        ForEach<ObstacleBehaviour>(&LocalityCheck::CheckSnow);
        ForEach<AufeisBehaviour>(&LocalityCheck::CheckIce);
        ForEach<EmitterBehaviour>(&LocalityCheck::CheckCrop);
        ForEach<BlockerBehaviour>(&LocalityCheck::CheckBlocker);
        ForEach<MarkerBehaviour>(&LocalityCheck::CheckMarker);
        CheckStart();
    }

private:
    template <class T>
    static std::vector<Ref<T>> Below(const Component& top) {
        // Nodes that are switched off are included, as the game may switch them on later.
        return top.Owner().GetComponentsInChildren<T>(Inactive::Include);
    }

    // Throws, so the first unmet requirement ends the check of a component and later lines can
    // build on earlier ones. The message is put together even when the condition holds, so it must
    // not read anything that the same condition is there to guard.
    static void Require(bool holds, const std::string& otherwise) {
        if (!holds) throw ContentError(otherwise);
    }

    /// Runs a check on each component of a class. What it throws is a problem of that component's node.
    template <class T>
    void ForEach(void (LocalityCheck::*checkOne)(const T&)) {
        // A check stops at its first problem, but the walk goes on with the next component.
        for (const Ref<T>& component : Below<T>(_world)) {
            try {
                (this->*checkOne)(*component);
            } catch (const Error& error) {
                _check.Add(_file, component->Owner().Path(), error.what());
            }
        }
    }

    template <class T, class Listed>
    void CheckListed(const std::vector<Ref<Listed>>& listed, std::string_view field) {
        // Notes problems directly instead of throwing, because nothing in Run would catch them.
        // Entries are compared with the component itself, so another one with the same id does not
        // count as listed.
        for (const Ref<T>& component : Below<T>(_world)) {
            if (Any(listed, [&](const auto& entry) { return entry == component; })) continue;
            _check.Add(_file, component->Owner().Path(),
                       Format("is never bound: list it in the world's \"{0}\"", field));
        }
    }

    void TakeId(std::string_view kind, const std::string& id) {
        // The order gives the plainest message: an empty id is reported as missing, not as a
        // duplicate of another empty one.
        Require(!id.empty(), Format("the {0} has no id", kind));
        Require(id.find_first_of(":;,") == std::string::npos, Format("the id \"{0}\" holds a separator", id));
        // The kind is part of the key, so a hurdle and a cage may both be called "7". Asking also
        // takes the id, so this must be called just once for each object.
        Require(_taken.insert(Format("{0} {1}", kind, id)).second, Format("another {0} has the id \"{1}\"", kind, id));
    }

    // Does what placeholders and standing hurdles have in common. The value it returns is never
    // null, because an unknown type throws before that.
    Shared<HurdleValue> CheckHurdle(const std::string& id, const std::string& type,
                                    const std::vector<std::string>& tags) {
        // This hurdle is made only to be tested and is then dropped.
        Hurdle{.Id = id, .Type = type, .Tags = tags}.CheckStorable();
        TakeId("hurdle", id);
        for (const std::string& tag : tags)
            Require(tag == ToLowerAscii(tag), Format("the tag \"{0}\" is not in lower case", tag));

        const auto value = _params.Hurdles->AsValue(type);
        // Must stand before the tool is tested, as both that condition and its message read the
        // value.
        Require(value != nullptr, Format("hurdles.values has no type \"{0}\"", type));
        Require(value->ToolType == ToolType::Pickaxe || value->ToolType == ToolType::Sickle,
                Format("only a pickaxe or a sickle can hit, but \"{0}\" needs a {1}", type, value->ToolType));
        return value;
    }

    static void CheckStates(const HurdleBehaviour& hurdle, const HurdleValue& value) {
        const int levels = value.DisplayLevels().Count();
        // A single model serves for all levels; otherwise there must be at least one for each.
        // With 3 levels, 1, 3 or 4 models pass and 2 do not.
        Require(hurdle.StateCount() == 1 || hurdle.StateCount() >= levels,
                Format("has {0} state models for {1} display levels", hurdle.StateCount(), levels));
        // The renderer found is not used; the lookup only has to get through for each state
        // without throwing.
        for (int level = 0; level < hurdle.StateCount(); ++level) hurdle.FindStateRenderer(level);
    }

    void CheckPlaceholder(const HurdlePlaceholder& placeholder) {
        // Each placeholder's own id, type and tags are checked before the early return below,
        // which skips only the work on the template it shows.
        const auto value = CheckHurdle(placeholder.Id(), placeholder.Type(), placeholder.Tags());
        Require(placeholder.Owner().GetComponentInParent<HurdlesBufferRenderer>(Inactive::Include).IsSet(),
                "is never shown: it is not below a HurdlesBufferRenderer");
        // Fifty placeholders with the same template and type have it instantiated once. The type
        // belongs to the key because the number of display levels depends on it. The pair is noted
        // before it is checked, so a bad one is reported at its first placeholder only.
        if (!_shownPairs.emplace(placeholder.ShownAs().Path(), placeholder.Type()).second) return;

        const Ref<SceneObject> shown = placeholder.ShownAs().InstantiateInactive();
        // Discards the instance on every way out, including when a requirement below throws.
        const Finally discard([&] { shown->DestroyImmediate(); });
        const auto hurdle = shown->GetComponent<HurdleBehaviour>();
        Require(hurdle.IsSet(), Format("{0} is no hurdle", placeholder.ShownAs().Path()));
        CheckStates(*hurdle, *value);
    }

    void CheckStandingHurdle(const HurdleBehaviour& hurdle) {
        CheckStates(hurdle, *CheckHurdle(hurdle.Id(), hurdle.Type(), hurdle.Tags()));
        Require(hurdle.Owner().Tag() == "Hurdle", "is never bound: it lacks the tag \"Hurdle\"");
    }

    void CheckGroup(const HurdlesGroupBehaviour& group) {
        Require(group.Owner().ActiveSelf(), "must be active, or its hurdles are dropped when the world opens");
        const auto value = FirstOrDefault(_params.Hurdles->Groups, HasId(group.Id()));
        Require(value != nullptr, Format("hurdles.groups has no \"{0}\"", group.Id()));
        // Index 0 is the first quest and a quest that is not found has no index, so both fail the
        // comparison with 1.
        Require(FindIndex(_params.Progress->Quests, HasId(value->UnlockQuestId)) >= 1,
                Format("is never shown: \"{0}\" is the first quest, or none", value->UnlockQuestId));
    }

    void CheckSnow(const ObstacleBehaviour& snow) {
        TakeId("snow field", snow.Id());
        Require(!snow.Tiles().empty(), "covers nothing");
        for (const auto& tile : snow.Tiles()) tile->Index()->CheckStorable();
    }

    void CheckIce(const AufeisBehaviour& field) {
        TakeId("ice field", field.Id());
        // Blocks take their ids in the whole set and not per field, so two ice fields must not
        // share a block id either.
        const auto blocks = Below<AufeisHurdleBehaviour>(field);
        Require(!blocks.empty(), "has no blocks");
        for (const auto& block : blocks) TakeId("ice block", block->Id());
    }

    /// A crop without its row never grows, and one whose tiles repeat an id is never harvested whole.
    void CheckCrop(const EmitterBehaviour& field) {
        const std::string id = field.Id();
        // Asked before TakeId, which would only say that the crop has no id.
        Require(!id.empty(), "belongs to no building");
        TakeId("crop", id);
        // The configuration may lack the emitters altogether, which then counts as a missing row.
        Require(_params.Emitters && Any(_params.Emitters->Values, HasId(id)),
                Format("emitters.values has no \"{0}\"", id));
        Require(!field.Tiles().empty(), "has no tiles");
        for (const auto& tile : field.Tiles()) {
            // Comes before the tile's id and plant are read, which an unset tile does not have.
            Require(tile.IsSet(), "lists a tile that is not one");
            // The field's id is part of the kind, so tile ids need to differ only within one crop:
            // the crops "farm" and "mill" may each have a tile "1".
            TakeId(Format("tile of {0}", id), tile->Id());
            CheckPlant(tile->Plant());
        }
    }

    void CheckPlant(const Template& plant) {
        Require(bool(plant), "a tile has no plant");
        // The plant itself names the type of its hurdle, so its path is enough to tell whether it
        // has been checked.
        if (!_shownPairs.emplace(plant.Path(), "").second) return;
        const Ref<SceneObject> shown = plant.InstantiateInactive();
        const Finally discard([&] { shown->DestroyImmediate(); });
        const auto grown = shown->GetComponent<EmitterHurdleBehaviour>();
        // The hurdle must be set as well, because its type is read next.
        Require(grown.IsSet() && grown->Hurdle().IsSet(), Format("{0} grows no hurdle", plant.Path()));
        const std::string& type = grown->Hurdle()->Type();
        const auto value = _params.Hurdles->AsValue(type);
        Require(value != nullptr, Format("hurdles.values has no type \"{0}\"", type));
        Require(value->ToolType == ToolType::Pickaxe || value->ToolType == ToolType::Sickle,
                Format("only a pickaxe or a sickle can hit, but \"{0}\" needs a {1}", type, value->ToolType));
    }

    void CheckBlocker(const BlockerBehaviour& blocker) {
        Require(Any(_params.Sinks->Blockers, Where(&BlockerValue::Type, blocker.Type())),
                Format("sinks.blockers has no type \"{0}\"", blocker.Type()));
        // A cage may stand in any locality and needs an id of its own. The blockers that pass this
        // line are refused in cities.
        if (dynamic_cast<const CageBlockerBehaviour*>(&blocker)) return TakeId("cage", blocker.Id());
        Require(!IsCity(_world.Locality), "only a cage lasts in a saved world; the other blockers are for expeditions");
    }

    void CheckMarker(const MarkerBehaviour& marker) {
        // Markers of other types are not examined here; CheckStart and CheckObjects look at some
        // of them.
        if (marker.MarkerType() != MarkerType::Sink) return;
        const std::string& id = marker.SubjectId();
        Require(marker.SinkType() != SinkType::None, "the sink has no type");
        Require(marker.HasTarget(), "the sink has no target, so its goods would fly into the ground at its marker");
        Require(Any(_params.Sinks->Values, HasId(id)), Format("sinks.values has no \"{0}\"", id));
        const bool hasTitle = NotEnoughAvailable(marker.SinkType());
        // The string tables are loaded only when the type of sink calls for a title. A sink "mill"
        // then needs the English text "sink.mill".
        Require(!hasTitle || _check.Load<StringTables>().English().contains("sink." + id),
                "there is no text sink." + id);
    }

    /// Home and every expedition start the character at its marker; Varada has its arrival poses.
    void CheckStart() {
        if (IsCity(_world.Locality) && _world.Locality != LocalityType::Home) return;
        const auto isStart = [](const auto& marker) { return marker->MarkerType() == MarkerType::Character; };
        if (!Any(Below<MarkerBehaviour>(_world), isStart)) {
            // Noted at the world's own node, since no single component is to blame for a missing
            // marker.
            _check.Add(_file, _world.Owner().Path(), "has no marker of the type Character to start the player at");
        }
    }

    Check& _check;
    const ParamsWrapper& _params;
    std::string _file;
    const WorldBehaviour& _world;
    TakenIds& _taken;
    /// The templates that have been checked, each with the type that it shows.
    std::set<std::pair<std::string, std::string>> _shownPairs;
};

void CheckUnlocks(Check& check, const ParamsWrapper& params, const std::set<std::string>& buildingIds) {
    // Goes by row number, because that number finds the file that holds the row.
    for (int row = 0; row < params.Sinks->Values.Count(); ++row) {
        const SinkValue& value = *params.Sinks->Values[row];
        const auto add = [&](const std::string& message) {
            check.Add(check.Load<Configuration>().FileOf(Format("sinks.values[{0}]", row)), value.Id, message);
        };
        for (const auto& entry : value.UnlockedObjects()) {
            // "source:wood:25" passes, while a postfix that is missing or no number does not.
            if (entry->Type == ObjectType::Source && !TryParseInt(entry->Postfix)) {
                add(Format("needs an amount, as in \"source:{0}:25\"", entry->Id));
            }
            // The building ids come from the markers of all templates, so the row counts as a
            // building's wherever its marker stands.
            if (entry->Type == ObjectType::Sink && !buildingIds.contains(value.Id)) {
                add(Format(
                    "cannot unlock the sink {0}: only the row of a building's id does, when its plot is shovelled",
                    entry->Id));
            }
        }
    }
}

/// The character cannot move where a speed is missing, and shows no ice that it carries without a multiplier.
void CheckCharacter(Check& check, const ParamsWrapper& params) {
    const CharacterWrapper& character = *params.Character;
    // The node does double duty: it finds the file and names the place of the problem.
    const auto add = [&](const std::string& node, const std::string& message) {
        check.Add(check.Load<Configuration>().FileOf(node), node, message);
    };
    // Only the types named here are asked for; a movement that the character newly depends on has
    // to be added.
    for (const MovementType type : {MovementType::Walk, MovementType::Run, MovementType::Freezing,
                                    MovementType::Shooting, MovementType::Varada, MovementType::Boat}) {
        const auto speed = FirstOrDefault(character.Speeds, Where(&SpeedValue::Type, type));
        // A missing row and a speed of 0 or less give the same message; the row is tested first
        // because its value is read next.
        if (!speed || speed->Value <= 0) add("character.speeds", Format("needs a speed above 0 for {0}", type));
    }
    for (const BoosterType type : {BoosterType::Powerful, BoosterType::Speed}) {
        if (!Any(character.Boosters, Where(&BoosterValue::Type, type))) {
            add("character.boosters", Format("has no {0} booster", type));
        }
    }
    const auto ice = FirstOrDefault(character.Capacities, Where(&CapacityValue::Type, CollectableType::Aufeis));
    if (!ice || ice->RenderMultiplier <= 0) {
        add("character.capacities", "needs an aufeis capacity with a renderMultiplier above 0");
    }
}

void CheckObjects(Check& check) {
    // Parsed once for all localities, which share these parameters by reference.
    const auto params = FromParsedJson<ParamsWrapper>(check.Load<Configuration>().Document());
    const auto& templates = check.Load<Templates>();

    // Stands outside the walk because all cities are kept in one saved world: a hurdle "h1" in two
    // of them clashes. An expedition gets a fresh set, so two expeditions may each have an "h1".
    TakenIds inCities;
    templates.ForEach<WorldBehaviour>([&](const std::string& file, const WorldBehaviour& world) {
        TakenIds alone;
        LocalityCheck(check, *params, file, world, IsCity(world.Locality) ? inCities : alone).Run();
    });

    std::set<std::string> buildingIds;
    // A walk of its own, which must be complete before CheckUnlocks runs: a row may belong to a
    // building whose marker is in any of the templates.
    templates.ForEach<MarkerBehaviour>([&](const std::string&, const MarkerBehaviour& marker) {
        if (marker.MarkerType() == MarkerType::Building) buildingIds.insert(marker.SubjectId());
    });
    CheckUnlocks(check, *params, buildingIds);
    CheckCharacter(check, *params);
}

const Registered<Rule> rule{{.Name = "objects", .Run = CheckObjects}};

}  // namespace
}  // namespace Tools
