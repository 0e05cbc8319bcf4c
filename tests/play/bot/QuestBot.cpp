#include "play/bot/QuestBot.h"

#include <iostream>
#include <map>
#include <set>

#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/navigation/NavMesh.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/common/RecordChanges.h"
#include "model/expeditions/ExpeditionIndex.h"
#include "model/user/IUserService.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "objects/hurdles/HurdleBehaviour.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "presentation/render/IRenderService.h"
#include "presentation/render/QuestFocus.h"
#include "quests/rules/QuestNeeds.h"
#include "quests/rules/QuestWaits.h"

namespace Borea {
namespace {

/// The ways out of a screen, in the order a player who spends nothing looks for them.
constexpr std::array WaysOut{"Continue", "Claim", "Close", "Ok", "Done", "Back"};

/// Shorter waits are sat through; longer ones are spent away from the game.
constexpr double LongestSitting = 5;

/// A building's or a settler's button shows only this near, so the screen is not searched for it from farther.
constexpr float ButtonReach = 4;
/// The town is fed once its hunger has fallen this far (from 1), and looked at again after so many seconds.
constexpr float HungryBelow = 0.5f;
constexpr double MealEvery = 60;
/// A walk allowed this many seconds or more crosses the town, and is tried again from aside when it is held up.
constexpr double LongWalk = 60;
/// A walk that is held up pulls no more settlers than this to the fire on its way.
constexpr int MostTows = 3;
/// While a button is awaited in place, the screen is read once in so many frames.
constexpr int LookEvery = 5;

std::string BaseName(const std::string& name) {
    const auto instance = name.find(".Instance.");
    return instance == std::string::npos ? name : name.substr(0, instance);
}

float LevelDistance(Vector3 a, Vector3 b) {
    return Distance(a.XZ(), b.XZ());
}

/// The card points at the trader or his post: what it asks is bought there.
bool LeadsToTrader(const QuestValue& quest) {
    return (quest.FocusObjectType == ObjectType::Npc && quest.FocusObjectId == "trader") ||
           quest.FocusObjectId == "trading-post";
}

Vector3 AsVector(const Point3& point) {
    return {point.X, point.Y, point.Z};
}

}  // namespace

void QuestBot::Trace(const std::string& line) const {
    static const bool isTraced = std::getenv("BOREA_PLAY_TRACE") != nullptr;
    if (isTraced) std::cerr << Format("[{0,7:F1}] {1}: {2}\n", GameSeconds(), ActiveQuestId(), line);
}

QuestBot::QuestBot(Game& game) : _game(game), _startedAt(game.Clock().UtcNow()) {
    OnStarted();
}

void QuestBot::OnStarted() {
    _decliner.reset();
    _decliner.emplace(_game.Resolve<IUiService>());
}

std::string QuestBot::ActiveQuestId() const {
    return _game.State()->Journal ? _game.State()->Journal->ActiveQuestId : std::string{};
}

Shared<QuestValue> QuestBot::ActiveQuest() const {
    return JournalQuery{_game.State()->Journal, _game.Resolve<IParamsService>().Current<ParamsWrapper>()}.Quest();
}

std::vector<std::string> QuestBot::QuestIds() const {
    std::vector<std::string> ids;
    for (const auto& quest : _game.Resolve<IParamsService>().Current<ParamsWrapper>()->Progress->Quests) {
        ids.push_back(quest->Id);
    }
    return ids;
}

double QuestBot::GameSeconds() const {
    return (_game.Clock().UtcNow() - _startedAt).TotalSeconds();
}

bool QuestBot::IsQuestOver(const std::string& id) const {
    const auto& journal = _game.State()->Journal;
    return !journal || journal->ActiveQuestId != id || journal->State == JournalState::Complete;
}

bool QuestBot::IsCutscenePlaying() const {
    return _game.Resolve<ICutscenesService>().PlayingProperty().Value();
}

void QuestBot::PassOpening() {
    for (int frame = 0; frame < 600 && !_game.CanTap("Skip"); ++frame) {
        if (_game.IsVisible("Quest/Active")) break;
        _game.Step();
    }
    if (_game.CanTap("Skip")) _game.Tap("Skip");
    Settle();
}

bool QuestBot::DismissOverlay() {
    const auto overlays = _game.Resolve<IUiService>().Overlays();
    for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay) {
        const auto managed = overlay->As<IManagedOverlay>();
        if (!managed || !managed->RootObject()) continue;
        const std::string name = BaseName(managed->RootObject()->Name());
        // Escape presses the close button of the screen in front.
        if (overlay == overlays.rbegin() && _game.CanTap(name + "/Close") &&
            LeaveByEscape(managed->RootObject(), name)) {
            return true;
        }
        for (const char* way : WaysOut) {
            const std::string path = name + "/" + way;
            if (_game.CanTap(path)) {
                Trace(Format("taps {0} of [{1}]", path, Join(_game.Texts(name), ", ")));
                _game.Tap(path);
                _game.Wait(0.4);
                return true;
            }
        }
    }
    return false;
}

bool QuestBot::LeaveByEscape(const Ref<SceneObject>& root, const std::string& name) {
    if (_leftByEscape.contains(name) || std::ranges::find(_keptOpenByEscape, name) != _keptOpenByEscape.end()) {
        return false;
    }
    Trace(Format("presses Escape on [{0}]", name));
    const auto isOpen = [&] {
        return std::ranges::any_of(_game.Resolve<IUiService>().Overlays(), [&](const auto& overlay) {
            const auto managed = overlay.template As<IManagedOverlay>();
            return managed && managed->RootObject() == root && root->ActiveInHierarchy();
        });
    };
    _game.PressKey(Key::Escape);
    ++_escapesPressed;
    _game.Wait(0.4);
    if (!isOpen()) {
        _leftByEscape.insert(name);
        return true;
    }
    // A screen that takes no close yet, as a reward while it is shown, keeps its close button from closing it too:
    // Escape is tried again on its next showing. Only a screen that its close button closes and Escape does not is
    // kept open by Escape.
    if (!_game.CanTap(name + "/Close")) return false;
    _game.Tap(name + "/Close");
    _game.Wait(0.4);
    if (!isOpen()) _keptOpenByEscape.push_back(name);
    return true;
}

void QuestBot::Settle(double limit) {
    const double until = GameSeconds() + limit;
    for (;;) {
        const bool isBusy = IsCutscenePlaying() || !_game.Resolve<IUiService>().Overlays().empty() ||
                            (_game.State()->Journal && _game.State()->Journal->State == JournalState::Complete) ||
                            (!HasEnded() && !_game.IsPlaying(WorldType::Temporary) && !_game.IsVisible("Quest/Active"));
        if (!isBusy) break;
        if (GameSeconds() > until) {
            std::vector<std::string> open;
            for (const auto& overlay : _game.Resolve<IUiService>().Overlays()) {
                const auto managed = overlay.As<IManagedOverlay>();
                if (managed && managed->RootObject()) open.push_back(BaseName(managed->RootObject()->Name()));
            }
            throw Error(Format("the game did not settle in {0} s at quest \"{1}\": screens [{2}], cutscene {3}", limit,
                               ActiveQuestId(), Join(open, ", "), IsCutscenePlaying()));
        }
        if (!IsCutscenePlaying() && DismissOverlay()) continue;
        _game.Wait(0.25);
    }
}

