#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <variant>

#include "base/Sequences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "objects/hurdles/HurdleBehaviour.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "presentation/render/IRenderService.h"
#include "support/Game.h"
#include "support/OfferDecliner.h"
#include "support/Shots.h"
#include "ui/overlays/NotEnoughCollectablesOverlay.h"

namespace Borea {
namespace {

using enum CollectableType;

/// Plays the game's own first chapter as a player would: by walking, waiting and tapping what the screen shows.
class FirstChapter : public testing::Test {
protected:
    FirstChapter() { DeclineOffers(); }

    void DeclineOffers() {
        _decliner.emplace(_game.Resolve<IUiService>());
        // A sink passed on the way asks for what the character lacks; a player who buys nothing closes it.
        _shortfalls.emplace(_game.Resolve<IUiService>());
    }

    std::string ActiveQuest() const { return _game.State()->Journal->ActiveQuestId; }
    bool IsComplete() const { return _game.State()->Journal->State == JournalState::Complete; }
    /// Whether the quest that is active now is complete, or has already made way for the next one.
    std::function<bool()> Completes() const {
        return [this, quest = ActiveQuest()] { return ActiveQuest() != quest || IsComplete(); };
    }

    /// The card has moved on to that quest and turned to face it.
    void AwaitQuest(const std::string& id, double limit = 20) {
        _game.WaitUntil([&] { return ActiveQuest() == id && !IsComplete(); }, limit);
        _game.WaitUntil([&] { return _game.IsVisible("Quest/Active"); }, 10);
        _game.WaitUntil([&] { return !_game.Resolve<ICutscenesService>().PlayingProperty().Value(); }, 30);
        EXPECT_THAT(CardFaults(), testing::IsEmpty()) << id;
    }

    /// The position of the quest in the line.
    std::ptrdiff_t IndexOf(const std::string& id) const {
        const auto& quests = _game.Resolve<IParamsService>().Current<ParamsWrapper>()->Progress->Quests;
        for (std::ptrdiff_t index = 0; index < std::ssize(quests); ++index) {
            if (quests[index]->Id == id) return index;
        }
        return -1;
    }

    /// Waits for that quest or a later one, since a starred quest done before its turn opens complete and moves on.
    /// Whether that very quest is the one to do.
    bool AwaitQuestOrLater(const std::string& id) {
        _game.WaitUntil([&] { return IndexOf(ActiveQuest()) >= IndexOf(id) && !IsComplete(); }, 30);
        const std::string active = ActiveQuest();
        AwaitQuest(active);
        return active == id;
    }

    void SkipOpening() {
        _game.WaitUntil([&] { return _game.CanTap("Skip"); }, 10);
        _game.Tap("Skip");
        const auto& user = _game.Resolve<IUserService>();
        _game.WaitUntil([&] { return Contains(user.Latest()->Properties<Properties>()->PlayedCutscenes, "intro"); },
                        30);
    }

    /// Chops the nearest trees until the character holds that much wood.
    void ChopUntil(int wood) {
        Break("wood", [&] { return _game.Held(Wood) >= wood; });
    }

    /// Whoever the character has on its rope.
    std::string Roped() const {
        const auto roped = FirstOrDefault(_game.State()->Npc, Where(&Npc::State, NpcState::Roped));
        return roped ? roped->Id : std::string{};
    }

    /// Goes to the settler and pulls whoever it ropes on the way, which is that one unless another stood in the way,
    /// to the fire. Returns the one it pulled.
    std::string Drag(const std::string& id) {
        _game.WalkTo(id, {.Within = 1.4f, .Until = [&] { return !Roped().empty(); }});
        _game.WaitUntil([&] { return !Roped().empty(); }, 5);
        const std::string dragged = Roped();
        const auto isDelivered = [&] { return _game.State()->FindNpc(dragged)->State >= NpcState::Delivered; };
        // Past the fire, so that the block in tow slides into it.
        const Vector3 from = _game.FindInWorld(dragged)->Position();
        _game.WalkTo(Vector3{from.X, 0, from.Z}.Normalized() * -3.2f, {.Until = isDelivered});
        _game.WaitUntil(isDelivered, 10);
        return dragged;
    }

