/*
 * Gets the bot into an expedition through a building's door, breaks hurdles there for the goods a
 * collect quest wants, and sizes the batches that a workshop is loaded for. Both expedition steps
 * read the active quest afresh: its focus object decides which building is entered, and its
 * locality must match the running expedition before anything is collected. The batch sizes come
 * from the card's needs, what is carried and the workshop's limits, and change nothing in the
 * game. The count of runs that the box can feed is capped by the batch size, so the two agree.
 */
#include <algorithm>

#include "base/Sequences.h"
#include "framework/params/IParamsService.h"
#include "model/expeditions/ExpeditionIndex.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "play/bot/QuestBot.h"

namespace Borea {

// The localities that are entered from a building at Home rather than from the sled's map, and what a quest asks to
// bring out of an expedition beside the level's own objectives.

bool QuestBot::EnterFromBuilding(LocalityType locality) {
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    const auto value = FirstOrDefault(params->Expeditions->Values, Where(&ExpeditionValue::Locality, locality));
    if (!value || value->FromMap) return false;
    const auto quest = ActiveQuest();
    const Ref<SceneObject> building = quest ? FocusObject(*quest) : nullptr;
    if (!building) {
        throw Error(
            Format("the quest \"{0}\" is in {1}, and nothing at Home leads there", ActiveQuestId(), NameOf(locality)));
    }
    // The scene paths below are built from the bare name, so "Mine.Instance.3" is cut to "Mine".
    std::string name = building->Name();
    if (const auto instance = name.find(".Instance."); instance != std::string::npos) name.resize(instance);
    const Ref<SceneObject> entrance = FirstOrDefault(Game::FindAll(name + "/Entrance"));
    const Vector3 door = (entrance ? entrance : building)->Position();

    // The first level not met yet, or else the last that is open.
    const auto user = _game.Resolve<IUserService>().Latest()->Properties<Properties>();
    const auto record = FirstOrDefault(user->Expeditions, Where(&ExpeditionIndex::Locality, locality));
    Shared<ExpeditionLevelIndex> chosen;
    for (const auto& level : record ? record->Levels : List<ExpeditionLevelIndex>{}) {
        if (level->State == ExpeditionLevelState::Locked) continue;
        // A completed level gives way to the next open one, an uncompleted one stays. With 1 and 2
        // completed and 3 and 4 open this keeps 3; with all four completed it ends on 4.
        if (!chosen || chosen->State == ExpeditionLevelState::Completed) chosen = level;
    }
    const int number = chosen ? chosen->Level : 1;
    const auto level = FirstOrDefault(params->Expeditions->Levels, [&](const auto& entry) {
        return entry->Locality == locality && entry->Level == number && entry->ExpeditionQuestId.empty();
    });
    if (level) {
        for (const auto& items : {level->Cost, level->Required}) {
            for (const auto& item : items) {
                // Only goods of the character's own inventory are gathered here. Gather's result
                // is not read: a shortfall shows after the tap on play, as an overlay that throws.
                if (!item || !item->Collectable || AsInventoryType(item->Collectable->Type) != InventoryType::Character)
                    continue;
                Gather(item->Collectable->Type, item->Collectable->Amount);
            }
        }
    }
    const std::string enter = name + "/ExpeditionButton/Canvas/Enter";
    if (!TapNear(door, enter, 0.5f)) throw Error(Format("the {0} offers no way into {1}", name, NameOf(locality)));
    const bool isReplay = chosen && chosen->State == ExpeditionLevelState::Completed;
    const std::string play = Format("ExpeditionOverlay/Level{0}/{1}", number, isReplay ? "Replay" : "Play");
    for (int frame = 0; frame < 300 && !_game.CanTap(play); ++frame) _game.Step();
    if (!_game.CanTap(play)) throw Error(Format("level {0} of {1} cannot be started", number, NameOf(locality)));
    Trace(Format("goes down into level {0} of {1} by the {2}", number, NameOf(locality), name));
    _game.Tap(play);
    _game.Wait(0.5);
    // Checked before the wait for the world, so that a shortage is reported with the overlay's own
    // words and not as a wait that ran out.
    if (_game.IsVisible("NotEnoughCollectablesOverlay") || _game.IsVisible("FreeCollectableOverlay")) {
        throw Error(Format("level {0} of {1} asks for more than the character carries: {2}{3}", number,
                           NameOf(locality), Join(_game.Texts("NotEnoughCollectablesOverlay"), " "),
                           Join(_game.Texts("FreeCollectableOverlay"), " ")));
    }
    _game.WaitUntil([&] { return _game.IsPlaying(WorldType::Temporary); }, 30);
    _game.Wait(2);
    return true;
}

bool QuestBot::CollectForQuest() {
    const auto quest = ActiveQuest();
    const Shared<Expedition> running = _game.State()->Expedition;
    if (!quest || !running || quest->ActionType != ActionType::Collect || quest->Locality != running->Locality) {
        return false;
    }
    const auto goal = quest->TargetValueAs<CollectableQuestValue>();
    if (!goal || IsQuestOver(quest->Id)) return false;
    const CollectableType type = goal->Value->Type;
    // The quest may end while hurdles are being hit, so its end also stops the search, whatever is
    // then held.
    const auto enough = [&] { return IsQuestOver(quest->Id) || _game.Held(type) >= goal->Value->Amount; };
    if (enough()) return false;
    // What no hurdle within reach yields yet lies beyond what the objectives open: they come first.
    Trace(Format("looks for {0} for the quest", NameOf(type, Spelling::Lower)));
    return HitHurdles(NameOf(type, Spelling::Lower), enough);
}

namespace {

/// A wait for a batch that the player sits out, as the line promises no longer one early on.
constexpr double LongestBatch = 60;

int AmountOf(const List<Collectable>& goods, CollectableType type) {
    int amount = 0;
    for (const auto& item : goods) {
        if (item && item->Type == type) amount += item->Amount;
    }
    return amount;
}

}  // namespace

// Counts runs of the workshop, each giving `made` products. With 7 listed, 2 held and 2 made per
// run, 5 are lacking, which rounds up to 3 runs. At 20 seconds a run the time allows 59 / 20 = 2,
// so the answer is 2.
int QuestBot::BatchOf(const FactoryValue& factory) const {
    const int made = std::max(factory.Amount, 1);
    int listed = AmountOf(Needed(), factory.CollectableType);
    // A card that asks for the product itself lists the workshop's inputs instead.
    const auto quest = ActiveQuest();
    if (quest && quest->ActionType == ActionType::Collect) {
        const auto goal = quest->TargetValueAs<CollectableQuestValue>();
        if (goal && goal->Value->Type == factory.CollectableType) listed = std::max(listed, goal->Value->Amount);
    }
    listed -= _game.Held(factory.CollectableType);
    // The second taken off keeps several runs together under the full minute: 30 seconds a run
    // gives one, not two. A single run longer than that still counts as one.
    int most = std::max(1, static_cast<int>((LongestBatch - 1) / std::max(factory.Duration, 1.f)));
    for (const auto& input : factory.RequiredCollectables) {
        // This is the box's capacity for the input, not its present stock. An input without a
        // listed capacity sets no limit.
        const int held = AmountOf(factory.MaxCollectables, input->Type);
        if (input->Amount > 0 && held > 0) most = std::min(most, held / input->Amount);
    }
    // Holding more than is listed makes the count negative or zero, which is raised to 1. The
    // upper bound is kept at 1 or more because clamp needs it no lower than the lower one.
    return std::clamp((listed + made - 1) / made, 1, std::max(most, 1));
}

int QuestBot::CyclesIn(const FactoryValue& factory) const {
    const auto sink = _game.State()->FindSink(factory.Id + Sink::AppendPostfix);
    int cycles = BatchOf(factory);
    for (const auto& input : factory.RequiredCollectables) {
        if (input->Amount <= 0) continue;
        // The scarcest input decides: 5 in the box at 2 a run feed 2 runs. A missing sink counts
        // as an empty box, and the resulting 0 is raised to 1 at the end.
        cycles = std::min(cycles, AmountOf(sink ? sink->Current : List<Collectable>{}, input->Type) / input->Amount);
    }
    return std::max(cycles, 1);
}

}  // namespace Borea
