/*
 * Makes the trip home for goods that a city's sink asks for, and uses up potions and finds for
 * quests that want them used. FetchFromHome works out what is lacking, then runs ChangeCity,
 * Obtain for each good, and ChangeCity back. It leaves the filling of the sink to its caller.
 * FetchFromHome and UseGoods return false when the quest is not their concern, and throw when it
 * is but the way to meet it is not there.
 */
#include "base/Sequences.h"
#include "framework/params/IParamsService.h"
#include "play/bot/QuestBot.h"

namespace Borea {

// Between the towns: Varada asks for goods that are made at Home, and a player goes home for them.

bool QuestBot::FetchFromHome(const QuestValue& quest) {
    // Kept for the way back, since the state's locality changes with the trip.
    const LocalityType here = _game.State()->Locality;
    if (here == LocalityType::Home || !IsCity(here)) return false;
    Shared<Sink> sink;
    if (quest.FocusObjectType == ObjectType::Sink) sink = _game.State()->FindSink(quest.FocusObjectId);
    // The sink is sought in the quest's focus first, then in its target, then through the building
    // that the target names; the first one found is used.
    if (!sink && quest.TargetValueType == TargetValueType::Sink) sink = _game.State()->FindSink(quest.TargetValue);
    if (!sink && quest.TargetValueType == TargetValueType::Building) {
        const auto building = quest.TargetValueAs<BuildingQuestValue>();
        if (building) sink = SinkOf(building->IdOpt);
    }
    if (!sink || !sink->Unlocked) return false;
    std::vector<Shared<Collectable>> lacking;
    for (const auto& left : sink->Left()) {
        // Goods of another inventory type are passed over, and so cannot cause a trip.
        if (left->Amount <= 0 || AsInventoryType(left->Type) != InventoryType::Character) continue;
        // The entry keeps the whole amount left, not the shortfall, because Obtain compares it
        // with the amount held. With 5 left and 2 held, Obtain is asked for 5 and stops when 5 are
        // held.
        if (_game.Held(left->Type) < left->Amount) lacking.push_back(left);
    }
    if (lacking.empty()) return false;
    Trace(Format("goes home for {0} for {1}", CollectablesConverter::Write(List<Collectable>(lacking)), sink->Id));
    ChangeCity(LocalityType::Home);
    for (const auto& need : lacking) {
        if (!Obtain(need->Type, need->Amount)) {
            throw Error(Format("{0} asks for {1} {2}, which the town does not give", sink->Id, need->Amount,
                               NameOf(need->Type, Spelling::Lower)));
        }
    }
    ChangeCity(here);
    return true;
}

void QuestBot::ChangeCity(LocalityType to) {
    // Being there already is no error, so callers need not check first.
    if (_game.State()->Locality == to) return;
    constexpr auto Button = "HomeHud/Travel";
    // Settle runs before the wait for the button, and again after the arrival.
    Settle();
    _game.WaitUntil([&] { return _game.CanTap(Button); }, 10);
    if (!_game.CanTap(Button)) {
        throw Error(Format("the way from {0} to {1} is not offered", NameOf(_game.State()->Locality), NameOf(to)));
    }
    Trace("takes the road to " + NameOf(to));
    _game.Tap(Button);
    _game.Wait(1);
    _game.WaitUntilLoaded();
    // Both conditions count: the world must be in play, and its state must name the new town.
    _game.WaitUntil([&] { return _game.IsPlaying(WorldType::Default) && _game.State()->Locality == to; }, 60);
    _game.Wait(1);
    Settle();
}

bool QuestBot::Obtain(CollectableType type, int amount) {
    // What no hurdle yields is grown, made or bought, as Gather does in its turn; a workshop takes a few rounds of it.
    const auto enough = [&] { return _game.Held(type) >= amount; };
    for (int rounds = 0; rounds < 4 && !enough(); ++rounds) {
        // One fruitless round is forgiven: when round 0 fails the loop goes on, but a failure in
        // round 1 or later ends it. The answer rests on the amount held, not on what Gather
        // returned.
        if (!Gather(type, amount) && !enough() && rounds > 0) break;
    }
    return enough();
}

// What the town's newcomers bring: a potion to drink, finds to open at the tent.

bool QuestBot::UseGoods(const QuestValue& quest) {
    // The goods to use are named by a collectable target; other kinds of target are left to the
    // caller.
    if (quest.TargetValueType != TargetValueType::Collectable) return false;
    const auto goal = quest.TargetValueAs<CollectableQuestValue>();
    if (!goal) return false;
    const CollectableType type = goal->Value->Type;
    if (type == CollectableType::PotionSpeed) {
        constexpr auto Drink = "HomeHud/Speed";
        _game.WaitUntil([&] { return IsQuestOver(quest.Id) || _game.CanTap(Drink); }, 10);
        if (!_game.CanTap(Drink))
            throw Error(Format("the quest \"{0}\" asks for a potion that the screen does not offer", quest.Id));
        Trace("drinks a speed potion");
        _game.Tap(Drink);
        _game.Wait(1);
        return true;
    }
    if (type != CollectableType::Fossil) return false;
    // A find is opened at the tent, which spends it.
    constexpr auto Collections = "CollectionsButton/Button", Open = "CollectionsOverlay/Panel/Open/One";
    const Ref<SceneObject> tent = FirstOrDefault(Game::FindAll("ArchaeologicalTent/Entrance"));
    if (!tent) throw Error("there is no archaeological tent to open a find at");
    // The button is offered near the tent, so the bot has to walk there before the overlay can be
    // opened.
    if (!TapNear(tent->Position(), Collections, 0.3f)) throw Error("the tent offers no collections");
    _game.WaitUntil([&] { return _game.CanTap(Open); }, 5);
    if (!_game.CanTap(Open)) throw Error("the collections offer no find to open");
    Trace("opens a find at the tent");
    _game.Tap(Open);
    _game.Wait(2);
    Settle();
    return true;
}

}  // namespace Borea
