/*
 * Checks how the render service turns an id and an object type into scene objects, and how a
 * collectable is turned into a focus target. For the first part, one fake component stands in for
 * five providers and answers by query text, so the ids that come back show which provider was
 * asked and with what words. The fixture passes these providers and the parent objects to the
 * service once, while the world is inflated again for each lookup, letting a test change
 * buildings, character or locality in between. The second part needs no stage: it calls
 * AsRenderObject on a hand-built world and parameters.
 */
#include "StageFixture.h"
#include "presentation/render/IRenderService.h"
#include "presentation/render/RenderExtensions.h"

namespace Borea {
namespace {

struct FakeHurdle : FakeObject<IRenderHurdle> {
    std::string BuildingId() const override { return Inside; }
    std::string Inside;
};

struct FakeBlocker : FakeObject<IRenderBlocker> {
    std::string Type() const override { return "Gate"; }
    // Just one id counts as already open, so a search for gates can show that open ones are left
    // out.
    bool Unblocked() const override { return Id() == "open-gate"; }
};

/// Answers each query from a table, by a text such as "type fir".
struct FakeProviders : Component,
                       IHurdlesProvider,
                       IEnemiesProvider,
                       ICollectablesProvider,
                       ITriggersProvider,
                       IHolesProvider {
    std::optional<RenderObjects> Ask(const std::string& query) {
        // The check comes first because operator[] on a map inserts an empty entry, which would
        // turn "no answer" into "an empty answer" on the next query.
        return Answers.contains(query) ? std::optional(Answers[query]) : std::nullopt;
    }
    // Loses the difference between no answer and an empty list, for the queries whose result is a
    // plain list.
    RenderObjects AskForList(const std::string& query) { return Ask(query).value_or(RenderObjects{}); }

    // The strings are taken by value because a coroutine keeps its own copies of such parameters,
    // while a reference could outlive the caller's text.
    Task<RenderObjects> FindNearestByTag(std::string tag, int) override { co_return AskForList("tag " + tag); }
    Task<RenderObjects> FindNearestByType(std::string type, int) override { co_return AskForList("type " + type); }
    Task<RenderObjects> FindNearestByCollectable(CollectableType type, int) override {
        co_return AskForList("yield " + NameOf(type));
    }
    // The enemy type is ignored and the result always holds a list, if perhaps an empty one. The
    // next two can return nullopt, which tells the service that this provider does not know the
    // thing at all.
    std::optional<RenderObjects> TryFindNearest(EnemyType, int) override { return AskForList("wolves"); }
    std::optional<RenderObjects> TryFindNearest(CollectableType type, int) override { return Ask(NameOf(type)); }
    std::optional<RenderObjects> TryFindNearest(const std::string& type, int) override { return Ask("hole " + type); }
    std::optional<RenderObjects> TryFind(const std::string& id) override { return Ask("trigger " + id); }

    std::map<std::string, RenderObjects> Answers;
};

class Lookup : public StageFixture {
protected:
    Lookup() {
        // Makes the pit the origin of fossils, so that a search for the collectable "fossil" can
        // end at the hole provider with the type "pit".
        _configuration["holes"]["values"] = ParseJson(R"([{"type": "pit", "rewardCollectable": "fossil:1"}])");
        _configuration["progress"]["signs"] = ParseJson(R"([{"id": "to-home", "locality": "home"}])");
        Start();
        _providers = SceneObject::Create("Providers")->AddComponent<FakeProviders>();
        _context.HurdlesProvider = _providers;
        _context.EnemiesProvider = _providers;
        _context.CollectablesProvider = _providers;
        _context.TriggersProvider = _providers;
        _context.HolesProvider = _providers;
        const auto settlers = _providers->Owner().AddComponent<FakeSettlers>();
        settlers->Found = {Place("olaf", ObjectType::Npc, {})};
        _context.NpcProvider = settlers;
        _context.BuildingsParent = SceneObject::Create("Buildings");
        _context.SignsParent = SceneObject::Create("Signs");
        _context.BlockersParent = SceneObject::Create("Blockers");
        _game->Resolve<IRenderService>().ApplyRenderContext(_context.Build());

        // The barn gets a scene object but no entry in the world's buildings, so finding it by id
        // cannot depend on the world.
        for (const char* id : {"post", "sled", "barn"}) Place(id, ObjectType::Building, _context.BuildingsParent);
        _world.Locality = LocalityType::Home;
        _world.Buildings = {BuildingOf("post", BuildingType::TradingPost), BuildingOf("sled", BuildingType::DogSled)};
    }

