/*
 * Checks the quest line for mistakes in its authoring and for references that lead nowhere. Run
 * goes through the quests in order, testing each one's id, texts, goal, focus and unlocks, and
 * then checks the quest ids mentioned elsewhere and the lines of the dialogs. The position of the
 * current quest is kept in _index, which Add uses to name the file and quest of a problem, so Add
 * belongs to the quest loop only. Data comes from the parsed configuration, QuestReferences and
 * the English texts.
 */
#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "base/RecordJson.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "content/quests/QuestReferences.h"
#include "content/strings/StringTables.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "quests/rules/QuestCard.h"

namespace Tools {
namespace {

using namespace Borea;

/// The unlock quest of a sign that is available from the start.
constexpr std::string_view Automatic = "auto";

// Pairs an action with the types of target it can work on. Actions not listed, Trigger among them,
// accept any type, which is why later checks have to ask about Trigger separately.
bool FitsAction(ActionType action, TargetValueType type) {
    switch (action) {
        case ActionType::Take: return type == TargetValueType::Tool;
        case ActionType::Build:
        case ActionType::Activate:
        case ActionType::Repair: return type == TargetValueType::Building;
        case ActionType::Upgrade: return type == TargetValueType::Level;
        case ActionType::Collect:
        case ActionType::Sell: return type == TargetValueType::Collectable;
        case ActionType::Use: return type == TargetValueType::Collectable || type == TargetValueType::Sink;
        case ActionType::Destroy: return type == TargetValueType::Hurdle;
        case ActionType::Deliver:
        case ActionType::Rescue:
        case ActionType::Talk: return type == TargetValueType::Npc;
        case ActionType::Slain: return type == TargetValueType::Enemy;
        default: return true;
    }
}

/// Whether the world can have fulfilled the quest before it opens, in which case it skips its start.
bool CanOpenComplete(const QuestValue& quest) {
    switch (quest.ActionType) {
        // An unreadable tool parses to an empty optional, which differs from DigShovel and so
        // counts as able to open complete.
        case ActionType::Take: return TryParseEnum<ToolType>(quest.TargetValue) != ToolType::DigShovel;
        case ActionType::Use: return quest.TargetValueType == TargetValueType::Collectable;
        case ActionType::Trigger:
            return quest.TargetValueType == TargetValueType::Locality ||
                   quest.TargetValueType == TargetValueType::Transport;
        case ActionType::Find:
        case ActionType::Slain:
        case ActionType::Talk: return false;
        default: return true;
    }
}

/// Throws what the game would throw on reading the goal.
void ReadGoal(const QuestValue& quest) {
    switch (quest.TargetValueType) {
        case TargetValueType::Tool: quest.TargetValueAs<ToolQuestValue>(); break;
        case TargetValueType::Building:
            // A Trigger on a building does not have its target read as a BuildingQuestValue, so
            // nothing is tried for it here.
            if (quest.ActionType != ActionType::Trigger) quest.TargetValueAs<BuildingQuestValue>();
            break;
        case TargetValueType::Locality: ParseEnum<LocalityType>(quest.TargetValue); break;
        case TargetValueType::Transport: ParseEnum<TransportType>(quest.TargetValue); break;
        default: quest.TargetAsAmount();
    }
}

/// The authoring rules of the quest line, which docs/quests.md explains.
class QuestLineCheck {
public:
    explicit QuestLineCheck(Check& check)
        : _check(check),
          _config(check.Load<Configuration>()),
          _references(check.Load<QuestReferences>()),
          _params(FromParsedJson<ParamsWrapper>(_config.Document())),
          _progress(OrBlank(_params->Progress)) {}

    void Run() {
        // After this loop _index equals the number of quests and points at none, so the two checks
        // that follow report through _check with a file and node of their own.
        for (_index = 0; _index < _progress.Quests.Count(); ++_index) CheckQuest(*_progress.Quests[_index]);
        CheckMentions();
        CheckDialogLines();
    }

private:
    void CheckQuest(const QuestValue& quest) {
        // FindIndex gives the first quest with the id, so of two quests that share one only the
        // later is reported. With the same id at 2 and 5, quest 2 finds itself, while quest 5
        // finds 2 and fails.
        if (quest.Id.empty() || FindIndex(_progress.Quests, HasId(quest.Id)) != _index) Add("needs an id of its own");
        if (quest.Locality == LocalityType::None) Add("has no locality");
        if (!_check.Load<StringTables>().English().contains(TitleKeyOf(quest))) {
            Add(Format("there is no text {0}", TitleKeyOf(quest)));
        }
        if (Any(quest.Rewards, [](const auto& reward) { return !reward; })) Add("has a reward that cannot be read");
        CheckGoal(quest);
        CheckFocus(quest);
        CheckUnlocks(quest);
    }