std::string QuestBot::PlayQuest(double limit) {
    Settle();
    const Shared<QuestValue> quest = ActiveQuest();
    if (!quest) return {};
    const std::string id = quest->Id;
    const double until = GameSeconds() + limit;
    while (!IsQuestOver(id)) {
        if (GameSeconds() > until) {
            throw Error(Format("the quest \"{0}\" ({1} {2}) is still open after {3} s of play", id,
                               NameOf(quest->ActionType), quest->TargetValue, limit));
        }
        if (_game.IsPlaying(WorldType::Temporary)) {
            PlayExpedition();
            continue;
        }
        if (quest->Locality != _game.State()->Locality && IsCity(quest->Locality) && BringInTow()) continue;
        if (quest->Locality != _game.State()->Locality) {
            IsCity(quest->Locality) ? Travel(*quest) : SetOut(quest->Locality);
            continue;
        }
        FeedTown();
        BringInTow();
        if (FetchFromHome(*quest)) continue;
        Trace(Format("{0} {1} at {2}", NameOf(quest->ActionType), quest->TargetValue, NameOf(_game.State()->Locality)));
        if (!PlayBeyond(*quest)) switch (quest->ActionType) {
                case ActionType::Take: Take(*quest); break;
                case ActionType::Collect: Collect(*quest); break;
                case ActionType::Build:
                case ActionType::Activate:
                case ActionType::Repair: BuildOrActivate(*quest); break;
                case ActionType::Upgrade: Upgrade(*quest); break;
                case ActionType::Deliver:
                case ActionType::Rescue: Rescue(*quest); break;
                case ActionType::Talk: Talk(*quest); break;
                case ActionType::Destroy: Destroy(*quest); break;
                case ActionType::Use:
                case ActionType::Sell:
                    if (!UseGoods(*quest)) Deliver(*quest);
                    break;
                case ActionType::Slain: Slay(*quest); break;
                case ActionType::Trigger:
                    quest->TargetValueType == TargetValueType::Expedition ? Raid(*quest) : Travel(*quest);
                    break;
                default: Approach(*quest); break;
            }
        if (IsQuestOver(id)) break;
        if (IsCutscenePlaying() || !_game.Resolve<IUiService>().Overlays().empty()) Settle();
        _game.Wait(0.5);
    }
    Settle();
    return id;
}

// What each kind of quest asks.

void QuestBot::Take(const QuestValue& quest) {
    // A tool that the card leads to a trader for is bought there.
    if (LeadsToTrader(quest) && Trade()) return;
    // One that the card leads to a workshop for is made there, as a tool's next level is.
    if (quest.FocusObjectType == ObjectType::Building) return Upgrade(quest);
    const auto at = FocusPosition(quest);
    if (!at) return Approach(quest);
    TryWalk(*at, {.Within = 0.15f, .Until = [&] { return IsQuestOver(quest.Id); }});
    _game.Wait(1);
}

void QuestBot::Collect(const QuestValue& quest) {
    const auto goal = quest.TargetValueAs<CollectableQuestValue>();
    if (!goal) return Approach(quest);
    // The card leads to where the goods come from: a trader, a factory, or the hurdles that yield them.
    if (LeadsToTrader(quest) && Trade()) return;
    if (quest.FocusObjectType == ObjectType::Building &&
        Produce(quest.FocusObjectId, [&] { return IsQuestOver(quest.Id); })) {
        return;
    }
    // Holes are dug with the dig shovel, which lies where it was left until it is taken.
    if (quest.FocusObjectType == ObjectType::DigHole && !_game.State()->Character->HasTool(ToolType::DigShovel)) {
        if (const Ref<SceneObject> spade = _game.FindInWorld("digshovel")) {
            Trace("takes the dig shovel");
            TryWalk(spade->Position(),
                    {.Within = 0.3f, .Until = [&] { return _game.State()->Character->HasTool(ToolType::DigShovel); }});
            return;
        }
    }
    const bool fromHurdles = quest.FocusObjectType == ObjectType::Hurdle || quest.FocusObjectType == ObjectType::None;
    const std::string yield =
        quest.FocusObjectType == ObjectType::Hurdle ? quest.FocusObjectId : NameOf(goal->Value->Type, Spelling::Lower);
    if (fromHurdles && HitHurdles(yield, [&] { return IsQuestOver(quest.Id); })) return;
    if (fromHurdles) return WaitOver(60, "regrowth of " + yield);
    Approach(quest);
}

bool QuestBot::Trade(Shared<TraderValue> trade) {
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    if (!trade) trade = FindAwaitedTrade(JournalQuery{_game.State()->Journal, params}, *params);
    if (!trade) return false;
    const auto post = FirstOrDefault(_game.State()->Buildings, Where(&Building::Type, trade->BuildingType));
    const Ref<SceneObject> place = FirstOrDefault(Game::FindAll(NameOf(trade->BuildingType) + "/Entrance"));
    if (!post || !place)
        throw Error(Format("there is no {0} for the trade {1}", NameOf(trade->BuildingType), trade->Id));

    const std::string cell = "TraderOverlay/" + trade->Id;
    const auto open = [&] {
        if (!_game.IsVisible("TraderOverlay") && !TapNear(place->Position(), "TradeButton/Button", 0.3f)) {
            throw Error(Format("the {0} offers no trade", post->Id));
        }
        // A row below the first few lies outside the list's window until the list is dragged up to it.
        _game.WaitUntil([&] { return !Game::FindAll(cell).empty(); }, 5);
        _game.ScrollTo(cell);
    };
    const auto isRunning = [&] {
        return Any(OrBlank(_game.State()->Trader).ActiveItems, [&](const auto& item) { return item->Id == trade->Id; });
    };
    if (!isRunning()) {
        for (const auto& price : trade->RequiredCollectables) {
            if (AsInventoryType(price->Type) == InventoryType::Character) Gather(price->Type, price->Amount);
        }
        open();
        if (!_game.CanTap(cell + "/Trade/Go")) throw Error(Format("the trade {0} cannot be started", trade->Id));
        Trace("trades at " + cell);
        _game.Tap(cell + "/Trade/Go");
        _game.Wait(0.5);
        WaitOver(trade->TradeTimeSeconds, "the trade " + trade->Id);
    }
    open();
    const std::string claim = cell + "/Progress/Claim";
    for (int frame = 0; frame < 300 && !_game.CanTap(claim); ++frame) _game.Step();
    if (_game.CanTap(claim)) _game.Tap(claim);
    _game.Wait(1);
    Settle();
    return true;
}

