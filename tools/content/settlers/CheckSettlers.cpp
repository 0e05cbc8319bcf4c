// What the settlers expect of a locality's template, of the buildings where they stand and of the configuration.
#include <map>

#include "base/Format.h"
#include "base/RecordJson.h"
#include "base/Sequences.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/core/BuildingNpcPositionBehaviour.h"
#include "character/CharacterBehaviour.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "content/templates/Templates.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "scene/core/WorldBehaviour.h"
#include "settlers/NpcBehaviour.h"
#include "settlers/NpcRules.h"
#include "settlers/NpcsBehaviour.h"
#include "settlers/NpcsGeneratorBehaviour.h"
#include "settlers/hunger/HungerBehaviour.h"
#include "settlers/places/NpcSlots.h"
#include "settlers/rescue/CageBlockerBehaviour.h"
#include "settlers/scripts/NpcQuestEscapeBehaviour.h"
#include "world/markers/MarkerBehaviour.h"

namespace Tools {
namespace {

using namespace Borea;

/// Where a settler's agent may stop short of its place; beyond it the settler never counts as standing there.
constexpr float MaxStoppingDistance = NpcBehaviour::TargetMinDistance;

/// The line of sight of the rope is tested against this layer, so nothing that moves with a settler may be on it.
const Layer SightLayer{};

// Triggers are left out because only solid colliders matter to the sight line. Inactive objects
// are included, so a collider that starts switched off is held to the same rule.
std::vector<Ref<Collider>> SolidCollidersOf(const SceneObject& top) {
    return Filter(top.GetComponentsInChildren<Collider>(Inactive::Include),
                  [](const Ref<Collider>& collider) { return !collider->IsTrigger(); });
}

// The last argument only completes the message, so callers word it to fit "the rope of ...".
void RequireOffSightLayer(Check& check, const std::string& file, const SceneObject& top, std::string_view whose) {
    for (const Ref<Collider>& collider : SolidCollidersOf(top)) {
        if (collider->Owner().Layer() != SightLayer) continue;
        check.Add(file, collider->Owner().Path(),
                  Format("is on the layer \"Default\", where it stands in the way of the rope of {0}", whose));
    }
}

/// A file and a node in it.
struct Place {
    std::string File, Node;
};

// Place is borrowed from the template and is not null, because CheckBuilding drops empty entries
// before it makes a slot. The weight is copied so that the counting and sorting tests need not ask
// the component again.
struct Slot {
    const BuildingNpcPositionBehaviour* Place;
    int Weight;
};

/// The settlers of one locality and the buildings where they stand.
class LocalityCheck {
public:
    // Keeps references to the check, the parameters and the world, so all three must outlive it.
    // CheckSettlers uses it as a temporary within one callback, where they do.
    LocalityCheck(Check& check, const ParamsWrapper& params, std::string file, const WorldBehaviour& world)
        : _check(check), _params(params), _file(std::move(file)), _world(world) {}

    /// The kinds of the settlers, each with the file and node of its settlers.
    std::multimap<NpcType, Place> Run() {
        // The settlers are gathered once and handed to each building check, because how many
        // places a building needs depends on who lives in the locality. A locality without
        // settlers skips the demands on their managers and the fire.
        const auto settlers = Below<NpcBehaviour>();
        if (!settlers.empty()) {
            // CheckListed judges only components that exist and says nothing when there are none.
            // The absence of an NpcsBehaviour therefore has its own test below.
            CheckListed<NpcsBehaviour>();
            CheckListed<HungerBehaviour>();
            if (Below<NpcsBehaviour>().empty()) Add(_world.Owner(), "has settlers but no NpcsBehaviour to start them");
            if (_world.Locality == LocalityType::Home && !HasFire()) {
                Add(_world.Owner(),
                    Format("its settlers start in the ice, but no trigger is tagged \"{0}\" to thaw them",
                           NpcBehaviour::NpcFireTag));
            }
        }

        for (const Ref<NpcsGeneratorBehaviour>& generator : Below<NpcsGeneratorBehaviour>()) CheckGenerator(*generator);

        std::multimap<NpcType, Place> kinds;
        for (const Ref<NpcBehaviour>& settler : settlers) {
            // The kinds are returned rather than judged here, since a duplicate may stand in
            // another locality. CheckSettlers merges the results and looks across them.
            kinds.emplace(settler->Type(), Place{_file, settler->Owner().Path()});
            CheckSettler(*settler);
        }
        for (const Ref<BuildingBehaviour>& building : Below<BuildingBehaviour>()) CheckBuilding(*building, settlers);
        return kinds;
    }

private:
    template <class T>
    std::vector<Ref<T>> Below() const {
        return _world.Owner().GetComponentsInChildren<T>(Inactive::Include);
    }