    // Goes from the general to the particular and stops at the first problem up to the reading of
    // the goal, since a target of the wrong type or an unreadable one would only cause further
    // messages below.
    void CheckGoal(const QuestValue& quest) {
        if (quest.ActionType == ActionType::Find) return Add("nothing completes a Find quest");
        if (quest.TargetValue.empty()) return Add("has no target");
        if (!FitsAction(quest.ActionType, quest.TargetValueType)) {
            return Add(Format("{0} takes no target of type {1}", quest.ActionType, quest.TargetValueType));
        }
        try {
            ReadGoal(quest);
        } catch (const Error& error) {
            return Add(Format("the target {0} cannot be read: {1}", Quoted(quest.TargetValue), error));
        }
        // FitsAction lets a Trigger have a settler or a building as its target, but such a quest
        // is not held to the rules for delivering, talking or building.
        if (quest.TargetValueType == TargetValueType::Npc && quest.ActionType != ActionType::Trigger)
            CheckSettlers(quest);
        if (quest.TargetValueType == TargetValueType::Building && quest.ActionType != ActionType::Trigger)
            CheckBuilding(quest);
        if (quest.TargetValueType == TargetValueType::Sink && quest.ActionType == ActionType::Use) CheckSink(quest);
    }

    void CheckSettlers(const QuestValue& quest) {
        const NpcQuestValues settlers = *quest.TargetValueAs<NpcQuestValues>();
        for (const auto& [id] : settlers.Values) {
            // Lines are asked for only if the settler exists, and only for Talk, so an unknown
            // settler gives one message and not two.
            if (!_references.HasSettler(id)) {
                Add(Format("there is no settler {0}", Quoted(id)));
            } else if (quest.ActionType == ActionType::Talk && !_references.HasLines(id, quest.Id)) {
                Add(Format("the settler {0} has no lines for it", Quoted(id)));
            }
        }
    }

    /// A building that the configuration does not know has no type in the world, and its quest never ends.
    void CheckBuilding(const QuestValue& quest) {
        if (!Any(OrBlank(_params->Buildings).Values, HasId(quest.TargetValue))) {
            Add(Format("there is no building {0} in buildings.values", Quoted(quest.TargetValue)));
        }
    }

    /// A line without its text shows the bare key, and a speaker needs a name.
    void CheckDialogLines() {
        const auto& texts = _check.Load<StringTables>().English();
        for (const auto& line : _references.DialogLines()) {
            if (line.Key.empty() || !texts.contains(line.Key)) {
                _check.Add(line.File, line.Node, Format("there is no text {0}", Quoted(line.Key)));
            }
            // A line without an author is treated as spoken by None, which needs no name. An
            // author that is given but matches no kind leaves the optional empty and is reported.
            const auto author = line.Author.empty() ? std::optional(NpcType::None) : TryParseEnum<NpcType>(line.Author);
            if (!author) {
                _check.Add(line.File, line.Node, Format("there is no kind of settler {0}", Quoted(line.Author)));
            } else if (*author != NpcType::None && !texts.contains("npc." + ToLowerAscii(NameOf(*author)))) {
                _check.Add(line.File, line.Node, Format("the speaker {0} has no name", line.Author));
            }
        }
    }

    /// A sink that was filled earlier never completes the quest.
    void CheckSink(const QuestValue& quest) {
        const auto sink = FirstOrDefault(OrBlank(_params->Sinks).Values, HasId(quest.TargetValue));
        // The first quest has no quest before it to open the sink after, and an unknown sink has
        // nothing to compare.
        if (!sink || _index == 0) return;
        const std::string& previous = _progress.Quests[_index - 1]->Id;
        // The sink has to open right after the preceding quest: for the quest at index 4,
        // AfterQuestId must be the id of the quest at index 3. A sink tied to an earlier quest
        // could be filled too soon.
        if (sink->AfterQuestId != previous)
            Add(Format("its sink must open after {0}, and no earlier", Quoted(previous)));
    }

    void CheckFocus(const QuestValue& quest) {
        if (!IsFocusId(quest.FocusObjectType, quest.FocusObjectId)) {
            Add(Format("the focus id {0} finds no {1}", Quoted(quest.FocusObjectId), quest.FocusObjectType));
        }
        // This holds in addition to the test above: an id that suits the focus type is still
        // refused for a Build quest if no sink has it.
        if (quest.ActionType == ActionType::Build && !Any(OrBlank(_params->Sinks).Values, HasId(quest.FocusObjectId))) {
            Add("the focus id of a Build quest must be its sink's");
        }
    }

