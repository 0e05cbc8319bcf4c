#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/quests/JournalQuery.h"
#include "support/Game.h"
#include "support/OfferDecliner.h"

namespace Borea {

/// A time that the player spent waiting for the game: a countdown, a regrowth.
struct BotWait {
    std::string QuestId;
    std::string Reason;
    /// Of game time, since the first start.
    double StartedAt = 0;
    double Seconds = 0;
};

/// A player who knows nothing but what the world and the screen show. Each step it reads the active quest and does
/// what its kind asks, through the joystick and taps alone; it may wait for a countdown as a player who looks away.
class QuestBot {
public:
    explicit QuestBot(Game& game);

    /// After each start of the game: the screens and services are new.
    void OnStarted();

    /// Empty once the line has ended.
    std::string ActiveQuestId() const;
    bool HasEnded() const { return ActiveQuestId().empty(); }
    /// The active quest, or none.
    Shared<QuestValue> ActiveQuest() const;
    /// The ids of the whole line, in order.
    std::vector<std::string> QuestIds() const;

    /// Skips the comic, if it shows, and waits for the first card.
    void PassOpening();
    /// Plays until the line has moved past the quest that is active once the screen has settled, and gives its id;
    /// none when the line has ended. Throws, naming what held it up, after `limit` seconds.
    std::string PlayQuest(double limit = 600);
    /// Lets cutscenes, dialogs, rewards and the turning card end, so that the world can be played.
    void Settle(double limit = 90);

    /// Seconds of game time since the first start.
    double GameSeconds() const;
    const std::vector<BotWait>& Waits() const { return _waits; }
    /// Each kind of screen that shows a close button is left by Escape, the phone's back key, the first time it is met;
    /// these are the kinds it left, and those that Escape did not close as their own button would.
    const std::set<std::string>& LeftByEscape() const { return _leftByEscape; }
    const std::vector<std::string>& KeptOpenByEscape() const { return _keptOpenByEscape; }
    int EscapesPressed() const { return _escapesPressed; }

private:
    /// With BOREA_PLAY_TRACE set, says what the player does.
    void Trace(const std::string& line) const;
    bool IsQuestOver(const std::string& id) const;
    bool IsCutscenePlaying() const;
    /// Taps the way out of the screen on top, never a purchase or an advert. False when none is open.
    bool DismissOverlay();
    /// Presses Escape on a screen that has a close button, the first time that kind is met; false when it was met
    /// before.
    bool LeaveByEscape(const Ref<SceneObject>& root, const std::string& name);

    void Take(const QuestValue& quest);
    void Collect(const QuestValue& quest);
    /// Trades at the post for what the quest asks, or else that trade, when a trade gives it. False when none does.
    bool Trade(Shared<TraderValue> trade = nullptr);
    /// Feeds the factory's box and takes its products until the condition holds. False when it is no factory.
    bool Produce(const std::string& factoryId, const std::function<bool()>& until);
    void BuildOrActivate(const QuestValue& quest);
    void Upgrade(const QuestValue& quest);
    void Rescue(const QuestValue& quest);
    void ExpectCardLeadsToTheIce(const QuestValue& quest) const;
    void Talk(const QuestValue& quest);
    /// Once the town is hungry, or `now`, brings what its settlers ordered to the counter and picks up what they paid
    /// there.
    void FeedTown(bool now = false);
    std::string CounterId() const;
    /// Pulls a settler that took a rope in passing to the fire. False when nobody is on the rope.
    bool BringInTow();
    /// Brings what a hungry settler ordered to the counter, and waits until they have eaten.
    void Feed(const std::string& npcId);
    void Destroy(const QuestValue& quest);
    void Deliver(const QuestValue& quest);
    void Slay(const QuestValue& quest);
    /// Goes where the quest takes place: to the other city by its sign, or into the trigger.
    void Travel(const QuestValue& quest);
    /// Boards the sled for the first level of the locality not yet done, with what it costs.
    void SetOut(LocalityType locality);
    /// Meets the running level's objectives and goes home.
    void PlayExpedition();
    void Approach(const QuestValue& quest);

    /// The goods that the card lists as still needed.
    List<Collectable> Needed() const;
    /// Breaks hurdles that yield it until that much is carried. False when none can be found or reached.
    bool Gather(CollectableType type, int amount, const std::function<bool()>& until = {});
    /// Cuts the ripe plants of the field until the condition holds.
    bool Harvest(const std::string& fieldId, const std::function<bool()>& until);
    /// Walks to what lies about of the type, the nearest first, until the condition holds. False when none is left.
    bool PickUp(CollectableType type, const std::function<bool()>& until);
    /// Hits hurdles that the render service finds for the id (a type, a tag or a yield) until the condition holds.
    bool HitHurdles(const std::string& id, const std::function<bool()>& until, int most = 60);
    /// Carries what the sink lacks to it, gathering it first.
    void FillSink(const std::string& sinkId, const std::function<bool()>& until);
    Shared<Sink> SinkOf(const std::string& buildingId) const;
    /// Drags the settler to the fire.
    void Drag(const std::string& npcId);
    /// Whether the character stands near enough to the point for its buttons to show.
    bool IsNear(Vector3 point) const;
    /// Stands by the object until the button shows, and taps it.
    bool TapNear(Vector3 point, const std::string& button, float within = 2.5f);
    /// Waits for the countdown of the quest's activity, as a player who turns to something else.
    void WaitForActivity(const JournalQuery& query);
    void WaitOver(double seconds, const std::string& reason);
    /// Walks, ignoring a walk that gets stuck: the caller reads the world again.
    bool TryWalk(Vector3 point, const WalkOptions& options);