bool QuestBot::Produce(const std::string& factoryId, const std::function<bool()>& until) {
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    const auto factory = FirstOrDefault(params->Factories->Values, Where(&FactoryValue::Id, factoryId));
    if (!factory) return false;
    const std::string sinkId = factoryId + Sink::AppendPostfix, sourceId = factoryId + Source::Postfix;
    const auto source = [&] { return _game.State()->FindSource(sourceId); };
    const auto pile = [&] { return source() && source()->Value ? source()->Value->Amount : 0; };
    if (!_game.State()->FindSink(sinkId) || !source()) {
        throw Error(Format("the factory \"{0}\" has no input or no pile: is it built?", factoryId));
    }
    // A workshop whose worker waits at the counter for what it makes itself makes nothing: it is given up after
    // so many rounds that yield nothing.
    constexpr int FruitlessRounds = 6;
    for (int cycles = 0, fruitless = 0; cycles < 20 && !until(); ++cycles) {
        TendWorkers(factoryId);
        if (pile() > 0) {
            fruitless = 0;
        } else if (++fruitless > FruitlessRounds) {
            Trace(Format("gets nothing from {0}", factoryId));
            return false;
        }
        if (pile() > 0) {
            Trace(Format("takes {0} from {1}", pile(), sourceId));
            const Ref<SceneObject> object = _game.FindInWorld(sourceId);
            TryWalk(object ? object->Position() : AsVector(source()->Position),
                    {.Within = 0.3f, .Until = [&] { return until() || pile() == 0; }});
            _game.Wait(1);
            continue;
        }
        // A batch's inputs into its box, and the time it takes; what the town no longer gives makes nothing.
        const auto sink = _game.State()->FindSink(sinkId);
        const int batch = BatchOf(*factory);
        bool hasInputs = true;
        for (const auto& input : factory->RequiredCollectables) {
            if (AsInventoryType(input->Type) != InventoryType::Character) continue;
            int boxed = 0;
            for (const auto& item : sink ? sink->Current : List<Collectable>{}) {
                if (item && item->Type == input->Type) boxed += item->Amount;
            }
            if (boxed >= input->Amount * batch) continue;
            Gather(input->Type, input->Amount * batch - boxed, until);
            hasInputs = boxed + _game.Held(input->Type) >= input->Amount && hasInputs;
        }
        if (until()) break;
        if (!hasInputs) {
            Trace(Format("has no inputs for {0}", factoryId));
            return false;
        }
        const Ref<SceneObject> box = _game.FindInWorld(sinkId);
        Trace("fills " + sinkId);
        TryWalk(box ? box->Position() : AsVector(sink->Position), {.Within = 0.3f, .Until = until});
        _game.Wait(1.5);
        WaitOver(factory->Duration * CyclesIn(*factory) + 0.5, "the product of " + factoryId);
        if (pile() == 0) _game.Wait(2);
    }
    return true;
}

void QuestBot::BuildOrActivate(const QuestValue& quest) {
    const auto building = quest.TargetValueAs<BuildingQuestValue>();
    const std::string buildingId = building ? building->IdOpt : std::string{};
    Shared<Sink> sink;
    if (quest.FocusObjectType == ObjectType::Sink) sink = _game.State()->FindSink(quest.FocusObjectId);
    if (!sink) sink = SinkOf(buildingId);
    if (!sink && quest.FocusObjectType == ObjectType::Sink) {
        throw Error(Format("the quest \"{0}\" ({1} {2}) leads to the sink \"{3}\", which the world lacks", quest.Id,
                           NameOf(quest.ActionType), quest.TargetValue, quest.FocusObjectId));
    }
    if (!sink) return Approach(quest);

    const JournalQuery query{_game.State()->Journal, _game.Resolve<IParamsService>().Current<ParamsWrapper>()};
    const auto isBuilding = [&] {
        return Any(_game.State()->Activities, [&](const auto& activity) { return activity->Id == buildingId; });
    };
    FillSink(sink->Id, [&] { return IsQuestOver(quest.Id) || isBuilding(); });
    WaitForActivity(query);
}

void QuestBot::Upgrade(const QuestValue& quest) {
    const Ref<SceneObject> building = FocusObject(quest);
    if (!building) return Approach(quest);
    // The panel of that building, not of another one on the way, shows on the spot before its door.
    const std::string name = BaseName(building->Name());
    const Ref<SceneObject> entrance = FirstOrDefault(Game::FindAll(name + "/Entrance"));
    const Vector3 at = (entrance ? entrance : building)->Position();
    const std::string action = name + "/Upgrade/Action", claim = name + "/UpgradeTimer/Claim";
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    const JournalQuery query{_game.State()->Journal, params};
    const auto awaited = FindAwaitedActivity(query, *params);
    const auto isRunning = [&] {
        return awaited &&
               Any(_game.State()->Activities, [&](const auto& activity) { return awaited->Matches(*activity); });
    };
    if (!isRunning()) {
        bool hasAll = true;
        for (const auto& need : Needed()) {
            if (AsInventoryType(need->Type) != InventoryType::Character) continue;
            hasAll = Gather(need->Type, need->Amount) && hasAll;
        }
        if (!TapNear(at, action, 0.3f)) {
            Trace(Format("cannot upgrade at {0} with {1}, short of {2}", name,
                         CollectablesConverter::Write(CombinedInventory(*_game.State()).Collectables()),
                         CollectablesConverter::Write(Needed())));
            if (!hasAll) WaitOver(60, "regrowth for the upgrade");
            return;
        }
        _game.Wait(1);
    }
    WaitForActivity(query);
    TapNear(at, claim, 0.3f);
}

void QuestBot::Rescue(const QuestValue& quest) {
    const auto goal = quest.TargetValueAs<NpcQuestValues>();
    if (!goal) return Approach(quest);
    for (const NpcQuestValue& target : goal->Values) {
        const auto npc = _game.State()->FindNpc(target.Id);
        if (npc && (npc->State == NpcState::Frozen || npc->State == NpcState::Roped)) {
            ExpectCardLeadsToTheIce(quest);
            Drag(target.Id);
            return;
        }
    }
    // All are by the fire: the ice melts, the thicker the slower.
    _game.WaitUntil([&] { return IsQuestOver(quest.Id) || IsCutscenePlaying(); }, 90);
}

// A player follows the card: with one of the settlers still in the ice and none on the rope, it shows one in the ice.
void QuestBot::ExpectCardLeadsToTheIce(const QuestValue& quest) const {
    const Shared<World> world = _game.State();
    if (quest.FocusObjectType != ObjectType::Npc || quest.Locality != world->Locality) return;
    if (Any(world->Npc, Where(&Npc::State, NpcState::Roped))) return;
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    const FocusTarget shown = QuestFocusTarget(quest, *world, *params, false);
    const Shared<Npc> settler = shown.Type == ObjectType::Npc ? world->FindNpc(shown.Id) : nullptr;
    EXPECT_TRUE(settler && settler->State == NpcState::Frozen)
        << quest.Id << ": the card shows " << shown.Id << ", who is not in the ice";
}

void QuestBot::Talk(const QuestValue& quest) {
    const auto goal = quest.TargetValueAs<NpcQuestValues>();
    if (!goal) return Approach(quest);
    for (const NpcQuestValue& target : goal->Values) {
        const std::string button = target.Id + "/TalkButton";
        const auto canTalk = [&] { return _game.CanTap(button); };
        // Settlers walk about their work: follow until the button shows. One who does not talk may be hungry, and
        // thinks of nothing but the food.
        for (int tries = 0; tries < 10 && !canTalk(); ++tries) {
            if (const auto npc = _game.State()->FindNpc(target.Id); tries == 1 && npc && npc->Order) Feed(target.Id);
            const Ref<SceneObject> npc = _game.FindInWorld(target.Id);
            if (!npc) break;
            const auto isNear = [&] { return npc && IsNear(npc->Position()); };
            TryWalk(npc->Position(), {.Within = 1.2f, .Until = [&] { return isNear() && canTalk(); }, .Limit = 20});
            for (int frame = 0; frame < 30 && !canTalk(); frame += LookEvery) _game.Step(LookEvery);
        }
        if (!canTalk()) continue;
        Trace("talks to " + target.Id);
        _game.Tap(button);
        _game.Wait(0.6);
        Settle();
        return;
    }
    Approach(quest);
}