    /// Clipped or overflowing texts of the quest card.
    std::vector<std::string> CardFaults() const {
        std::vector<std::string> faults = _game.TextFaults();
        std::erase_if(faults, [](const std::string& fault) { return fault.find("Quest") == std::string::npos; });
        return faults;
    }

    void AwaitThawed(const std::string& id) {
        _game.WaitUntil([&] { return _game.State()->FindNpc(id)->State > NpcState::Delivered; }, 15);
    }

    /// Walks up to the settler, taps its button and reads the dialog to its end.
    void Talk(const std::string& id) {
        // One who walks to their new home is followed there.
        _game.Talk(id, {.Within = 1.6f, .Tries = 6, .Pause = 1});
    }

    /// Seconds of game time since the test began.
    double Now() const { return (_game.Clock().UtcNow() - _began).TotalSeconds(); }

    /// Notes how long the player had nothing to do but watch a countdown.
    void Waited(const std::string& what, double from) {
        const double seconds = Now() - from;
        _waits.emplace_back(what, seconds);
        if (Now() < 30 * 60) EXPECT_LE(seconds, 61) << what << " keeps a new player waiting";
    }

    /// The nearest hurdle of that kind that stands clear of the open sinks, which would take what the character carries
    /// on its way.
    Ref<SceneObject> NearestHurdle(const std::string& what) {
        const auto found = _game.Resolve<IRenderService>().FindAsync(what, ObjectType::Hurdle, 40);
        _game.WaitUntil([&] { return found.IsCompleted(); });
        const Vector3 player = _game.Player()->Position();
        const auto isClear = [&](const Ref<IRenderObject>& hurdle) {
            const Vector3 at = hurdle->Parent()->Position();
            if (Any(_unreachable, [&](const Vector3& skipped) { return Distance(skipped, at) < 0.1f; })) return false;
            return !Any(_game.State()->Sinks, [&](const Shared<Sink>& sink) {
                return sink->Unlocked && sink->Type == SinkType::Default &&
                       Distance(Vector3{sink->Position.X, 0, sink->Position.Z}, Vector3{at.X, 0, at.Z}) < 3.5f;
            });
        };
        const auto clear = Filter(found.Result(), isClear);
        if (clear.empty()) return {};
        return MinBy(clear,
                     [&](const Ref<IRenderObject>& hurdle) { return Distance(hurdle->Parent()->Position(), player); })
            ->Parent();
    }

    /// Walks up to the point, and when a building stands in the way, around it from the north, the side of the street.
    bool Reach(Vector3 point, const std::function<bool()>& done) {
        for (const Vector3 via : {point, point + Vector3{0, 0, 3.5f}}) {
            try {
                if (via != point) _game.WalkTo(via, {.Within = 0.5f, .Limit = 30});
                _game.WalkTo(point, {.Within = 1, .Until = done, .Limit = 30});
                return true;
            } catch (const std::exception&) {
                continue;
            }
        }
        return false;
    }

    /// Breaks the nearest hurdles until that is done.
    void Break(const std::string& what, const std::function<bool()>& done) {
        for (int hurdles = 0; hurdles < 60 && !done(); ++hurdles) {
            const Ref<SceneObject> hurdle = NearestHurdle(what);
            ASSERT_TRUE(hurdle) << "no " << what << " is left to break";
            if (!Reach(hurdle->Position(), done)) {
                // Walled in by others of its kind: one of those first.
                _unreachable.push_back(hurdle->Position());
                continue;
            }
            _game.Wait(2);
            DismissScreens();
        }
        ASSERT_TRUE(done()) << what;
    }

    void Gather(CollectableType type, int amount, const std::string& what) {
        Break(what, [&] { return _game.Held(type) >= amount; });
    }

    /// Closes what a finished upgrade, trade or claim shows, or what a sink passed on the way asks, as a player taps
    /// it away.
    void DismissScreens() {
        static constexpr std::string_view Closes[] = {"RewardOverlay/Close",   "HungerTutorialOverlay/Close",
                                                      "TraderOverlay/Close",   "NotEnoughCollectablesOverlay/Close",
                                                      "SkipTimeOverlay/Close", "MissingToolsOverlay/Close"};
        // What a claim shows comes up a moment after it.
        _game.Wait(1.5);
        for (int taps = 0; taps < 12 && !_game.Resolve<IUiService>().Overlays().empty(); ++taps) {
            _game.Wait(0.5);
            if (_game.IsVisible("CloseAdvert")) {
                _game.CloseAdvert();
                continue;
            }
            for (const std::string_view close : Closes) {
                if (!_game.CanTap(close)) continue;
                _game.Tap(close);
                break;
            }
        }
        _game.WaitUntil([&] { return _game.Resolve<IUiService>().Overlays().empty(); }, 10);
    }

