// What the dig holes and the collections expect of the templates and the configuration.
#include <set>

#include "activities/holes/HoleBehaviour.h"
#include "activities/holes/HolesBehaviour.h"
#include "base/Format.h"
#include "base/RecordJson.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "content/templates/Templates.h"
#include "engine/physics/Collider.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "objects/sources/ToolBehaviour.h"

namespace Tools {
namespace {

using namespace Borea;

void CheckHoleSpots(Check& check, const ParamsWrapper& params, const std::string& file, const HolesBehaviour& holes) {
    const int active = OrBlank(OrBlank(params.Values).Default).ArchaeologicalHolesCount;
    const auto add = [&](const std::string& node, const std::string& message) { check.Add(file, node, message); };
    // Equal numbers fail too, since every spot would then be in use: with 5 holes out at a time,
    // at least 6 spots are needed.
    if (static_cast<int>(holes.Holes().size()) <= active) {
        add(holes.Owner().Name(),
            Format("has {0} hole spots, but {1} are out at a time: give it more", holes.Holes().size(), active));
    }
    // Starts empty for each HolesBehaviour, so ids must differ within one but may recur in
    // another.
    std::set<std::string> ids;
    for (const Ref<HoleBehaviour>& hole : holes.Holes()) {
        const std::string node = hole->Owner().Name();
        if (hole->Id().empty()) add(node, "has no id");
        // An empty id enters the set as well, so the second hole without an id gets both problems.
        if (!ids.insert(hole->Id()).second) add(node, Format("shares its id {0} with another hole", hole->Id()));
        // Without a holes section no type is known, and each hole is reported instead of the check
        // breaking off.
        const bool known = params.Holes && Any(params.Holes->Values, Where(&HoleValue::Type, hole->Type()));
        if (!known) add(node, Format("has the type \"{0}\", which holes.values does not list", hole->Type()));
        const auto collider = hole->Owner().GetComponent<Collider>();
        if (!collider || !collider->IsTrigger()) add(node, "needs a trigger collider, where the character digs");
        if (!hole->StatesBehaviour() || !hole->StatesBehaviour()->HoleAnimator()) add(node, "needs an animator");
        if (!hole->Hint()) add(node, "needs the hint that asks for the spade");
    }
}

void CheckHoles(Check& check) {
    const auto& config = check.Load<Configuration>();
    const auto params = FromParsedJson<ParamsWrapper>(config.Document());
    bool homeHasHoles = false;
    check.Load<Templates>().ForEach<HolesBehaviour>([&](const std::string& file, const HolesBehaviour& holes) {
        // The old value is kept in the test, or a later file of another locality would reset it.
        homeHasHoles = homeHasHoles || file.find("Home") != std::string::npos;
        CheckHoleSpots(check, *params, file, holes);
    });
    // ForEach calls back only for behaviours that exist, so a Home without one has to be noticed
    // after the loop.
    if (!homeHasHoles)
        check.Add("content/templates/Worlds-Stripped/Localities/Home.json", "Holes", "Home has no dig holes");

    // A reward of 0 Fossils does not count as giving any.
    const auto fossils = [](const Shared<HoleValue>& hole) {
        return hole->Reward && hole->Reward->Type == CollectableType::Fossil && hole->Reward->Amount > 0;
    };
    if (!params->Holes || !Any(params->Holes->Values, fossils)) {
        check.Add(config.FileOf("holes.values"), "holes.values", "no kind of hole gives Fossils");
    }

    const auto tradesShovel = [](const Shared<TraderValue>& trade) {
        return trade->Tool && trade->Tool->Type == ToolType::DigShovel;
    };
    // One source is enough, a trade or a pickup placed in any template. The callback below keeps a
    // trade found here.
    bool found = params->Trader && Any(params->Trader->Values, tradesShovel);
    // Load hands back the templates that were read for the first loop, so this second pass does
    // not read them again.
    check.Load<Templates>().ForEach<ToolBehaviour>(
        [&](const std::string&, const ToolBehaviour& tool) { found = found || tool.Type() == ToolType::DigShovel; });
    if (!found)
        check.Add(config.FileOf("trader.values"), "trader.values",
                  "nothing gives the dig shovel: no trade and no pickup");
}

const Registered<Rule> rule{{.Name = "holes", .Run = CheckHoles}};

}  // namespace
}  // namespace Tools