    // The tag and the trigger must be on the same object; a tagged parent with the trigger on a
    // child does not count.
    bool HasFire() const {
        return Any(Below<Collider>(), [](const Ref<Collider>& collider) {
            return collider->IsTrigger() && collider->Owner().Tag() == NpcBehaviour::NpcFireTag;
        });
    }

    void Add(const SceneObject& object, const std::string& message) { _check.Add(_file, object.Path(), message); }

    /// An expedition's settlers to rescue are placed at its spawn points, thawed at a fire and walk to "escape".
    void CheckGenerator(const NpcsGeneratorBehaviour& generator) {
        CheckListed<NpcsGeneratorBehaviour>();
        if (generator.Points().empty()) Add(generator.Owner(), "has no spawn points for the settlers to rescue");
        // The id alone is not enough: the building must also have at least one place below it for
        // the settlers to walk to.
        const bool hasEscape = Any(Below<BuildingBehaviour>(), [](const Ref<BuildingBehaviour>& building) {
            return building->Id() == "escape" &&
                   !building->Owner().GetComponentsInChildren<BuildingNpcPositionBehaviour>(Inactive::Include).empty();
        });
        if (!hasEscape)
            Add(generator.Owner(), "rescued settlers walk to a building \"escape\" with a place, but there is none");
        if (!HasFire()) {
            Add(generator.Owner(), Format("its settlers wait in the ice, but no trigger is tagged \"{0}\" to thaw them",
                                          NpcBehaviour::NpcFireTag));
        }
        // Cages matter only to settlers generated as Locked; in any other state the points need
        // none.
        if (generator.GeneratedState() != NpcState::Locked) return;
        for (const Ref<SceneObject>& point : generator.Points()) {
            if (point && !point->GetComponent<CageBlockerBehaviour>())
                Add(*point, "holds no cage for its locked settler");
        }
    }

    template <class T>
    void CheckListed() {
        for (const Ref<T>& component : Below<T>()) {
            // Compares identity, not type, so a second component of the same class that is not
            // listed is still reported. The cast brings both pointers to the same base, which T
            // must derive from.
            const bool isListed = Any(_world.Others, [&](const Ref<StoreBehaviour>& other) {
                return other.Get() == static_cast<const StoreBehaviour*>(component.Get());
            });
            if (!isListed) Add(component->Owner(), "is never bound: list it in the world's \"others\"");
        }
    }

    /// The locality of the record that the settler gets.
    LocalityType RecordLocality(const NpcBehaviour& settler) const {
        // A marker on the settler overrides the locality of the template it stands in, unless the
        // marker says None.
        const auto marker = settler.Owner().GetComponent<MarkerBehaviour>();
        if (marker && marker->NpcLocality() != LocalityType::None) return marker->NpcLocality();
        return _world.Locality;
    }