void QuestBot::FeedTown(bool now) {
    const Shared<Hunger> hunger = _game.State()->Hunger;
    if (_isFeeding) return;
    if (!now && (!hunger || !hunger->Enabled || hunger->Value > HungryBelow || GameSeconds() < _nextMeal)) return;
    if (_game.IsPlaying(WorldType::Temporary) || _game.State()->Locality != LocalityType::Home) return;
    // Out on the lake the town waits until the boat has landed.
    if (IsAboard()) return;
    const Ref<SceneObject> supply = FirstOrDefault(Game::FindAll("Counter/SupplyArea"));
    if (!supply) return;
    // What the orders ask is made in workshops whose workers may be in the queue themselves: no second round of
    // feeding starts while one is on its way.
    _isFeeding = true;
    struct Done {
        bool& Flag;
        ~Done() { Flag = false; }
    } done{_isFeeding};
    // Corn that is not ripe yet is looked for again a while later, not at every step.
    _nextMeal = GameSeconds() + MealEvery;
    std::map<CollectableType, int> ordered;
    for (const auto& npc : _game.State()->Npc) {
        if (!npc->Order) continue;
        for (const auto& request : npc->Order->Requests) {
            if (request->Amount > 0) ordered[request->Type] += request->Amount;
        }
    }
    bool carries = false;
    for (const auto& [type, amount] : ordered) {
        Gather(type, amount);
        carries = carries || _game.Held(type) > 0;
    }
    if (!carries) return;
    const auto isHandedIn = [&] {
        return std::ranges::all_of(ordered, [&](const auto& order) { return _game.Held(order.first) == 0; });
    };
    Trace(Format("brings food to the counter for a town {0:F0}% fed", hunger ? hunger->Value * 100 : 100.f));
    TryWalk(supply->Position(), {.Within = 0.3f, .Until = isHandedIn});
    // The queue takes its food and pays for it into the counter's pile.
    _game.Wait(8);
    const auto coins = [&] {
        const auto pile = _game.State()->FindSource(CounterId() + Source::Postfix);
        return pile && pile->Value ? pile->Value->Amount : 0;
    };
    if (coins() > 0) {
        if (const Ref<SceneObject> pile = _game.FindInWorld(CounterId() + Source::Postfix)) {
            TryWalk(pile->Position(), {.Within = 0.5f, .Until = [&] { return coins() == 0; }});
        }
    }
}

bool QuestBot::BringInTow() {
    // A settler in the ice takes the rope of whoever passes with one, and the path line leads to the fire.
    const auto roped = FirstOrDefault(_game.State()->Npc, Where(&Npc::State, NpcState::Roped));
    if (!roped || roped->Locality != _game.State()->Locality || _isTowing) return false;
    Trace(roped->Id + " is in tow");
    Drag(roped->Id);
    return true;
}

std::string QuestBot::CounterId() const {
    const auto counter = FirstOrDefault(_game.State()->Buildings, Where(&Building::Type, BuildingType::Counter));
    return counter ? counter->Id : std::string{};
}

void QuestBot::Feed(const std::string& npcId) {
    const auto isFed = [&] {
        const auto npc = _game.State()->FindNpc(npcId);
        return !npc || !npc->Order ||
               !Any(npc->Order->Requests, [](const auto& request) { return request->Amount > 0; });
    };
    if (isFed()) return;
    const Ref<SceneObject> supply = FirstOrDefault(Game::FindAll("Counter/SupplyArea"));
    const auto order = _game.State()->FindNpc(npcId)->Order;
    if (!supply) {
        throw Error(Format("{0} waits for {1}, and the town has no counter to feed them at", npcId,
                           CollectablesConverter::Write(order->Requests)));
    }
    for (const auto& request : order->Requests) {
        if (request->Amount <= 0) continue;
        const std::string what = NameOf(request->Type, Spelling::Lower);
        // What was cut grows again.
        for (int tries = 0; !Gather(request->Type, request->Amount); ++tries) {
            if (tries == 6) {
                throw Error(
                    Format("{0} waits for {1} {2}, which the town does not give", npcId, request->Amount, what));
            }
            WaitOver(20, Format("the {0} to grow again", what));
        }
    }
    Trace("brings " + CollectablesConverter::Write(order->Requests) + " to the counter for " + npcId);
    TryWalk(supply->Position(), {.Within = 0.3f, .Until = isFed});
    for (int frame = 0; frame < 1800 && !isFed(); ++frame) _game.Step();
}

void QuestBot::Destroy(const QuestValue& quest) {
    const auto goal = quest.TargetValueAs<HurdleQuestValue>();
    std::string id = quest.FocusObjectType == ObjectType::Hurdle ? quest.FocusObjectId : std::string{};
    if (id.empty() && goal) id = goal->Value;
    if (!HitHurdles(id, [&] { return IsQuestOver(quest.Id); })) WaitOver(60, "regrowth of " + id);
}

void QuestBot::Deliver(const QuestValue& quest) {
    if (quest.TargetValueType == TargetValueType::Sink) {
        return FillSink(quest.TargetValue, [&] { return IsQuestOver(quest.Id); });
    }
    const auto goal = quest.TargetValueAs<CollectableQuestValue>();
    if (!goal) return Approach(quest);
    Gather(goal->Value->Type, goal->Value->Amount);
    if (quest.FocusObjectType == ObjectType::Sink) {
        return FillSink(quest.FocusObjectId, [&] { return IsQuestOver(quest.Id); });
    }
    Approach(quest);
}

void QuestBot::Slay(const QuestValue& quest) {
    if (!_game.State()->Character->HasTool(ToolType::Bow)) {
        throw Error(
            Format("the quest \"{0}\" asks for {1}, and the character has no bow", quest.Id, quest.TargetValue));
    }
    const auto at = FocusPosition(quest);
    if (!at) return Approach(quest);
    // The bow shoots at what comes into its reach.
    TryWalk(*at, {.Within = 3, .Until = [&] { return IsQuestOver(quest.Id); }, .Limit = 30});
    _game.Wait(3);
}

void QuestBot::Travel(const QuestValue& quest) {
    const auto at = FocusPosition(quest);
    if (!at) return Approach(quest);
    const LocalityType from = _game.State()->Locality;
    // A sign's post offers the way when the character stands by it; anything else is entered.
    TryWalk(*at, {.Within = 0.5f, .Until = [&] { return IsQuestOver(quest.Id) || _game.CanTap("Go"); }});
    if (_game.CanTap("Go")) {
        _game.Tap("Go");
        _game.WaitUntil([&] { return _game.IsPlaying(WorldType::Default) && _game.State()->Locality != from; }, 60);
        _game.WaitUntilLoaded();
    }
    _game.Wait(1);
}