    // Beyond the woods: the lake, the town's repairs and workshops of the second chapter, the old mine.

    /// Does the quest in a way of its own when it is one of these; false when the ordinary way serves.
    bool PlayBeyond(const QuestValue& quest);
    /// What no standing hurdle yields, reaped in a field once it is ripe or made in a workshop of the town, until the
    /// condition holds. False when nothing in the town gives it.
    bool GrowOrMake(CollectableType type, const std::function<bool()>& until);
    bool Reap(CollectableType type, const std::function<bool()>& until);
    /// A workshop stands still while its worker queues at the counter: feeds the town then.
    void TendWorkers(const std::string& buildingId);
    /// Opens the nearest gate on the way in whose key lies about, which the level's objectives may not name.
    /// False when none is left.
    bool OpenGates();
    /// Goes after the nearest beast that the level asks to slay, south of that z. False when none is left there.
    bool HuntBefore(float z);
    /// Climbs a mended ladder first when the spot lies on the ledge above.
    void ClimbToward(Vector3 point);
    /// The boat and the net: boards, fishes, lands the catch at the pier and takes it from the pile.
    bool PlayOnWater(const QuestValue& quest);
    /// Whether the character rows the boat, and so can do nothing ashore until it lands.
    bool IsAboard() const;
    void Board();
    /// Brings in about that many fish.
    void Fish(int wanted);
    /// Steers the boat at the moving target until the condition holds. False after `limit` seconds.
    bool Row(const std::function<Vector3()>& target, const std::function<bool()>& until, double limit);
    /// Rows to the spot by the lake, round the end of the pier's walk when that stands in the way.
    bool RowAroundPier(Vector3 target, const std::function<bool()>& until);

    // The sled's rescues.
    /// Sets out for the levels that the quest's expedition quest counts, or takes the chest for one that is met.
    void Raid(const QuestValue& quest);
    /// Takes the chest that the settler holds for a met rescue, and claims what is in it.
    void TakeChest(const QuestValue& quest);
    /// Opens the level's gates and cages with keys from its strongboxes. False when none is shut.
    bool OpenLocks();
    /// Breaks the hurdles that stand so near the point, as those that hold a towed block. False when none broke.
    bool ClearAround(Vector3 point, float within);

    // Between the towns.
    /// Goes home for what the quest's sink in another town lacks and comes back. False when nothing lacks.
    bool FetchFromHome(const QuestValue& quest);
    /// Takes the road to the other town by the button on the screen.
    void ChangeCity(LocalityType to);
    /// Gets that much of the type, from hurdles or from the workshop that makes it. False when it cannot be had.
    bool Obtain(CollectableType type, int amount);
    /// Drinks the potion or opens the find that the quest asks to use. False when it is no such good.
    bool UseGoods(const QuestValue& quest);

    // The mine under Home.
    /// Goes down into the first open level of a locality that a building at Home leads to, rather than the sled's
    /// map, with what it costs. False when the map leads there.
    bool EnterFromBuilding(LocalityType locality);
    /// In an expedition, breaks what yields the goods that the quest asks to collect there. False when it asks
    /// none, or none can be reached yet.
    bool CollectForQuest();
    /// How many products a workshop is loaded for at once: what the card still lists, as far as its box holds and a
    /// minute's wait lasts.
    int BatchOf(const FactoryValue& factory) const;
    /// How many products the inputs in the workshop's box make, at least one.
    int CyclesIn(const FactoryValue& factory) const;

    /// What the card's camera would show, or none.
    Ref<SceneObject> FocusObject(const QuestValue& quest) const;
    std::optional<Vector3> FocusPosition(const QuestValue& quest) const;
    Vector3 BonfirePosition() const;

    Game& _game;
    std::optional<OfferDecliner> _decliner;
    std::vector<BotWait> _waits;
    std::set<std::string> _leftByEscape;
    std::vector<std::string> _keptOpenByEscape;
    int _escapesPressed = 0;
    DateTime _startedAt;
    /// Hurdles that stood a hit and did not break, which the character's tools cannot break.
    std::vector<std::string> _unbreakable;
    /// Gates tried in this run, which are not tried again.
    std::vector<std::string> _triedGates;
    /// While the town is being fed: what that asks for starts no second round.
    bool _isFeeding = false;
    /// While a settler is roped and pulled to the fire: a walk held up on the way starts no second pull.
    bool _isTowing = false;
    /// Of game time: when the town's hunger is looked at again.
    double _nextMeal = 0;
};

}  // namespace Borea
