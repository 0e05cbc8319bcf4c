/*
 * Chooses the picture for the active quest. FetchIcon builds a short-lived picker over the quest
 * and the facts, and the picker goes by the action to a method that parses the target and asks a
 * catalogue for the sprite. An empty sprite means "no picture" throughout, so a target that cannot
 * be parsed needs no error handling: it ends in the fallback icon.
 */
#include "quests/rules/QuestIcon.h"

#include "base/Sequences.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "presentation/catalogues/IAssetsService.h"
#include "presentation/catalogues/ICollectablesService.h"

namespace Borea {
namespace {

/// The icon of one quest, by its action. A quest without a goal has none.
class IconPicker {
public:
    // Keeps references only, so the quest, the facts and both services must outlive the picker,
    // and the world and params in the facts must not be null.
    IconPicker(const QuestValue& quest, const QuestFacts& facts, const IAssetsService& assets,
               const ICollectablesService& collectables)
        : _quest(quest), _world(*facts.World), _params(*facts.Params), _assets(assets), _collectables(collectables) {}

    // Returns an empty sprite for an action without a picture; FetchIcon turns that into the
    // fallback.
    Sprite Pick() const {
        switch (_quest.ActionType) {
            case ActionType::Take: return OfTool();
            case ActionType::Build:
            case ActionType::Activate: return OfBuilding();
            case ActionType::Repair: return OfRepair();
            case ActionType::Upgrade: return OfUpgrade();
            case ActionType::Collect:
            case ActionType::Sell: return OfGoods();
            case ActionType::Use: return OfUse();
            case ActionType::Destroy: return OfHurdle();
            case ActionType::Deliver:
            case ActionType::Rescue:
            case ActionType::Talk: return OfSettlers();
            case ActionType::Slain: return OfEnemy();
            case ActionType::Trigger: return OfTrigger();
            default: return {};
        }
    }

private:
    Sprite OfTool() const {
        const auto goal = _quest.TargetValueAs<ToolQuestValue>();
        return goal ? _assets.ToolIcon(goal->Type, 0) : Sprite{};
    }

    Sprite OfBuilding() const {
        const auto goal = _quest.TargetValueAs<BuildingQuestValue>();
        // The world is passed along so that the type can be settled from it, unlike in OfRepair,
        // which uses only a type that the goal itself carries and otherwise asks for None.
        return goal ? _assets.BuildingIcon(goal->TypeSafe(_world), 0) : Sprite{};
    }

    Sprite OfRepair() const {
        const auto goal = _quest.TargetValueAs<BuildingQuestValue>();
        return goal ? _assets.BuildingRepairIcon(goal->TypeOpt.value_or(BuildingType::None), 0) : Sprite{};
    }

    Sprite OfUpgrade() const {
        const auto goal = _quest.TargetValueAs<UpgradeQuestValue>();
        return goal ? _assets.UpgradeIcon(goal->Type, goal->Level) : Sprite{};
    }

    Sprite OfGoods() const {
        const auto goal = _quest.TargetValueAs<CollectableQuestValue>();
        return goal ? _collectables.FindSprite(goal->Value->Type) : Sprite{};
    }

    Sprite OfUse() const {
        // A use quest is about either goods or a sink. Goods share the picture of collect and sell
        // quests; a sink needs a non-empty id to look up.
        if (_quest.TargetValueType == TargetValueType::Collectable) return OfGoods();
        const bool namesSink = _quest.TargetValueType == TargetValueType::Sink && !_quest.TargetValue.empty();
        return namesSink ? _assets.SinkIcon(_quest.TargetValue) : Sprite{};
    }

    Sprite OfHurdle() const {
        const auto goal = _quest.TargetValueAs<HurdleQuestValue>();
        // If the hurdle has no icon of its own, or the goal cannot be parsed, the pickaxe is shown
        // at the level the character has now.
        if (const Sprite icon = goal ? _assets.HurdleIcon(goal->Value) : Sprite{}) return icon;
        return _assets.ToolIcon(ToolType::Pickaxe, OrBlank(_world.Character).ToolLevel(ToolType::Pickaxe));
    }