    /// The ids of what is found in `_world`, joined by commas.
    std::string Find(const char* id, ObjectType type, int count = 5) {
        // Inflating on each call lets the lookup see what a test has changed in _world since the
        // last one.
        Inflate(_world);
        const auto found = _game->Resolve<IRenderService>().FindAsync(id, type, count);
        // The search can take several frames, and its result may be read only once it has
        // completed.
        _game->WaitUntil([&] { return found.IsCompleted(); });
        return Join(found.Result(), ",", [](const auto& object) { return object->Id(); });
    }

    static Ref<FakeHurdle> HurdleIn(std::string building, std::string id) {
        const auto hurdle = Place<FakeHurdle>(std::move(id), ObjectType::Hurdle, {});
        hurdle->Inside = std::move(building);
        return hurdle;
    }

    Ref<FakeProviders> _providers;
    RenderServiceContext::Builder _context;
    World::Builder _world;
};

TEST_F(Lookup, EachKindAsksItsProviderAndOnlySomeFallBackOnTheDogSled) {
    for (const char* query : {"type fir", "tag north", "wolves", "Antidote", "hole pit", "trigger dock"}) {
        // Each object's id is the query that leads to it, so a wrong route shows up in the result
        // as the wrong text.
        _providers->Answers[query] = {Place(query, ObjectType::Custom, {})};
    }
    for (const char* id : {"open-gate", "gate-1", "gate-2"})
        Place<FakeBlocker>(id, ObjectType::Blocker, _context.BlockersParent);

    // Text after "type:" and "tag:" is trimmed and put in lower case before the provider sees it,
    // so "type: FIR" asks for "type fir". Wood has no answer of its own and falls back on the
    // trading post, jute on the dog sled. Meat is unknown to the collectables provider and leads
    // to the wolves. Triggers, holes and blockers have no such fallback and give an empty result.
    const std::tuple<const char*, ObjectType, const char*> cases[] = {
        {"type: FIR", ObjectType::Hurdle, "type fir"},
        {"tag:North", ObjectType::Hurdle, "tag north"},
        {"Wood", ObjectType::Hurdle, "post"},
        {"jute", ObjectType::Hurdle, "sled"},
        {"olaf", ObjectType::Npc, "olaf"},
        {"tag: Lost", ObjectType::Npc, "olaf"},
        {"tag:olaf", ObjectType::Npc, ""},
        {"smith", ObjectType::Npc, ""},
        {"stranger", ObjectType::Npc, "sled"},
        {"wolf", ObjectType::Enemy, "wolves"},
        {"antidote", ObjectType::Collectable, "Antidote"},
        {"meat", ObjectType::Collectable, "wolves"},
        {"fossil", ObjectType::Collectable, "hole pit"},
        {"cornseeds", ObjectType::Collectable, "sled"},
        {"dock", ObjectType::Trigger, "trigger dock"},
        {"nothing", ObjectType::Trigger, ""},
        {"nothing", ObjectType::DigHole, ""},
        {"gate", ObjectType::Blocker, "gate-1,gate-2"},
        {"cage", ObjectType::Blocker, ""},
        {"barn", ObjectType::Building, "barn"},
    };
    for (const auto& [id, type, found] : cases) EXPECT_EQ(Find(id, type), found) << id;
    // The count cuts the list of matches, keeping the first.
    EXPECT_EQ(Find("gate", ObjectType::Blocker, 1), "gate-1");
    // A name that is no enemy type is an error, unlike a known type with nothing nearby, which
    // gives an empty list.
    EXPECT_ANY_THROW(Find("bear", ObjectType::Enemy));

    // With the trading post locked, wood moves on to the dog sled, so the fallback has an order
    // and looks at the building's state.
    _world.Buildings = _world.Buildings.WithAt(0, BuildingOf("post", BuildingType::TradingPost, BuildingState::Locked));
    EXPECT_EQ(Find("wood", ObjectType::Hurdle), "sled");
    // The world still lists the sled here, but its scene object is gone; the fallback must then
    // find nothing instead of returning a dead object.
    _context.BuildingsParent->Find("sled")->DestroyImmediate();
    EXPECT_EQ(Find("wood", ObjectType::Hurdle), "");
}

TEST_F(Lookup, AHurdleIndoorsIsItsBuildingUntilTheCharacterEnters) {
    // Seen from outside, a and d both become the barn, which is listed once, in the place of the
    // first. The hurdle in "ruin" is dropped since no such building stands in the scene, and c
    // stays itself. Once the character is in the barn, a and d are returned as themselves and the
    // order is kept.
    _providers->Answers["yield Stone"] = {HurdleIn("barn", "a"), HurdleIn("ruin", "b"), HurdleIn("", "c"),
                                          HurdleIn("barn", "d")};
    EXPECT_EQ(Find("stone", ObjectType::Hurdle), "barn,c");
    _world.Character = CharacterIn("barn", 1);
    EXPECT_EQ(Find("stone", ObjectType::Hurdle), "a,c,d");
}

TEST_F(Lookup, WhatIsNotInVaradaPointsHomeAndWhatIsNotOnAnExpeditionNowhere) {
    int signs = 0;
    _game->Resolve<IRenderService>().SignListener().Subscribe(_providers.Get(), [&] { ++signs; });
    _world.Locality = LocalityType::Varada;
    // No sign stands in the scene yet, so there is nothing to point at, even though the
    // configuration has one that leads home.
    EXPECT_EQ(Find("logs", ObjectType::Sink), "");
    Place("to-home", ObjectType::Sign, _context.SignsParent);
    EXPECT_EQ(Find("logs", ObjectType::Sink), "to-home");
    // Two lookups make two notifications, the first included although it found no sign.
    EXPECT_EQ(signs, 2);

    _world.Locality = LocalityType::Mines;
    // The trading post and the dog sled are still in the world, but in the mines the fallback must
    // not point to them.
    EXPECT_EQ(Find("wood", ObjectType::Hurdle), "");
}

TEST(FocusTargets, EachCollectablePointsAtWhereItComesFrom) {
    const Application app;
    // The factories tie a product to the building with the same id: plank to the mill and nail to
    // the forge.
    const auto params = FromJson<ParamsWrapper>(R"({
        "factories": {"values": [{"id": "mill", "collectableType": "plank"}, {"id": "forge", "collectableType": "nail"}]},
        "collections": {"values": [{"requiredCollectables": "inuitboot:1"}]}})");
    const auto building = [](const char* id, BuildingType type, BuildingState state) {
        return Share(Building{.Id = id, .Type = type, .State = state});
    };
    World::Builder world;
    world.Buildings = {building("mill", BuildingType::Sawmill, BuildingState::Idle),
                       building("forge", BuildingType::Forge, BuildingState::Locked),
                       building("counter", BuildingType::Counter, BuildingState::Locked),
                       building("sled", BuildingType::DogSled, BuildingState::Locked)};
    world.Sources = {Share(Source{.Id = "coins", .Value = Collectable::Of(CollectableType::Soft, 3)})};