    // Each type of focus has its own form of id. No focus accepts any id, even an empty one, and
    // types not listed need only some text.
    bool IsFocusId(ObjectType type, const std::string& id) const {
        switch (type) {
            case ObjectType::None: return true;
            case ObjectType::Enemy: return TryParseEnum<EnemyType>(id).has_value();
            case ObjectType::Collectable: return TryParseEnum<CollectableType>(id).has_value();
            case ObjectType::Hurdle:
                // A tag is accepted as it stands, without a search for an object that carries it.
                // Otherwise the id names a collectable or a hurdle, whose "type:" prefix, spaces
                // and capitals are removed first: "type: Rock" is looked up as "rock".
                return id.starts_with("tag:") || TryParseEnum<CollectableType>(id) ||
                       OrBlank(_params->Hurdles).AsValue(ToLowerAscii(Trim(Replace(id, "type:", ""))));
            case ObjectType::Npc:
                return id.starts_with("tag:") || _references.HasSettler(id) ||
                       Any(EnumValues<NpcType>(), [&](NpcType kind) { return NameOf(kind) == id; });
            default: return !id.empty();
        }
    }

    void CheckUnlocks(const QuestValue& quest) {
        const auto opensWithIt = [&](const auto& entry) { return entry->UnlockQuestId == quest.Id; };
        const ExpeditionsWrapper& expeditions = OrBlank(_params->Expeditions);
        // Signs are counted rather than merely searched for, because the count serves twice: any
        // sign makes the quest an unlocking one, and more than one is a problem in itself.
        const int signs = CountIf(_progress.Signs, opensWithIt);
        const bool unlocks = signs > 0 || Any(expeditions.Values, opensWithIt) ||
                             Any(expeditions.Levels, opensWithIt) || Any(expeditions.Quests, opensWithIt);

        // The first quest always opens at its start.
        if (unlocks && _index > 0 && CanOpenComplete(quest)) Add("can open complete, and would then skip its unlocks");
        if (signs > 1) Add("unlocks more than one sign");
        if (CountIf(_progress.Events, Where(&EventValue::AfterQuestId, quest.Id)) > 1) Add("has more than one event");
    }

    void CheckMentions() {
        for (const auto& mention : _references.Mentions()) {
            // "auto" is no quest, so it is excused, but only where a sign names it. Anywhere else
            // it is looked up like other ids and reported.
            const bool isOpenSign = mention.Node.starts_with("progress.signs") && mention.QuestId == Automatic;
            if (!isOpenSign) CheckExists(mention);
        }
        // State changes of buildings and the quests of expeditions also refer to quest ids. They
        // are taken from the parsed parameters, so the file and node of each mention are put
        // together here.
        for (const auto& building : OrBlank(_params->Buildings).Values) {
            for (const auto& change : building->StateValues()) {
                CheckExists({_config.FileOf("buildings.values"), building->Id, change->QuestId});
            }
        }
        for (const auto& quest : OrBlank(_params->Expeditions).Quests) {
            // Only a target of type Quest holds a quest id; other types would be reported wrongly.
            // An absent value becomes an empty id, which CheckExists lets pass.
            if (quest->TargetType != ExpeditionQuestType::Quest) continue;
            CheckExists({_config.FileOf("expeditions.quests"), quest->Id, quest->TargetValue.value_or("")});
        }
    }

    void CheckExists(const QuestReferences::Mention& mention) {
        // An empty id means that no quest is named, which is allowed.
        if (mention.QuestId.empty() || Any(_progress.Quests, HasId(mention.QuestId))) return;
        _check.Add(mention.File, mention.Node, Format("there is no quest {0}", Quoted(mention.QuestId)));
    }

    /// A problem of the quest being checked.
    void Add(const std::string& message) {
        _check.Add(_config.FileOf(Format("progress.quests[{0}]", _index)), _progress.Quests[_index]->Id, message);
    }

    Check& _check;
    const Configuration& _config;
    const QuestReferences& _references;
    // Members are initialised in the order of their declaration, so this has to stay below
    // _config, from which it is parsed, and above _progress, which is taken from it. It also keeps
    // the parsed records alive while the checks refer to them.
    Shared<ParamsWrapper> _params;
    const ProgressWrapper& _progress;
    // Set by the loop in Run. CheckQuest compares it with the first position of an id, CheckSink
    // uses it to find the preceding quest, and CheckUnlocks to recognise the first.
    int _index = 0;
};

const Registered<Rule> rule{{.Name = "quests", .Run = [](Check& check) { QuestLineCheck{check}.Run(); }}};

}  // namespace
}  // namespace Tools