void QuestBot::SetOut(LocalityType locality) {
    if (EnterFromBuilding(locality)) return;
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    const auto user = _game.Resolve<IUserService>().Latest()->Properties<Properties>();
    const auto record = FirstOrDefault(user->Expeditions, Where(&ExpeditionIndex::Locality, locality));
    if (!record)
        throw Error(Format("the quest \"{0}\" is in {1}, which is not open", ActiveQuestId(), NameOf(locality)));
    // The level of the quest's own expedition quest, else the first not yet done, or else the last that is open.
    const auto quest = ActiveQuest();
    const std::string expeditionQuest =
        quest && quest->TargetValueType == TargetValueType::Expedition ? quest->TargetValue : std::string{};
    const auto running =
        FirstOrDefault(record->Quests, [&](const auto& entry) { return entry->Id == expeditionQuest; });
    const List<int> counted = running ? running->Values : List<int>{};
    Shared<ExpeditionLevelIndex> chosen, questLevel;
    for (const auto& level : record->Levels) {
        if (level->State == ExpeditionLevelState::Locked) continue;
        const bool isQuests = Any(params->Expeditions->Levels, [&](const auto& entry) {
            return entry->Locality == locality && entry->Level == level->Level &&
                   entry->ExpeditionQuestId == expeditionQuest;
        });
        // Of the quest's levels, the first that it has not counted yet, as each counts once.
        if (!expeditionQuest.empty() && (level->QuestId == expeditionQuest || isQuests)) {
            if (!questLevel || Contains(counted, questLevel->Level)) questLevel = level;
            continue;
        }
        if (!chosen || chosen->State == ExpeditionLevelState::Completed) chosen = level;
    }
    // Once the quest has counted every level of its that is open, the next of the locality's own opens the rest.
    if (questLevel && (!Contains(counted, questLevel->Level) || !chosen)) chosen = questLevel;
    if (!chosen) throw Error(Format("no level of {0} is open", NameOf(locality)));
    const auto level = FirstOrDefault(params->Expeditions->Levels, [&](const auto& entry) {
        return entry->Locality == locality && entry->Level == chosen->Level &&
               (entry->ExpeditionQuestId == chosen->QuestId || entry->ExpeditionQuestId == expeditionQuest);
    });
    // What the level takes and what it only asks to be carried, as ropes.
    const auto carried = [&] {
        std::vector<Shared<ExpeditionItem>> items;
        if (level) {
            items.assign(level->Cost.begin(), level->Cost.end());
            items.insert(items.end(), level->Required.begin(), level->Required.end());
        }
        return Filter(items, [](const Shared<ExpeditionItem>& item) {
            return item && item->Collectable && AsInventoryType(item->Collectable->Type) == InventoryType::Character;
        });
    };
    const auto hasCost = [&] {
        return All(carried(),
                   [&](const auto& item) { return _game.Held(item->Collectable->Type) >= item->Collectable->Amount; });
    };

    const std::string choose = Format("ExpeditionsOverlay/{0}/Select", NameOf(locality));
    // A level met before is played again by its other button.
    const std::string play = Format("ExpeditionOverlay/Level{0}/{1}", chosen->Level,
                                    chosen->State == ExpeditionLevelState::Completed ? "Replay" : "Play");
    // An open plot on the way to the sled takes what it can of the load: gather again and go again.
    // Where a box took some of the load last time: the next walk goes round it, on one side or the other.
    std::optional<Vector3> lostAt;
    for (int tries = 0; tries < 6 && !(hasCost() && (_game.CanTap(play) || _game.CanTap(choose))); ++tries) {
        Settle();
        const Ref<SceneObject> sled = FirstOrDefault(Game::FindAll("DogSled/Entrance"));
        if (!sled) throw Error("there is no dog sled to set out on");
        for (const auto& item : carried()) Gather(item->Collectable->Type, item->Collectable->Amount);
        if (lostAt) {
            const Vector3 way = Vector3{sled->Position().X - lostAt->X, 0, sled->Position().Z - lostAt->Z}.Normalized();
            const float side = tries % 2 == 0 ? 3.5f : -3.5f;
            TryWalk(*lostAt - way * 3 + Vector3{-way.Z, 0, way.X} * side, {.Within = 1, .Limit = 20});
            TryWalk(*lostAt + way * 3 + Vector3{-way.Z, 0, way.X} * side, {.Within = 1, .Limit = 20});
        }
        if (hasCost()) {
            TryWalk(sled->Position(), {.Within = 2, .Until = [&] { return !hasCost(); }});
            if (!hasCost()) {
                lostAt = _game.Player()->Position();
                Trace(Format("lost some of the load at {0:F1}, {1:F1}", lostAt->X, lostAt->Z));
                continue;
            }
        }
        if (!TapNear(sled->Position(), "DogSled/Expeditions/Button", 0.3f)) {
            const auto built = FirstOrDefault(_game.State()->Buildings, Where(&Building::Type, BuildingType::DogSled));
            throw Error(Format("the dog sled ({0}) offers no expeditions",
                               built ? NameOf(built->State) : std::string("not in the world")));
        }
        for (int frame = 0; frame < 300 && !_game.CanTap(choose) && !_game.CanTap(play); ++frame) _game.Step();
    }
    if (_game.CanTap(choose)) _game.Tap(choose);
    for (int frame = 0; frame < 300 && !_game.CanTap(play); ++frame) _game.Step();
    if (!_game.CanTap(play)) throw Error(Format("level {0} of {1} cannot be started", chosen->Level, NameOf(locality)));
    Trace(Format("sets out for level {0} of {1} with {2}", chosen->Level, NameOf(locality),
                 CollectablesConverter::Write(CombinedInventory(*_game.State()).Collectables())));
    _game.Tap(play);
    _game.Wait(0.5);
    if (_game.IsVisible("NotEnoughCollectablesOverlay") || _game.IsVisible("FreeCollectableOverlay")) {
        throw Error(Format("level {0} of {1} asks for more than the character carries: {2}{3}", chosen->Level,
                           NameOf(locality), Join(_game.Texts("NotEnoughCollectablesOverlay"), " "),
                           Join(_game.Texts("FreeCollectableOverlay"), " ")));
    }
    _game.WaitUntil([&] { return _game.IsPlaying(WorldType::Temporary); }, 30);
    _game.Wait(2);
}

void QuestBot::PlayExpedition() {
    constexpr auto Leave = "ExpeditionCompleteOverlay/Panel/Buttons/Leave/Button";
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    const Shared<Expedition> started = _game.State()->Expedition;
    const auto level = FirstOrDefault(params->Expeditions->Levels, [&](const auto& entry) {
        return entry->Locality == started->Locality && entry->Level == started->Level &&
               entry->ExpeditionQuestId == started->QuestId;
    });
    if (!level) throw Error(Format("level {0} of {1} has no configuration", started->Level, NameOf(started->Locality)));
    const auto progress = [&](const auto& list, const auto& type) {
        int amount = 0;
        for (const auto& entry : list) {
            if (entry && entry->Type == type) amount += entry->Amount;
        }
        return amount;
    };
    const auto expedition = [&] { return _game.State()->Expedition; };

    for (int round = 0; round < 60; ++round) {
        if (!_game.IsPlaying(WorldType::Temporary)) return;
        if (_game.CanTap(Leave)) {
            Trace("leaves the met level");
            _game.Tap(Leave);
            _game.WaitUntil([&] { return _game.IsPlaying(WorldType::Default); }, 30);
            _game.WaitUntilLoaded();
            _game.Wait(1);
            return Settle();
        }
        bool acted = OpenGates();
        // Blockers bar the ways to the rest.
        for (const auto& goal : level->BlockerableObjectives) {
            if (acted || progress(expedition()->Blockers, goal->Type) >= goal->Amount) continue;
            const auto sink = FirstOrDefault(_game.State()->Sinks, [&](const Shared<Sink>& candidate) {
                return candidate->Unlocked && !candidate->Completed && Contains(candidate->Id, goal->Type);
            });
            if (!sink) continue;
            FillSink(sink->Id, [&] { return progress(expedition()->Blockers, goal->Type) >= goal->Amount; });
            acted = true;
        }
        acted = acted || CollectForQuest();
        for (const auto& goal : level->DestroyObjectives) {
            if (acted || progress(expedition()->Destroys, goal->Type) >= goal->Amount) continue;
            HitHurdles("type:" + goal->Type,
                       [&] { return progress(expedition()->Destroys, goal->Type) >= goal->Amount; });
            acted = true;
        }
        for (const auto& goal : level->CollectObjectives) {
            if (acted || progress(expedition()->Collects, goal->Type) >= goal->Amount) continue;
            HitHurdles(NameOf(goal->Type, Spelling::Lower),
                       [&] { return progress(expedition()->Collects, goal->Type) >= goal->Amount; });
            acted = true;
        }
        for (const auto& goal : level->ResqueObjectives) {
            if (acted || progress(expedition()->Rescues, goal->Type) >= goal->Amount) continue;
            if ((acted = OpenLocks())) continue;
            const auto frozen = FirstOrDefault(_game.State()->Npc, [&](const Shared<Npc>& npc) {
                return npc->Type == goal->Type && (npc->State == NpcState::Frozen || npc->State == NpcState::Roped);
            });
            if (!frozen) continue;
            if (_game.Held(CollectableType::Rope) == 0 && frozen->State == NpcState::Frozen) {
                HitHurdles("rope", [&] { return _game.Held(CollectableType::Rope) > 0; });
            }
            Drag(frozen->Id);
            acted = true;
        }
        for (const auto& goal : level->SlayObjectives) {
            if (acted || progress(expedition()->Slays, goal->Type) >= goal->Amount) continue;
            const Task<RenderObjects> search =
                _game.Resolve<IRenderService>().FindAsync(NameOf(goal->Type, Spelling::Lower), ObjectType::Enemy, 10);
            _game.WaitUntil([&] { return search.IsCompleted(); }, 5);
            if (search.Result().empty() || !search.Result().front()->Parent()) continue;
            // The bow shoots at what comes into its reach.
            TryWalk(search.Result().front()->Parent()->Position(),
                    {.Within = 3,
                     .Until = [&] { return progress(expedition()->Slays, goal->Type) >= goal->Amount; },
                     .Limit = 30});
            _game.Wait(3);
            acted = true;
        }
        if (!acted) _game.Wait(1);
    }
    throw Error(Format("level {0} of {1} was not met by playing it", started->Level, NameOf(started->Locality)));
}