    // Plank leads to the mill, which is idle, while nail leads nowhere because the forge is
    // locked. InuitBoot, required by the collection, leads to the sled even though that is locked.
    // Soft is found through the source whose value is of that type; Hard has none and gives an
    // empty target.
    const std::pair<CollectableType, FocusTarget> cases[] = {
        {CollectableType::Jute, {"jute", ObjectType::Hurdle}},
        {CollectableType::GateWoodKey, {"gatewoodkey", ObjectType::Collectable}},
        {CollectableType::Hammer, {"train", ObjectType::Custom}},
        {CollectableType::InuitBoot, {"sled", ObjectType::Building}},
        {CollectableType::Coal, {"", ObjectType::Building}},
        {CollectableType::Soft, {"coins", ObjectType::Source}},
        {CollectableType::Plank, {"mill", ObjectType::Building}},
        {CollectableType::Nail, {}},
        {CollectableType::Hard, {}},
    };
    for (const auto& [type, target] : cases)
        EXPECT_EQ(AsRenderObject(type, world.Build(), *params), target) << NameOf(type);

    // Before any world is loaded a find button has nowhere to go, but must not fail.
    for (const CollectableType type : {CollectableType::Soft, CollectableType::Aufeis, CollectableType::Plank})
        EXPECT_EQ(AsRenderObject(type, nullptr, *params), FocusTarget{}) << NameOf(type);
}

}  // namespace
}  // namespace Borea