    void CheckSettler(const NpcBehaviour& settler) {
        const SceneObject& object = settler.Owner();
        if (const auto agent = object.GetComponent<NavMeshAgent>()) {
            const float stop = agent->StoppingDistance();
            // Zero is refused, while exactly MaxStoppingDistance is allowed, because only a
            // greater distance leaves the settler outside the range that counts as arrived.
            if (stop <= 0 || stop > MaxStoppingDistance) {
                Add(object,
                    Format("its agent stops {0} m short, but it must stop above 0 and at most {1} m short of its "
                           "place, or it never arrives, or arrives again and again",
                           stop, MaxStoppingDistance));
            }
        } else {
            Add(object, "has no NavMeshAgent");
        }
        RequireOffSightLayer(_check, _file, object, "a frozen settler");

        const auto escape = object.GetComponent<NpcQuestEscapeBehaviour>();
        // Asks for the locality of the record and not of the template, so a settler that stands in
        // Varada with a marker for Home passes.
        if (escape && RecordLocality(settler) == LocalityType::Varada) {
            Add(object, Format("never leaves by \"{0}\": nobody walks in Varada, so give it a record in Home",
                               escape->BuildingEscapeId()));
        }
    }

    void CheckBuilding(const BuildingBehaviour& building, const std::vector<Ref<NpcBehaviour>>& settlers) {
        std::vector<Slot> slots;
        // The order of the places is kept, because the workplace test below looks at which one is
        // listed first.
        for (const Ref<BuildingNpcPositionBehaviour>& place : building.NpcPositions()) {
            if (place) slots.push_back({place.Get(), place->Weight()});
        }
        const SceneObject& object = building.Owner();
        const BuildingType type = building.Type();
        const auto count = [&](int weight) {
            return CountIf(slots, [&](const Slot& slot) { return slot.Weight == weight; });
        };

        for (const Slot& slot : slots) {
            if (slot.Weight < NpcSlots::ReservedWeight)
                Add(slot.Place->Owner(), "has a weight below -1, which nobody takes");
            // Weights above 0 are places in a line, so they make sense only at building types that
            // have one.
            if (slot.Weight > 0 && !NpcSlots::HasLine(type)) {
                Add(slot.Place->Owner(), "is never taken: only the counter and the dog sled use weights above 0");
            }
        }
        // Both kinds of line need unbroken weights, but only the counter's places must also lie
        // straight behind one another.
        if (type == BuildingType::Counter) CheckLine(slots);
        if (NpcSlots::HasLine(type)) CheckWeightsFromZero(object, slots);

        const NpcType shaman = NpcType::Shaman;
        // The test for None matters: a shaman's entry without a building would otherwise match any
        // building without a type.
        const bool isShamans = NpcEntryOf(_params, shaman).BuildingType == type && type != BuildingType::None;
        const bool hasShaman =
            Any(settlers, [&](const Ref<NpcBehaviour>& settler) { return settler->Type() == shaman; });
        if (isShamans && hasShaman && _world.Locality == LocalityType::Home && count(NpcSlots::ReservedWeight) == 0) {
            Add(object, "has no place of weight -1, so the shaman never walks");
        }

        if (type == BuildingType::Bonfire) {
            // Counts those who may come to the fire of their own accord. Settlers under manual
            // control are left out, and so is the shaman in Home: with five settlers there, one of
            // them the shaman and none manual, four places of weight 0 are enough.
            const int everyone = CountIf(settlers, [&](const Ref<NpcBehaviour>& settler) {
                return !IsManualControl(settler->Type()) &&
                       !(settler->Type() == shaman && _world.Locality == LocalityType::Home);
            });
            if (count(0) < everyone) {
                Add(object, Format("has {0} places of weight 0 for {1} settlers, who may all come to the fire at once",
                                   count(0), everyone));
            }
            CheckFireRoom(object, settlers);
        } else if (IsWorkplace(type)) {
            // The order of the two conditions matters: with no slots the count is 0, so the first
            // one already holds and front() is not called on an empty list.
            if (count(0) != 1 || slots.front().Weight != 0) {
                Add(object, "a workplace needs one place of weight 0, listed first, for its worker");
            }
        }
    }