void QuestBot::Approach(const QuestValue& quest) {
    const Ref<SceneObject> focus = FocusObject(quest);
    if (!focus && quest.FocusObjectType != ObjectType::None) {
        throw Error(Format("the quest \"{0}\" ({1} {2}) leads to {3} \"{4}\", which is nowhere in the world", quest.Id,
                           NameOf(quest.ActionType), quest.TargetValue, NameOf(quest.FocusObjectType),
                           quest.FocusObjectId));
    }
    if (focus) TryWalk(focus->Position(), {.Within = 1, .Until = [&] { return IsQuestOver(quest.Id); }});
    _game.Wait(2);
}

// The player's means.

List<Collectable> QuestBot::Needed() const {
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    auto& cache = _game.Resolve<ICollectablesCacheService>();
    const QuestFacts facts{.World = _game.State(),
                           .Params = params,
                           .User = _game.Resolve<IUserService>().Latest()->Properties<Properties>(),
                           .Added = cache.AddedCollectables().Value(),
                           .Removed = cache.RemovedCollectables().Value(),
                           .PendingSinks = cache.Sinks().Value()};
    return NeededCollectables(JournalQuery{_game.State()->Journal, params}, facts);
}

bool QuestBot::Gather(CollectableType type, int amount, const std::function<bool()>& until) {
    if (_game.Held(type) >= amount) return true;
    if (IsOnlyFind(type) || type == CollectableType::Meat || type == CollectableType::Skin) {
        if (PickUp(type, [&] { return _game.Held(type) >= amount || (until && until()); })) return true;
        // A key that lies nowhere about is locked in a box, which breaks open.
        if (!IsOnlyFind(type)) return false;
    }
    const auto enough = [&] { return _game.Held(type) >= amount || (until && until()); };
    if (HitHurdles(NameOf(type, Spelling::Lower), enough)) return true;
    // What grows in a field is found as the field: its ripe plants are cut one by one.
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    for (const auto& crop : params->Emitters->Values) {
        if (crop->CollectableType == type && Harvest(crop->Id, enough)) return true;
    }
    return GrowOrMake(type, enough) || enough();
}

bool QuestBot::Harvest(const std::string& fieldId, const std::function<bool()>& until) {
    const Ref<SceneObject> field = _game.FindInWorld(fieldId);
    if (!field) return false;
    const auto ripe = [&] {
        return Filter(field->GetComponentsInChildren<HurdleBehaviour>(), [](const Ref<HurdleBehaviour>& plant) {
            const Ref<SceneObject> root = plant->Owner().Find("Root");
            return root && root->ActiveSelf();
        });
    };
    for (int plants = 0; plants < 12 && !until(); ++plants) {
        const auto standing = ripe();
        if (standing.empty()) break;
        const Vector3 plant = standing.front()->Owner().Position();
        Trace(Format("cuts the {0} at {1:F1}, {2:F1}", fieldId, plant.X, plant.Z));
        // From the path below its row, with the sickle out.
        TryWalk(plant - Vector3{0, 0, 1.2f}, {.Within = 0.4f, .Until = until, .Limit = 20});
        _game.WaitUntil(
            [&] {
                return until() || !Any(ripe(), [&](const Ref<HurdleBehaviour>& other) {
                           return Distance(other->Owner().Position(), plant) < 0.5f;
                       });
            },
            10);
    }
    return until();
}

bool QuestBot::PickUp(CollectableType type, const std::function<bool()>& until) {
    auto& render = _game.Resolve<IRenderService>();
    std::vector<Vector3> unreachable;
    for (int tries = 0; tries < 12 && !until(); ++tries) {
        const Task<RenderObjects> search = render.FindAsync(NameOf(type), ObjectType::Collectable, 20);
        _game.WaitUntil([&] { return search.IsCompleted(); }, 5);
        RenderObjects found = search.Result();
        std::erase_if(found, [&](const Ref<IRenderObject>& object) {
            return !object || !object->Parent() || !object->Parent()->ActiveInHierarchy() ||
                   Contains(unreachable, object->Parent()->Position());
        });
        if (found.empty()) return until();
        const Vector3 player = _game.Player()->Position();
        const Ref<IRenderObject> nearest =
            MinBy(found, [&](const auto& object) { return LevelDistance(object->Parent()->Position(), player); });
        Trace(Format("picks up the {0}", NameOf(type)));
        const auto isTaken = [&] { return until() || !nearest || !nearest->Parent(); };
        // What lies where the walk cannot take the character is left there.
        const Vector3 at = nearest->Parent()->Position();
        if (!TryWalk(at, {.Within = 0.3f, .Until = isTaken, .Limit = 30})) unreachable.push_back(at);
        _game.Wait(0.5);
    }
    return until();
}

