// What the trading post and the fishing expect of the configuration, of the home world and of the core scene.
#include <cmath>

#include "activities/fishing/BoatBehaviour.h"
#include "activities/fishing/FishBehaviour.h"
#include "activities/fishing/FishingBehaviour.h"
#include "activities/fishing/PierBehaviour.h"
#include "activities/trading/TradeViews.h"
#include "base/Format.h"
#include "base/RecordJson.h"
#include "base/Sequences.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "content/templates/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/scene/templates/Template.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "scene/core/WorldBehaviour.h"

namespace Tools {
namespace {

using namespace Borea;

// The checks read one document for the whole configuration, so problems name the folder and leave
// it to the node to say which value is meant.
constexpr std::string_view ConfigFile = "content/config";

// Matches by the end of the file's path: "Widgets/Trade/Cell" finds the file ending in
// "templates/Widgets/Trade/Cell.json". Gives null when there is none, and each caller decides
// whether that is a problem.
const Templates::Instance* FindTemplate(const Templates& templates, std::string_view path) {
    const std::string suffix = Format("templates/{0}.json", path);
    for (const Templates::Instance& instance : templates.All()) {
        if (instance.File.ends_with(suffix)) return &instance;
    }
    return nullptr;
}

// Checks each trade by itself first, then whether its price fits the row that shows it. The second
// pass needs the row's TradeView, so the first has already reported its findings if that view is
// missing.
void CheckTrades(Check& check, const ParamsWrapper& params, const Templates& templates) {
    const int quests = params.Progress ? params.Progress->Quests.Count() : 0;
    for (const Shared<TraderValue>& value : OrBlank(params.Trader).Values) {
        // With 200 quests a range may start at 199 but not at 200, while its end may lie beyond
        // the line. With no quests at all, max keeps position 0 acceptable.
        if (!value->QuestIndexRange) {
            check.Add(ConfigFile, value->Id, "a trade needs its questIndexRange, positions in the quest line");
        } else if (value->QuestIndexRange->Min > value->QuestIndexRange->Max ||
                   value->QuestIndexRange->Min >= std::max(quests, 1)) {
            check.Add(ConfigFile, value->Id,
                      Format("its questIndexRange {0}-{1} holds no position of the {2} quests",
                             value->QuestIndexRange->Min, value->QuestIndexRange->Max, quests));
        }
        // The two negations are equal when both are set or neither is, so a trade must give
        // exactly one of them.
        if (!value->Collectable == !value->Tool)
            check.Add(ConfigFile, value->Id, "a trade gives a collectable or a tool");
    }

    // A missing template and a template without a TradeView both leave the view null and get the
    // same message.
    const Templates::Instance* cell = FindTemplate(templates, "Widgets/Trade/Cell");
    const Ref<TradeView> view =
        cell ? cell->Top->GetComponentInChildren<TradeView>(Engine::Inactive::Include) : nullptr;
    if (!view) return check.Add("content/templates/Widgets/Trade/Cell.json", "", "the trade row needs its TradeView");
    for (const Shared<TraderValue>& value : OrBlank(params.Trader).Values) {
        // Counts the kinds of collectable in the price, not their amounts: three kinds fit three
        // slots, a fourth is reported.
        if (value->RequiredCollectables.Count() > view->SlotCount()) {
            check.Add(ConfigFile, value->Id,
                      Format("its price of {0} does not fit the {1} price slots of a trade row",
                             value->RequiredCollectables.Count(), view->SlotCount()));
        }
    }
}

/// A worker who is hungry enough queues at the counter and leaves the workshop still: when the settler served first
/// orders what that workshop makes, only the trading post can give it, over the whole stretch in which it is ordered.
void CheckCounterOrders(Check& check, const ParamsWrapper& params) {
    // The index of the last quest, 199 for 200 quests. An empty quest list gives -1, which makes
    // any order that starts at 0 or later count as out of reach below.
    const int last = params.Progress ? params.Progress->Quests.Count() - 1 : 0;
    for (const Shared<CounterOrders>& order : OrBlank(params.Counter).Orders) {
        if (!order->IndexRange) continue;
        // Cuts the order at the end of the quest line: 150-999 with 200 quests becomes 150-199, so
        // a trade needs to last only until 199.
        const int from = order->IndexRange->Min, to = std::min(order->IndexRange->Max, last);
        for (const auto& request : order->Requests()) {
            const bool isMade =
                Any(OrBlank(params.Factories).Values, Where(&FactoryValue::CollectableType, request.Type));
            // Skips goods that no workshop makes, and orders that start after the last quest.
            if (!isMade || from > to) continue;
            // A single trade has to span the whole stretch: for an order from 10 to 20, trades
            // over 10-15 and 16-20 do not add up.
            const bool isSold = Any(OrBlank(params.Trader).Values, [&](const Shared<TraderValue>& trade) {
                return trade->BuildingType == BuildingType::TradingPost && trade->Collectable &&
                       trade->Collectable->Type == request.Type && trade->QuestIndexRange &&
                       trade->QuestIndexRange->Min <= from && trade->QuestIndexRange->Max >= to;
            });
            if (!isSold) {
                // The node shows the range as configured, to be found by, while the message gives
                // the shortened one.
                check.Add(ConfigFile, Format("counter {0}-{1}", order->IndexRange->Min, order->IndexRange->Max),
                          Format("settlers order {0}, which a workshop makes, but the trading post does not sell it "
                                 "from {1} to {2}: a queue at the counter could wait for it for good",
                                 NameOf(request.Type, Spelling::Lower), from, to));
            }
        }
    }
}

// Looks at the first Aquatic capacity for the two amounts, and at the speeds separately, so a
// missing capacity does not hide a missing boat speed.
void CheckCapacities(Check& check, const ParamsWrapper& params) {
    const auto& character = OrBlank(params.Character);
    const auto aquatic = FirstOrDefault(character.Capacities, Where(&CapacityValue::Type, CollectableType::Aquatic));
    if (!aquatic) {
        check.Add(ConfigFile, "character.capacities", "the boat needs the capacity of Aquatic");
    } else {
        if (aquatic->RenderAmount < 1 || aquatic->RenderAmount > FishingBehaviour::ShoalingFishCount * 5) {
            check.Add(ConfigFile, "character.capacities",
                      Format("the net holds {0} fish, but from 1 to 100 swim in the lake", aquatic->RenderAmount));
        }
        // Comparing with the floor refuses fractions: 3 passes, 2.5 does not, and 0.5 already
        // fails for being below 1.
        if (aquatic->RenderMultiplier < 1 || aquatic->RenderMultiplier != std::floor(aquatic->RenderMultiplier)) {
            check.Add(
                ConfigFile, "character.capacities",
                Format("renderMultiplier {0} must be a whole number of units to a fish", aquatic->RenderMultiplier));
        }
    }
    if (!FirstOrDefault(character.Speeds, Where(&SpeedValue::Type, MovementType::Boat)))
        check.Add(ConfigFile, "character.speeds", "the boat needs a speed");
}

// Checks the lakes first, then the triggers where the catch is dropped. Without any
// FishingBehaviour it stops at once, and the piers are not looked at in that run.
void CheckHome(Check& check, const Templates& templates, const std::string& file, const WorldBehaviour& world) {
    const SceneObject& top = world.Owner();
    const auto fishing = top.GetComponentsInChildren<FishingBehaviour>(Engine::Inactive::Include);
    if (fishing.empty()) return check.Add(file, top.Path(), "the home world needs its FishingBehaviour");
    for (const Ref<FishingBehaviour>& lake : fishing) {
        // Converted to the base reference so that it can be compared with the entries of the list.
        if (!Contains(world.Others, Ref<StoreBehaviour>(lake)))
            check.Add(file, lake->Owner().Path(), "is not among the world's \"others\", so nothing starts it");
        if (!lake->Area() || !lake->Area()->IsTrigger())
            check.Add(file, lake->Owner().Path(), "its area must be a trigger collider around the water");
        if (lake->FishTemplates().empty()) check.Add(file, lake->Owner().Path(), "has no fish templates");
        for (const Template& look : lake->FishTemplates()) {
            const Templates::Instance* fish = FindTemplate(templates, look.Path());
            // Looks on the top object only, unlike the searches through children. The result is
            // null both when the template is not found and when its top lacks the component.
            const Ref<FishBehaviour> behaviour = fish ? fish->Top->GetComponent<FishBehaviour>() : nullptr;
            if (!behaviour) {
                check.Add(file, lake->Owner().Path(), Format("{0} is no FishBehaviour", look.Path()));
            } else if (behaviour->Margin() <= 0 || behaviour->Margin() >= BoatNetBehaviour::Offset) {
                // Filed under the fish's own template, where the margin is set, and not under the
                // world. Both limits are themselves refused.
                check.Add(fish->File, "",
                          Format("its margin must lie between 0 and the net's {0}", BoatNetBehaviour::Offset));
            }
        }
    }

    const auto drops = top.GetComponentsInChildren<DropTriggerBehaviour>(Engine::Inactive::Include);
    const auto piers = top.GetComponentsInChildren<PierBehaviour>(Engine::Inactive::Include);
    // No return is needed, as the loop below then has nothing to do.
    if (drops.empty()) check.Add(file, top.Path(), "the home world needs the pier's drop trigger");
    for (const Ref<DropTriggerBehaviour>& drop : drops) {
        // Every drop must match some pier, so with no piers each drop is reported. A pier without
        // a drop goes unnoticed here.
        const bool named =
            Any(piers, [&](const Ref<PierBehaviour>& pier) { return pier->SourceId() == drop->SourceId(); });
        if (!named) {
            check.Add(file, drop->Owner().Path(),
                      Format("its sourceId \"{0}\" is no pier's id followed by \"-source\"", drop->SourceId()));
        }
        if (!drop->Target()) check.Add(file, drop->Owner().Path(), "needs the target that the fish jump to");
    }
}

void CheckCore(Check& check, const Templates& templates) {
    const Templates::Instance* core = FindTemplate(templates, "Scenes/Core");
    // A missing core scene is passed over in silence, unlike the missing trade row.
    if (!core) return;
    const auto boats = core->Top->GetComponentsInChildren<BoatBehaviour>(Engine::Inactive::Include);
    // Anything but exactly one boat ends the check, since the lines below take the first one.
    if (boats.size() != 1) return check.Add(core->File, "", Format("needs one boat, not {0}", boats.size()));
    const SceneObject& boat = boats.front()->Owner();
    // Reads the boat's own flag, whatever its parents are set to.
    if (!boat.ActiveSelf()) check.Add(core->File, boat.Path(), "the boat must be authored active");
    // The tolerance lets rounding pass: 0.00005 is accepted, 0.001 is not.
    if (std::abs(boat.Position().Z) > 1e-4f)
        check.Add(core->File, boat.Path(), "the boat's root must stand at z = 0, where the net's distance is measured");
}

// Reads the configuration and the templates once and hands them to each check. All findings go
// into the same Check, so one check's early return does not keep the next from running.
void CheckActivities(Check& check) {
    const auto params = FromParsedJson<ParamsWrapper>(check.Load<Configuration>().Document());
    const auto& templates = check.Load<Templates>();
    CheckTrades(check, *params, templates);
    CheckCounterOrders(check, *params);
    CheckCapacities(check, *params);
    // Runs CheckHome for each home world found; if there is none, nothing is reported for it.
    templates.ForEach<WorldBehaviour>([&](const std::string& file, const WorldBehaviour& world) {
        if (world.Locality == LocalityType::Home) CheckHome(check, templates, file, world);
    });
    CheckCore(check, templates);
}

// Nothing calls this by name: its constructor stores its address in the list of rules, so it has
// to live as long as the program.
const Registered<Rule> rule{{.Name = "activities", .Run = CheckActivities}};

}  // namespace
}  // namespace Tools