    /// Cuts the ripe corn of the field until that is done or none is left.
    void HarvestCorn(const std::function<bool()>& done) {
        // Up to each plant in turn, from the path below its row, with the sickle out.
        const auto ripe = [] {
            return Filter(Engine::Scenes::FindComponents<HurdleBehaviour>(), [](const Ref<HurdleBehaviour>& plant) {
                const Vector3 at = plant->Owner().Position();
                return plant->Owner().Find("Root")->ActiveSelf() && std::abs(at.X - 17.2f) < 2.5f &&
                       std::abs(at.Z - 12.6f) < 2.5f;
            });
        };
        _game.WalkTo(Vector3{17.2f, 0, 8.5f});
        for (int plants = 0; plants < 12 && !done() && !ripe().empty(); ++plants) {
            const Vector3 plant = ripe().front()->Owner().Position();
            _game.WalkTo(plant - Vector3{0, 0, 1.2f}, {.Within = 0.4f, .Until = done});
            _game.WaitUntil(
                [&] {
                    return done() || !Any(ripe(), [&](const Ref<HurdleBehaviour>& other) {
                               return Distance(other->Owner().Position(), plant) < 0.5f;
                           });
                },
                10);
        }
    }

    /// Once the town is hungry, as its bar shows, cuts what corn is ripe, brings it to the counter and picks up what
    /// the settlers paid there.
    void FeedTown(bool anyway = false) {
        const Shared<Hunger> hunger = _game.State()->Hunger;
        if (!hunger || !hunger->Enabled || (hunger->Value > 0.5f && !anyway)) return;
        HarvestCorn([&] { return false; });
        if (_game.Held(Corn) == 0) return;
        _game.WalkTo("counter-append-sink", {.Until = [&] { return _game.Held(Corn) == 0; }});
        _game.Wait(8);
        if (const auto coins = _game.State()->FindSource("counter-source");
            coins && coins->Value && coins->Value->Amount > 0)
            _game.WalkTo("counter-source", {.Within = 0.5f});
        ++_meals;
    }

    /// Gathers the stone and wood that the building's sink asks for, once its quest has come, and builds it.
    void BuildFor(const std::string& quest, const std::string& building, int stone, int wood) {
        AwaitQuest(quest);
        Gather(Stone, stone, "stone");
        ChopUntil(wood);
        Build(building);
    }

    /// Hands in the goods at a plot's sink and waits out the build.
    void Build(const std::string& building) {
        const auto done = Completes();
        _game.WalkTo(building + "-sink", {.Until = [&] { return done() || IsBuilding(building); }});
        const double from = Now();
        _game.WaitUntil(done, 70);
        Waited("building " + building, from);
        DismissScreens();
    }

    bool IsBuilding(const std::string& building) const {
        const auto record = _game.State()->FindBuilding(building);
        return record && record->State != BuildingState::Locked;
    }

    /// Taps the upgrade on the panel of a building (at its entrance, or of the fire near it), and claims it when due.
    void Upgrade(const std::string& panel, const std::variant<std::string, Vector3>& at) {
        const auto done = Completes();
        const auto canTap = [&] { return _game.CanTap(panel + "Upgrade/Action"); };
        const Vector3 spot = std::holds_alternative<Vector3>(at)
                                 ? std::get<Vector3>(at)
                                 : _game.FindInWorld(std::get<std::string>(at))->Position();
        // The panel opens as the character walks up, so one who stands there already steps back first.
        for (int approaches = 0; approaches < 6 && !canTap(); ++approaches) {
            // A worker who has gone to the counter hungry comes back once fed.
            if (approaches > 0) FeedTown(true);
            if (approaches > 0) _game.WalkTo(spot + Vector3{0, 0, -3.5f});
            _game.WalkTo(spot, {.Until = canTap});
            _game.Wait(1);
        }
        _game.WaitUntil(canTap, 5);
        _game.Tap(panel + "Upgrade/Action");
        const double from = Now();
        _game.WaitUntil([&] { return done() || _game.CanTap(panel + "UpgradeTimer/Claim"); }, 70);
        if (!done()) _game.Tap(panel + "UpgradeTimer/Claim");
        _game.WaitUntil(done, 10);
        Waited("upgrading " + panel, from);
        DismissScreens();
    }