    /// The fire thaws a settler only while fewer than its level's count are about, so the highest level that the
    /// quest line asks for must warm everyone who can live in the town, those that no quest names included.
    void CheckFireRoom(const SceneObject& object, const std::vector<Ref<NpcBehaviour>>& settlers) {
        const List<BonfireLevel> levels = OrBlank(_params.Bonfire).Levels;
        if (levels.empty() || _world.Locality != LocalityType::Home) return;
        // Stays 0 when no quest asks for a bonfire level, which then selects the highest level in
        // the table instead.
        int asked = 0;
        for (const Shared<QuestValue>& quest : OrBlank(_params.Progress).Quests) {
            // The kind of target is tested first, so that only level targets are read as an
            // UpgradeQuestValue. Upgrades of other types are passed over.
            if (quest->TargetValueType != TargetValueType::Level) continue;
            const auto level = quest->TargetValueAs<UpgradeQuestValue>();
            if (level && level->Type == UpgradeType::Bonfire) asked = std::max(asked, level->Level);
        }
        const auto row = asked > 0 ? FirstOrDefault(levels, Where(&BonfireLevel::Level, asked))
                                   : MaxBy(levels, &BonfireLevel::Level);
        // No row means that the quest line asks for a level that the table does not hold; this
        // check says nothing about it.
        if (!row) return;
        // Unlike the count for places at the bonfire, this one includes the shaman, who must be
        // thawed like the rest.
        const int everyone =
            CountIf(settlers, [](const Ref<NpcBehaviour>& settler) { return !IsManualControl(settler->Type()); });
        // Equality is enough: with a count of 8, the eighth settler thaws while seven are about,
        // but a ninth would find the fire full.
        if (row->NpcCount < static_cast<float>(everyone)) {
            Add(object, Format("at level {0}, the highest that the quest line asks for, warms {1} settlers, but the "
                               "town has {2}: the last ones would stay in the ice",
                               row->Level, row->NpcCount, everyone));
        }
    }

    // A building is a workplace when some settler's entry names its type. The types ruled out
    // first have places that follow other rules, even if an entry names them.
    bool IsWorkplace(BuildingType type) const {
        if (type == BuildingType::None || type == BuildingType::Dormitory || type == BuildingType::Bonfire ||
            NpcSlots::HasLine(type))
            return false;
        return Any(OrBlank(_params.Npc).Entries, Where(&NpcEntry::BuildingType, type));
    }

    /// Those behind move up to the place ahead only when it lies straight ahead, along the world's x or z.
    void CheckLine(const std::vector<Slot>& slots) {
        for (const Slot& slot : slots) {
            // Weight 0 is the head of the line and has nobody ahead, and a reserved place is not
            // in the line at all.
            if (slot.Weight <= 0) continue;
            // Several places may share a weight; one of them in line is enough. A place of weight
            // 2 at x 4, z 6 is served by a place of weight 1 at x 4, z 5, but not by one at x 3, z
            // 5.
            const bool hasAhead = Any(slots, [&](const Slot& ahead) {
                return ahead.Weight == slot.Weight - 1 &&
                       NpcSlots::AreInLine(ahead.Place->Owner().Position(), slot.Place->Owner().Position());
            });
            if (!hasAhead) {
                Add(slot.Place->Owner(),
                    Format("never moves up: no place of weight {0} has exactly its world x or z", slot.Weight - 1));
            }
        }
    }

    // With as many numbers as places, finding each number from 0 up means that none is repeated.
    // Weights 0, 1, 1 are three places, so 2 is missed and the repeat shows. A place of weight -1
    // uses up a number in the same way. Only the first gap is reported, and an empty list passes.
    void CheckWeightsFromZero(const SceneObject& object, const std::vector<Slot>& slots) {
        const auto weights = Map(slots, &Slot::Weight);
        for (int weight = 0; weight < static_cast<int>(slots.size()); ++weight) {
            if (!Contains(weights, weight)) {
                Add(object, Format("its places must have the weights 0, 1, 2 and on, but {0} is missing", weight));
                return;
            }
        }
    }