bool QuestBot::HitHurdles(const std::string& id, const std::function<bool()>& until, int most) {
    auto& render = _game.Resolve<IRenderService>();
    int unreachable = 0;
    for (int hurdles = 0; hurdles < most; ++hurdles) {
        if (until()) return true;
        const Task<RenderObjects> search = render.FindAsync(id, ObjectType::Hurdle, 40);
        _game.WaitUntil([&] { return search.IsCompleted(); }, 5);
        const Vector3 player = _game.Player()->Position();
        RenderObjects found = search.Result();
        std::erase_if(found, [&](const Ref<IRenderObject>& object) {
            // In a city the search also gives the way to what is not there, which is no hurdle to hit.
            if (!object || !object->Parent() || !object->Parent()->ActiveInHierarchy()) return true;
            if (object->ObjectType() != ObjectType::Hurdle) return true;
            if (Contains(_unbreakable, object->Id())) return true;
            const auto hurdle = _game.State()->FindHurdle(object->Id());
            return hurdle && hurdle->Complete();
        });
        if (found.empty()) return false;
        const Ref<IRenderObject> nearest =
            MinBy(found, [&](const auto& object) { return LevelDistance(object->Parent()->Position(), player); });
        const std::string hurdleId = nearest->Id();
        const auto health = [&] {
            const auto hurdle = _game.State()->FindHurdle(hurdleId);
            return hurdle ? std::optional<int>{hurdle->LatestHealth} : std::nullopt;
        };
        const auto isBroken = [&] {
            const auto hurdle = _game.State()->FindHurdle(hurdleId);
            return (hurdle && hurdle->Complete()) || !nearest || !nearest->Parent()->ActiveInHierarchy();
        };
        const auto before = health();
        Trace(Format("hits {0} for {1}", hurdleId, id));
        // One that cannot be reached, as beyond a ring not yet open, is left for good.
        if (!TryWalk(nearest->Parent()->Position(),
                     {.Within = 1, .Until = [&] { return until() || isBroken(); }, .Limit = 20})) {
            _unbreakable.push_back(hurdleId);
            if (++unreachable == 6) return until();
            continue;
        }
        unreachable = 0;
        for (int blows = 0; blows < 16 && !until() && !isBroken(); ++blows) _game.Wait(0.5);
        if (!isBroken() && !until() && health() == before) _unbreakable.push_back(hurdleId);
    }
    return until();
}

Shared<Sink> QuestBot::SinkOf(const std::string& buildingId) const {
    return FirstOrDefault(_game.State()->Sinks, [&](const Shared<Sink>& sink) {
        return sink->Building && sink->Building->Id == buildingId && !sink->Hidden;
    });
}

void QuestBot::FillSink(const std::string& sinkId, const std::function<bool()>& until) {
    bool hasWalkedUp = false;
    for (int rounds = 0; rounds < 12 && !until(); ++rounds) {
        const auto sink = _game.State()->FindSink(sinkId);
        if (!sink) throw Error(Format("there is no sink \"{0}\" to fill", sinkId));
        if (!sink->Unlocked) {
            const auto isOpen = [&] { return until() || _game.State()->FindSink(sinkId)->Unlocked; };
            // A sink opens a moment after the quest that names it; the caller reads the world again after a while.
            for (int frame = 0; frame < 600 && !isOpen(); ++frame) _game.Step();
            if (_game.State()->FindSink(sinkId)->Unlocked) continue;
            // One that a hurdle of its own keeps shut, as snow on a footing, opens once that is cleared, and one on a
            // plot that the shovel clears once the character walks onto it, as the card leads it there.
            const Ref<SceneObject> object = _game.FindInWorld(sinkId);
            const Vector3 at = object ? object->Position() : AsVector(sink->Position);
            if (ClearAround(at, 4)) continue;
            if (std::exchange(hasWalkedUp, true)) return;
            TryWalk(at, {.Within = 0.5f, .Until = isOpen});
            continue;
        }
        Trace(Format("fills {0} with {1}", sinkId, CollectablesConverter::Write(sink->Left())));
        bool hasAll = true;
        for (const auto& left : sink->Left()) {
            if (left->Amount <= 0 || AsInventoryType(left->Type) != InventoryType::Character) continue;
            const auto enough = [&, type = left->Type, amount = left->Amount] {
                return _game.Held(type) >= amount || until();
            };
            bool got = Gather(left->Type, left->Amount, until);
            // What no hurdle yields is made in a workshop of the town.
            if (!got) {
                const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
                for (const auto& factory : params->Factories->Values) {
                    if (got || factory->CollectableType != left->Type) continue;
                    if (!_game.State()->FindSink(factory->Id + Sink::AppendPostfix)) continue;
                    got = Produce(factory->Id, enough) && enough();
                }
            }
            hasAll = got && hasAll;
        }
        const Ref<SceneObject> object = _game.FindInWorld(sinkId);
        const Vector3 at = object ? object->Position() : AsVector(sink->Position);
        const auto isFilled = [&] { return until() || _game.State()->FindSink(sinkId)->Ready(); };
        TryWalk(at, {.Within = 0.3f, .Until = isFilled});
        _game.Wait(1.5);
        if (!hasAll && !isFilled()) WaitOver(60, "regrowth for " + sinkId);
    }
}

void QuestBot::Drag(const std::string& npcId) {
    _isTowing = true;
    struct Done {
        bool& Flag;
        ~Done() { Flag = false; }
    } done{_isTowing};
    const auto roped = [&] {
        const auto npc = FirstOrDefault(_game.State()->Npc, Where(&Npc::State, NpcState::Roped));
        return npc ? npc->Id : std::string{};
    };
    if (roped().empty()) {
        const Ref<SceneObject> npc = _game.FindInWorld(npcId);
        if (!npc) throw Error(Format("there is no settler \"{0}\" to rope", npcId));
        ClimbToward(npc->Position());
        // What stands in the way, as fallen rock, is broken through.
        for (int tries = 0; tries < 6; ++tries) {
            if (TryWalk(npc->Position(), {.Within = 1.4f, .Until = [&] { return !roped().empty(); }, .Limit = 30}) ||
                !ClearAround(_game.Player()->Position(), 2.5f)) {
                break;
            }
        }
        for (int frame = 0; frame < 300 && roped().empty(); ++frame) _game.Step();
        if (roped().empty()) {
            throw Error(Format("the character could not rope \"{0}\" with {1} ropes", npcId,
                               _game.Held(CollectableType::Rope)));
        }
    }
    const std::string dragged = roped();
    Trace("drags " + dragged + " to the fire");
    const auto isDelivered = [&] {
        const auto npc = _game.State()->FindNpc(dragged);
        return !npc || npc->State >= NpcState::Delivered;
    };
    // Past the fire, so that the block in tow slides into it; where rock stands behind the fire, past it another way.
    const Vector3 fire = BonfirePosition();
    const Vector3 from = _game.FindInWorld(dragged)->Position();
    const Vector3 away = Vector3{fire.X - from.X, 0, fire.Z - from.Z}.Normalized();
    // Along the way that the block can take, so that it follows through a gap rather than catch on what stands
    // beside it; where it catches all the same, back to it, and on again from where it is.
    const auto block = [&] {
        const Ref<SceneObject> towed = _game.FindInWorld(dragged);
        return towed ? towed->Position() : fire;
    };
    // A block that catches on a corner is tugged off it from one side or the other, and the way is planned afresh
    // from where it comes to rest.
    const auto walkRound = [&](Vector3 corner) {
        if (TryWalk(corner, {.Within = 0.3f, .Until = isDelivered, .Limit = 20})) return true;
        const Vector3 towed = block(), at = _game.Player()->Position();
        // A tree that holds it is cut down.
        if (ClearAround(towed, 1.8f)) return isDelivered();
        const Vector3 rope{at.X - towed.X, 0, at.Z - towed.Z};
        for (const float degrees : {70.f, -70.f, 110.f, -110.f}) {
            if (isDelivered() || LevelDistance(block(), towed) > 0.7f) break;
            TryWalk(towed + Quaternion::AngleAxis(degrees, {0, 1, 0}) * rope,
                    {.Within = 0.3f, .Until = isDelivered, .Limit = 6});
        }
        return isDelivered();
    };
    // The shortest way first; where the block keeps catching on it, a wider one that comes to the fire from aside.
    const auto wayFrom = [&](int lead) {
        const Vector3 goal = fire + away * 3.2f;
        if (lead < 2) return NavMesh::CalculatePath(block(), goal).Corners;
        constexpr std::array turns{45.f, -45.f, 80.f, -80.f};
        const Vector3 via = fire - Quaternion::AngleAxis(turns[(lead - 2) % turns.size()], {0, 1, 0}) * away * 8.f;
        std::vector<Vector3> corners = NavMesh::CalculatePath(block(), via).Corners;
        const std::vector<Vector3> rest = NavMesh::CalculatePath(via, goal).Corners;
        if (!corners.empty() && !rest.empty()) corners.insert(corners.end(), rest.begin() + 1, rest.end());
        return corners;
    };
    for (int leads = 0; leads < 6 && !isDelivered(); ++leads) {
        bool isFollowing = true;
        const std::vector<Vector3> corners = wayFrom(leads);
        for (std::size_t at = 1; at < corners.size() && !isDelivered() && isFollowing; ++at) {
            // A way hugs what it turns round, and the block is wider than the character: each turn is taken wide.
            Vector3 corner = corners[at];
            if (at + 1 < corners.size()) {
                const Vector3 in = Vector3{corner.X - corners[at - 1].X, 0, corner.Z - corners[at - 1].Z}.Normalized();
                const Vector3 out = Vector3{corners[at + 1].X - corner.X, 0, corners[at + 1].Z - corner.Z}.Normalized();
                const Vector3 wide = corner + (in - out).Normalized() * 2.f;
                if (TryWalk(wide, {.Within = 0.3f, .Until = isDelivered, .Limit = 12})) continue;
            }
            isFollowing = walkRound(corner);
        }
        if (isFollowing) break;
    }
    for (const float degrees : {0.f, 45.f, -45.f, 90.f, -90.f, 135.f, -135.f}) {
        const Vector3 beyond = fire + Quaternion::AngleAxis(degrees, {0, 1, 0}) * away * 3.2f;
        if (isDelivered() || TryWalk(beyond, {.Until = isDelivered, .Limit = 30}) || isDelivered()) break;
    }
    _game.WaitUntil(isDelivered, 10);
}