    /// The settler on the rope comes first, then one who still waits in the ice.
    Sprite OfSettlers() const {
        // This one quest has a joint picture, so it is matched by id before the rule of showing a
        // single settler applies.
        if (_quest.Id == "rescue-shaman-and-smith") return _assets.ShamanAndSmithIcon();
        const auto goal = _quest.TargetValueAs<NpcQuestValues>();
        if (!goal) return {};

        const auto listed = Filter(_world.Npc, [&](const auto& npc) { return goal->Contains(npc->Id); });
        // Pairs compare by their first member and then by the second, with false before true.
        // Roped gives (false, true), Frozen (true, false) and other states (true, true), so the
        // smallest is a roped settler if there is one, then a frozen one, then somebody else from
        // the list.
        const Shared<Npc> shown = MinBy(listed, [](const Shared<Npc>& npc) {
            return std::pair{npc->State != NpcState::Roped, npc->State != NpcState::Frozen};
        });
        if (shown) return _assets.NpcIcon({}, shown->Type);

        // None of the listed settlers is in the world, so there is no type to go by and the first
        // id of the goal is used instead. This relies on a parsed goal naming at least one.
        const std::string& firstId = goal->Values.front().Id;
        return firstId.empty() ? Sprite{} : _assets.NpcIcon(firstId, NpcType::None);
    }

    Sprite OfEnemy() const {
        const auto goal = _quest.TargetValueAs<EnemyQuestValue>();
        // A goal may leave the enemy's type open, and then there is no particular enemy to show.
        return goal && goal->Type != EnemyType::None ? _assets.EnemyIcon(goal->Type) : Sprite{};
    }

    Sprite OfTrigger() const {
        if (_quest.TargetValueType == TargetValueType::Expedition && !_quest.TargetValue.empty()) {
            if (_quest.TargetValue == "chest") return _assets.HurdleIcon("chest");
            // For an expedition trigger the settler in focus says more than the expedition's id.
            // With another focus the code runs on to OfFocusObject below.
            if (_quest.FocusObjectType == ObjectType::Npc) return _assets.NpcIcon(_quest.FocusObjectId, NpcType::None);
        }
        if (_quest.TargetValueType == TargetValueType::Transport) {
            return _assets.TransportIcon(ParseEnum<TransportType>(_quest.TargetValue));
        }
        return OfFocusObject();
    }

    Sprite OfFocusObject() const {
        if (_quest.FocusObjectType == ObjectType::Sign) {
            const auto sign = FirstOrDefault(_params.Progress->Signs, HasId(_quest.FocusObjectId));
            // A sign is shown by the picture of the locality it belongs to, not by one of its own.
            return sign ? _assets.LocalityIcon(sign->Locality) : Sprite{};
        }
        if (_quest.FocusObjectType != ObjectType::Building) return {};
        const auto building = FirstOrDefault(OrBlank(_params.Buildings).Values, HasId(_quest.FocusObjectId));
        // A building missing from the params yields the blank entry's type, and the catalogue is
        // still asked.
        return _assets.BuildingIcon(OrBlank(building).BuildingType, 0);
    }

    const QuestValue& _quest;
    const World& _world;
    const ParamsWrapper& _params;
    const IAssetsService& _assets;
    const ICollectablesService& _collectables;
};

}  // namespace

Sprite FetchIcon(const JournalQuery& query, const QuestFacts& facts, const IAssetsService& assets,
                 const ICollectablesService& collectables) {
    const Sprite icon = query.Quest() ? IconPicker{*query.Quest(), facts, assets, collectables}.Pick() : Sprite{};
    // Covers both ways to end up without a picture: no active quest, and a picker that found
    // nothing.
    return icon ? icon : assets.FallbackIcon();
}

}  // namespace Borea