    Check& _check;
    const ParamsWrapper& _params;
    std::string _file;
    const WorldBehaviour& _world;
};

/// The kinds that scripts and introductions look up by kind alone.
std::map<NpcType, std::string> KindsFoundByKind(const Templates& templates, const ParamsWrapper& params) {
    std::map<NpcType, std::string> kinds;
    // The scripts go in first, and emplace keeps an existing entry, so a kind found both ways is
    // reported as belonging to a quest script.
    templates.ForEach<NpcQuestEscapeBehaviour>([&](const std::string&, const NpcQuestEscapeBehaviour& script) {
        if (const auto settler = script.Owner().GetComponent<NpcBehaviour>())
            kinds.emplace(settler->Type(), "a quest script");
    });
    for (const Shared<BuildingValue>& value : OrBlank(params.Buildings).Values) {
        if (!value->Introduced) continue;
        // Only the first entry for the building type is taken, so of several kinds that share a
        // building just that one has to be unique.
        const auto entry =
            FirstOrDefault(OrBlank(params.Npc).Entries, Where(&NpcEntry::BuildingType, value->BuildingType));
        if (entry) kinds.emplace(entry->Type, Format("the introduction of {0}", value->Id));
    }
    return kinds;
}

// Checks each locality by itself first, then what can only be seen across all of them: kinds that
// must be unique, the rescue objectives of the expeditions and the colliders of the characters.
void CheckSettlers(Check& check) {
    const auto params = FromParsedJson<ParamsWrapper>(check.Load<Configuration>().Document());
    const auto& templates = check.Load<Templates>();

    std::multimap<NpcType, Place> everywhere;
    templates.ForEach<WorldBehaviour>([&](const std::string& file, const WorldBehaviour& world) {
        // The merge into a multimap keeps settlers of equal kind side by side, which the count
        // below depends on.
        everywhere.merge(LocalityCheck(check, *params, file, world).Run());
    });

    for (const auto& [kind, finder] : KindsFoundByKind(templates, *params)) {
        const auto [first, last] = everywhere.equal_range(kind);
        if (std::distance(first, last) <= 1) continue;
        // Each settler of the kind is reported at its own file and node, so that whoever corrects
        // the templates can see all the candidates.
        for (auto settler = first; settler != last; ++settler) {
            check.Add(settler->second.File, settler->second.Node,
                      Format("{0} finds its settler by the kind {1}, so there must be only one", finder, NameOf(kind)));
        }
    }

    // Generated settlers are named by kind and running number, so a kind asked for twice would repeat the names.
    const auto& levels = OrBlank(params->Expeditions).Levels;
    for (std::size_t index = 0; index < static_cast<std::size_t>(levels.Count()); ++index) {
        // Starts empty for each level, so the same kind may be asked for again in another level.
        // Within one level every repeat is reported, so a kind listed three times gives two
        // messages.
        std::vector<NpcType> kinds;
        for (const Shared<Rescuable>& rescue : levels[index]->ResqueObjectives) {
            if (!Contains(kinds, rescue->Type)) {
                kinds.push_back(rescue->Type);
                continue;
            }
            // The path serves both to find the file that holds the setting and as the node in the
            // report; for the third level it reads "expeditions.levels[2].resqueObjectives".
            const std::string node = Format("expeditions.levels[{0}].resqueObjectives", index);
            check.Add(check.Load<Configuration>().FileOf(node), node,
                      Format("asks to rescue {0} twice; give each kind one objective", NameOf(rescue->Type)));
        }
    }

    // Characters are searched in the templates directly and not below a world, so one with a
    // template of its own is covered as well.
    templates.ForEach<CharacterBehaviour>([&](const std::string& file, const CharacterBehaviour& character) {
        RequireOffSightLayer(check, file, character.Owner(), "each frozen settler");
    });
}

const Registered<Rule> rule{{.Name = "settlers", .Run = CheckSettlers}};

}  // namespace
}  // namespace Tools