    /// Starts a trade at the post, waits out its countdown by the post and claims it.
    void Trade(const std::string& row) {
        _game.WalkTo("TradingPost/Entrance", {.Until = [&] { return _game.CanTap("TradeButton/Button"); }});
        _game.WaitUntil([&] { return _game.CanTap("TradeButton/Button"); }, 5);
        _game.Tap("TradeButton/Button");
        _game.WaitUntil([&] { return _game.CanTap("TraderOverlay/" + row + "/Trade/Go"); }, 5);
        _game.Tap("TraderOverlay/" + row + "/Trade/Go");
        const double from = Now();
        _game.WaitUntil([&] { return _game.CanTap("TraderOverlay/" + row + "/Progress/Claim"); }, 70);
        Waited("trading " + row, from);
        _game.Tap("TraderOverlay/" + row + "/Progress/Claim");
        DismissScreens();
    }

    /// Walks the sled dog's way east to the wolves and shoots until enough have fallen.
    void Hunt(int skins) {
        DismissScreens();
        const auto done = Completes();
        for (int rounds = 0; rounds < 20 && !done(); ++rounds) {
            const auto wolf = _game.Resolve<IRenderService>().FindAsync("wolf", ObjectType::Enemy);
            _game.WaitUntil([&] { return wolf.IsCompleted(); });
            if (!wolf.Result()) {
                _game.Wait(5);
                continue;
            }
            _game.WalkTo(wolf.Result()->Parent()->Position(), {.Within = 3, .Until = done, .Limit = 20});
            _game.Wait(4);
        }
        ASSERT_TRUE(done()) << "the wolves are still about";
        // What the fallen wolves left lies on the snow; with none there, the camera finds a wolf to shoot for more.
        for (int pickups = 0; pickups < 10 && _game.Held(Skin) < skins; ++pickups) {
            const auto skin = _game.Resolve<IRenderService>().FindAsync("skin", ObjectType::Collectable);
            _game.WaitUntil([&] { return skin.IsCompleted(); });
            if (!skin.Result()) {
                _game.Wait(5);
                continue;
            }
            const int held = _game.Held(Skin);
            _game.WalkTo(skin.Result()->Parent()->Position(),
                         {.Within = 0.3f, .Until = [&] { return _game.Held(Skin) > held; }, .Limit = 20});
            _game.Wait(0.5);
        }
    }

    /// Keeps the picture when a shot folder is set, for looking at.
    void Shoot(const std::string& name) { KeepShot(_game, name); }

    void Report() const {
        for (const auto& [what, seconds] : _waits) std::cout << "waited " << seconds << " s " << what << '\n';
    }