bool QuestBot::IsNear(Vector3 point) const {
    return LevelDistance(_game.Player()->Position(), point) <= ButtonReach;
}

bool QuestBot::TapNear(Vector3 point, const std::string& button, float within) {
    if (!_game.CanTap(button)) {
        TryWalk(point, {.Within = within, .Until = [&] { return IsNear(point) && _game.CanTap(button); }});
    }
    for (int frame = 0; frame < 120 && !_game.CanTap(button); frame += LookEvery) _game.Step(LookEvery);
    if (!_game.CanTap(button) && IsNear(point)) {
        // A panel that closed while the character stood in its place shows again when it steps in anew.
        const Vector3 from = _game.Player()->Position();
        TryWalk(from + Vector3{0, 0, -ButtonReach}, {.Within = 0.5f, .Limit = 10});
        TryWalk(point, {.Within = within, .Until = [&] { return IsNear(point) && _game.CanTap(button); }});
        for (int frame = 0; frame < 60 && !_game.CanTap(button); frame += LookEvery) _game.Step(LookEvery);
    }
    if (!_game.CanTap(button)) return false;
    Trace("taps " + button);
    _game.Tap(button);
    return true;
}

void QuestBot::WaitForActivity(const JournalQuery& query) {
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    const auto awaited = FindAwaitedActivity(query, *params);
    if (!awaited) return;
    const auto activity =
        FirstOrDefault(_game.State()->Activities, [&](const auto& running) { return awaited->Matches(*running); });
    if (!activity) return;
    const double left =
        (activity->StartedAt + TimeSpan::FromSeconds(awaited->Seconds) - _game.Clock().UtcNow()).TotalSeconds();
    const std::string what = NameOf(awaited->Type, Spelling::Lower);
    WaitOver(left + 0.5, activity->Id.empty() || activity->Id == what ? what : Format("{0} {1}", what, activity->Id));
}

void QuestBot::WaitOver(double seconds, const std::string& reason) {
    if (seconds <= 0) return;
    Trace(Format("waits {0:F0} s for {1}", seconds, reason));
    _waits.push_back({ActiveQuestId(), reason, GameSeconds(), seconds});
    if (seconds <= LongestSitting) return _game.Wait(seconds);
    _game.LeaveFor(TimeSpan::FromSeconds(seconds));
    _game.Wait(0.5);
}

bool QuestBot::TryWalk(Vector3 point, const WalkOptions& options) {
    // A screen that opens on the way, such as an offer, is closed, and the walk goes on.
    auto& ui = _game.Resolve<IUiService>();
    WalkOptions walk = options;
    walk.Until = [&] { return (options.Until && options.Until()) || !ui.Overlays().empty(); };
    bool hasSidestepped = false;
    int tows = 0;
    for (int screens = 0; screens < 5; ++screens) {
        try {
            _game.WalkTo(point, walk);
        } catch (const Error& failure) {
            Trace(failure.what());
            // What held the walk up, to look at afterwards.
            if (const char* out = std::getenv("BOREA_PLAY_OUT"))
                _game.Screenshot().WritePng(std::filesystem::path(out) / Format("stuck-{0:F0}.png", GameSeconds()));
            // A settler in the ice who took the rope on the way holds the character back, and the path line shows the
            // way to the fire: there it is pulled first, and the walk goes on from the fire.
            if (!_isTowing && tows < MostTows && BringInTow()) {
                ++tows;
                --screens;
                continue;
            }
            // Short walks are the caller's own tries, which it follows up itself.
            if (hasSidestepped || options.Limit < LongWalk) return false;
            // Held up on a long walk, as in a gap that a settler or a pile closes: back out to one side or the other
            // and try once more, as a player would.
            hasSidestepped = true;
            const Vector3 from = _game.Player()->Position();
            const Vector3 toward = Vector3{point.X - from.X, 0, point.Z - from.Z}.Normalized();
            // Round it on one side or the other, past where it held the character up.
            const Vector3 across{-toward.Z, 0, toward.X};
            for (const float side : {3.5f, -3.5f, 6.f, -6.f}) {
                try {
                    _game.WalkTo(from - toward * 1.5f + across * side, {.Within = 0.5f, .Limit = 6});
                    _game.WalkTo(from + toward * 4.f + across * side, {.Within = 0.5f, .Limit = 10});
                    break;
                } catch (const Error&) {
                }
            }
            --screens;
            continue;
        }
        if (ui.Overlays().empty()) return true;
        Settle();
    }
    return !options.Until || options.Until();
}

std::optional<Vector3> QuestBot::FocusPosition(const QuestValue& quest) const {
    const Ref<SceneObject> found = FocusObject(quest);
    return found ? std::optional<Vector3>{found->Position()} : std::nullopt;
}

Ref<SceneObject> QuestBot::FocusObject(const QuestValue& quest) const {
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    const FocusTarget target = QuestFocusTarget(quest, *_game.State(), *params, false);
    if (target.Type == ObjectType::None) return nullptr;
    const Task<Ref<IRenderObject>> search = _game.Resolve<IRenderService>().FindAsync(target.Id, target.Type);
    _game.WaitUntil([&] { return search.IsCompleted(); }, 5);
    const Ref<IRenderObject> found = search.Result();
    return found ? found->Parent() : nullptr;
}

Vector3 QuestBot::BonfirePosition() const {
    // An expedition's fire is a camp's, whose hearth thaws what is pulled into it; other things there burn too.
    Ref<SceneObject> fire;
    if (_game.IsPlaying(WorldType::Temporary)) {
        fire = _game.FindInWorld("Hearth");
        if (!fire) fire = _game.FindInWorld("Fire");
    } else {
        fire = _game.FindInWorld("bonfire");
    }
    return fire ? fire->Position() : Vector3{};
}

}  // namespace Borea