    Game _game{{.QuestLine = true, .ShowsOpening = true}};
    std::optional<OfferDecliner> _decliner;
    std::optional<OverlayDecliner<NotEnoughCollectablesOverlay>> _shortfalls;
    Base::DateTime _began = _game.Clock().UtcNow();
    std::vector<std::pair<std::string, double>> _waits;
    int _meals = 0;
    std::vector<Vector3> _unreachable;
};

TEST_F(FirstChapter, ANewPlayerIsLedFromTheComicToTheDogSled) {
    // The comic, the flight through the storm, and the card.
    SkipOpening();
    EXPECT_TRUE(_game.Resolve<IUserService>().Latest()->Properties<Properties>()->ComicViewed);
    AwaitQuest("take-shovel");
    _game.Wait(1);
    Shoot("chapter1-new-game.png");

    _game.WalkTo("shovel", {.Until = [&] { return IsComplete(); }});
    const double firstReward = Now();
    EXPECT_LE(firstReward, 60) << "the first reward comes within a minute";
    AwaitQuest("take-pickaxe");
    _game.WalkTo("pickaxe", {.Until = [&] { return IsComplete(); }});
    AwaitQuest("collect-wood");
    ChopUntil(10);

    AwaitQuest("light-bonfire");
    _game.WalkTo("bonfire-sink", {.Until = [&] { return IsComplete(); }});
    AwaitQuest("upgrade-bonfire");
    ChopUntil(20);
    _game.WalkTo(Vector3{0, 0, -2.6f}, {.Until = [&] { return _game.CanTap("Upgrade/Action"); }});
    _game.WaitUntil([&] { return _game.CanTap("Upgrade/Action"); }, 5);
    _game.Tap("Upgrade/Action");
    _game.WalkTo(Vector3{0, 0, -6});
    AwaitQuest("deliver-smith", 60);
    EXPECT_EQ(_game.Held(Rope), 6);
    _game.WaitUntil([&] { return _game.Resolve<IUiService>().Overlays().empty(); }, 15);

    EXPECT_EQ(Drag("smith"), "smith");
    AwaitThawed("smith");
    const double firstRescue = Now();
    EXPECT_LE(firstRescue, 5 * 60) << "and the first rescue within five";
    AwaitQuest("talk-smith");
    Shoot("chapter1-first-rescue.png");
    Talk("smith");

    AwaitQuest("rescue-villager");
    Shoot("chapter1-after-the-talk.png");
    EXPECT_TRUE(_game.State()->FindSink("trading-post-sink")->Unlocked) << "the trading post's plot opens";
    Drag("villager-1");
    AwaitQuest("rescue-villagers");

    Drag("villager-2");
    Drag("villager-3");
    AwaitQuest("collect-wood-smithy");
    ChopUntil(15);

    // The card shows the plot's sink, which opens now.
    AwaitQuest("build-smithy");
    _game.Wait(3);
    _game.WalkTo("smithy-sink", {.Until = [&] { return _game.Held(Wood) == 0; }});
    // The smith is introduced to his new forge.
    _game.WaitUntil([&] { return _game.Resolve<ICutscenesService>().PlayingProperty().Value(); }, 30);
    EXPECT_EQ(_game.State()->FindBuilding("smithy")->State, BuildingState::Idle);

    AwaitQuest("talk-smith-forge", 60);
    Talk("smith");
    AwaitQuest("collect-stone", 30);
    EXPECT_THAT(_game.Warnings(), testing::IsEmpty()) << "every quest's camera found its object";

    _game.Restart();
    DeclineOffers();
    EXPECT_EQ(ActiveQuest(), "collect-stone");
    EXPECT_EQ(_game.State()->FindNpc("smith")->Building->Id, "smithy");
    EXPECT_EQ(_game.Held(Soft), 5 + 5 + 10 + 20 - 25 + 15 + 10 + 10 + 10 + 15 + 20 + 10 + 30 + 25);
    EXPECT_EQ(_game.Held(Rope), 2) << "the huntress and the woodcutter still wait for theirs";
    const double forge = Now();

    // The quarry and beds for the villagers.
    AwaitQuest("collect-stone");
    Gather(Stone, 10, "stone");
    BuildFor("build-dormitory", "dormitory-1", 5, 20);

    // The trader's post in the western woods, and the trader beside it.
    BuildFor("build-trading-post", "trading-post", 10, 20);
    // The coil lies beside the trader, so a player who has passed it may have him in tow already.
    if (AwaitQuestOrLater("rescue-trader")) {
        _game.WalkTo("trading-post-rope", {.Within = 0.5f, .Until = [&] { return Roped() == "trader"; }});
        Drag("trader");
    }
    AwaitQuest("talk-trader", 30);
    // Whoever took him in tow with a rope of their own still finds the builders' coil by the post.
    if (const auto coil = _game.State()->FindSource("trading-post-rope");
        coil && coil->Value && coil->Value->Amount > 0) {
        const int ropes = _game.Held(Rope);
        _game.WalkTo("trading-post-rope", {.Within = 0.5f, .Until = [&] { return _game.Held(Rope) > ropes; }});
    }
    // He waits for the talk wherever the character meets him, and goes to his post after it.
    Talk("trader");
    _game.WaitUntil([&] { return _game.State()->FindNpc("trader")->CurrentLocationId == "trading-post"; }, 90);
    AwaitQuest("take-sickle");
    ChopUntil(15);
    Trade("trade-sickle");
    Shoot("chapter1-trading-post.png");

    // The counter and the corn; once the corn is cut, the town is hungry.
    BuildFor("build-counter", "counter", 5, 20);
    BuildFor("build-corn-field", "corn-emitter", 5, 15);
    AwaitQuest("collect-corn");
    {
        // The new field ripens first.
        const double from = Now();
        _game.WalkTo(Vector3{17.2f, 0, 8.5f});
        const auto done = Completes();
        _game.WaitUntil(
            [&] {
                const auto field = FirstOrDefault(_game.State()->Emitters, HasId("corn-emitter"));
                return field && field->State == EmitterState::Process;
            },
            70);
        Waited("the corn", from);
        HarvestCorn(done);
        ASSERT_TRUE(done()) << "the corn is cut";
    }
    _game.WaitUntil([&] { return _game.IsVisible("HungerTutorialOverlay"); }, 10);
    // Once the screen has grown to its size.
    _game.Wait(1);
    Shoot("chapter1-hunger.png");
    DismissScreens();
    EXPECT_TRUE(_game.State()->Hunger->Enabled);
    AwaitQuest("use-corn");
    _game.WaitUntil(
        [&] { return CountIf(_game.State()->Npc, [](const auto& npc) { return npc->Order != nullptr; }) > 0; }, 20);
    _game.WalkTo("counter-append-sink", {.Until = Completes()});
    Shoot("chapter1-counter.png");

    // The huntress, her lodge, a bow and the wolves in the east.
    FeedTown();
    BuildFor("build-hunters-lodge", "hunters-lodge", 5, 25);
    AwaitQuest("rescue-huntress");
    Drag("huntress");
    AwaitThawed("huntress");
    // The woodcutter waits in the ice beside her.
    if (AwaitQuestOrLater("rescue-woodcutter")) {
        Drag("woodcutter");
        AwaitThawed("woodcutter");
    }
    FeedTown();
    AwaitQuest("talk-huntress");
    _game.WaitUntil([&] { return _game.State()->FindNpc("huntress")->CurrentLocationId == "hunters-lodge"; }, 90);
    _game.WalkTo("HuntersLodge/Entrance");
    Talk("huntress");
    AwaitQuest("take-bow");
    Upgrade("HuntersLodge/", std::string{"HuntersLodge/Entrance"});
    FeedTown();
    AwaitQuest("upgrade-pickaxe");
    Gather(Stone, 10, "stone");
    ChopUntil(15);
    Upgrade("Smithy/", std::string{"Smithy/Entrance"});
    AwaitQuest("destroy-iron");
    Break("iron", Completes());
    FeedTown();
    AwaitQuest("slain-wolves");
    Hunt(2);
    Shoot("chapter1-wolves.png");
    AwaitQuest("upgrade-bow", 30);
    FeedTown();
    EXPECT_GE(_game.Held(Skin), 2) << "the wolves leave their skins for the bow";
    ChopUntil(20);
    Upgrade("HuntersLodge/", std::string{"HuntersLodge/Entrance"});

    // The woodcutter's sawmill, more beds, a bigger fire, and the sled.
    FeedTown();
    BuildFor("build-sawmill", "sawmill", 10, 25);
    FeedTown();
    AwaitQuest("collect-plank");
    ChopUntil(8);
    _game.WaitUntil([&] { return _game.State()->FindNpc("woodcutter")->CurrentLocationId == "sawmill"; }, 90);
    _game.WalkTo("sawmill-append-sink", {.Until = [&] { return _game.Held(Wood) == 0; }});
    {
        const double from = Now();
        _game.Wait(10);
        const auto done = Completes();
        _game.WalkTo("sawmill-source", {.Until = done});
        for (int visits = 0; visits < 10 && !done(); ++visits) {
            _game.WalkTo(Vector3{20.8f, 0, 0});
            _game.Wait(10);
            _game.WalkTo("sawmill-source", {.Until = done});
        }
        Waited("the planks", from);
    }
    FeedTown();
    AwaitQuest("upgrade-dormitory");
    Gather(Stone, 10, "stone");
    Upgrade("Dormitory/", std::string{"Dormitory/Entrance"});
    FeedTown();
    AwaitQuest("upgrade-bonfire-3");
    Gather(Stone, 15, "stone");
    ChopUntil(40);
    Upgrade("", Vector3{0, 0, -2.6f});
    Shoot("chapter1-fire.png");
    FeedTown();
    AwaitQuest("build-dog-sled");
    ChopUntil(20);
    // South of the sawmill, whose sink would take the wood in passing, and then along the street between those who
    // still wait in the ice, who would take the ropes.
    for (const Vector3 way : {Vector3{8, 0, -4}, Vector3{20.8f, 0, -4.5f}, Vector3{28, 0, -1}, Vector3{38.5f, 0, -1}})
        _game.WalkTo(way);
    Build("dogsled");
    Shoot("chapter1-dog-sled.png");
    // The next chapter begins with the sled dog.
    _game.WaitUntil([&] { return ActiveQuest() == "rescue-dog"; }, 30);
    EXPECT_THAT(_game.Warnings(), testing::IsEmpty());

    std::cout << "first reward at " << firstReward << " s, first rescue at " << firstRescue << " s, the forge at "
              << forge << " s, the dog sled at " << Now() << " s of play\n";
    Report();
    _game.Restart();
    EXPECT_EQ(_game.State()->FindBuilding("dogsled")->State, BuildingState::Idle);
}

TEST_F(FirstChapter, TheFirePaysARopeForEachSettlerSoThatAnyOrderOfRescuesGoesOn) {
    SkipOpening();
    _game.RestartAtQuest("deliver-smith", [](World::Builder& world) {
        world.Buildings = world.Buildings.Without(HasId("bonfire"))
                              .With(Share(Building{"bonfire", BuildingType::Bonfire, BuildingState::Active, 2}));
        Character::Builder character{*world.Character};
        character.Tools = {Share(Tool{ToolType::Shovel, 1}), Share(Tool{ToolType::Pickaxe, 1})};
        character.Collectables = {Collectable::Of(Rope, 4)};
        world.Character = character.Build();
    });
    DeclineOffers();
    AwaitQuest("deliver-smith");
    // The farthest first, and whoever stands in the way is roped first.
    for (int rescues = 0; rescues < 4; ++rescues) {
        for (const char* settler : {"villager-3", "villager-2", "villager-1", "smith"}) {
            if (_game.State()->FindNpc(settler)->State != NpcState::Frozen) continue;
            AwaitThawed(Drag(settler));
            break;
        }
    }
    EXPECT_EQ(_game.Held(Rope), 0);
    AwaitQuest("talk-smith");
    Talk("smith");
    AwaitQuest("collect-wood-smithy", 30);
}

/// The three villagers whom no quest names wait in ice that the second pickaxe breaks, a rope each: the fire has room
/// for them, and freeing them leaves the line where it was.
TEST_F(FirstChapter, TheVillagersNoQuestNamesCanBeFreedOnTheWay) {
    SkipOpening();
    _game.RestartAtQuest("upgrade-bow", [](World::Builder& world) {
        world.Buildings = world.Buildings.Without(HasId("bonfire"))
                              .With(Share(Building{"bonfire", BuildingType::Bonfire, BuildingState::Active, 2}));
        for (const char* id : {"smith", "villager-1", "villager-2", "villager-3", "huntress", "woodcutter", "trader"}) {
            Npc::Builder thawed{*FirstOrDefault(world.Npc, HasId(id))};
            thawed.State = NpcState::Idle;
            thawed.Position = {2.5f, 0, -3.5f};
            world.Npc = Replacing(world.Npc, thawed.Build());
        }
        Character::Builder character{*world.Character};
        character.Tools = {Share(Tool{ToolType::Shovel, 1}), Share(Tool{ToolType::Pickaxe, 2}),
                           Share(Tool{ToolType::Bow, 1}), Share(Tool{ToolType::Sickle, 1})};
        character.Collectables = {Collectable::Of(Rope, 3)};
        world.Character = character.Build();
    });
    DeclineOffers();
    AwaitQuest("upgrade-bow");
    for (const char* villager : {"villager-4", "villager-5", "villager-6"}) {
        AwaitThawed(Drag(villager));
        Shoot(Format("chapter1-{0}.png", villager));
    }
    EXPECT_EQ(WorldExtensions::AvailableNpcCount(*_game.State()), 10);
    EXPECT_EQ(_game.State()->Journal->ActiveQuestId, "upgrade-bow");
}

}  // namespace
}  // namespace Borea
