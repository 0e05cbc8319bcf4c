/*
 * Checks the work a character does by itself when something suitable is in reach: felling, mining,
 * picking up, shooting, digging and shovelling. Most tests begin in the yard with chosen tools,
 * put a target near the character and wait until the state records the result, so what they
 * observe is the whole chain from sensing to store. Enemies and holes are replaced by small
 * dummies that note how they are addressed. The last test plays the opening of the real world and
 * restarts it to see that the progress was kept.
 */
#include "character/Yard.h"
#include "character/pickups/CollectablesBehaviour.h"
#include "character/sensing/Targets.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "objects/RenderableBehaviour.h"
#include "objects/hurdles/HurdleBehaviour.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::Contains;

// Keeps the flags that the character sets on it, for the test to read. It takes no notice of the
// store, so the test has to announce its death through Killed.
class DummyEnemy final : public RenderableBehaviour<Component, ObjectType::Enemy, IEnemyTarget> {
public:
    std::string Id() const override { return Owner().Name(); }
    // Has to equal the TypeId of the Enemy records that the shooting test puts into the world.
    std::string TypeId() const override { return "dummy"; }
    Observable<> KillListener() const override { return Killed; }
    void SetTarget(bool isTarget) override { IsTarget = isTarget; }
    void SetNear(bool isNear) override { IsNear = isNear; }

    Subject<> Killed;
    bool IsTarget = false;
    bool IsNear = false;
};

// Counts how often a dig is begun, so an interrupted one can be told from one that went through.
// It becomes completed only when CompleteDig is called.
class DummyHole final : public RenderableBehaviour<Component, ObjectType::None, IHoleTarget> {
public:
    std::string Id() const override { return Owner().Name(); }
    std::string Type() const override { return "dummy"; }
    bool Completed() const override { return _isDug; }
    void StartDig() override { ++Starts; }
    void CompleteDig() override { _isDug = true; }

    int Starts = 0;

private:
    bool _isDug = false;
};

class Work : public Yard {
protected:
    void PutHurdle(std::string_view path, std::string id, Vector3 offset) {
        const auto hurdle = Put(path, offset)->GetComponent<HurdleBehaviour>();
        // The id comes before Initialize, so the hurdle is set up under the name by which the
        // tests look it up in the state.
        hurdle->SetDynamicId(std::move(id));
        hurdle->Initialize(Hub().AsStore());
    }

    template <class Dummy>
    Ref<Dummy> PutDummy(std::string id, Vector3 offset) {
        // The object's name becomes the dummy's id, and where the world has a record for it, the
        // two must agree.
        const auto object = SceneObject::Create(std::move(id));
        object->SetPosition(Origin + offset);
        // A trigger lets the character sense the dummy without being pushed away by it.
        object->AddComponent<SphereCollider>()->SetTrigger(true);
        return object->AddComponent<Dummy>();
    }

    Shared<ParamsWrapper> Params() const { return game.Resolve<IParamsService>().Current<ParamsWrapper>(); }
    float AngleTo(Vector3 offset) const {
        // Measured from where the character is now, not from Origin, since it may have moved in
        // the meantime.
        return Angle(game.Player()->Forward(), Origin + offset - game.Player()->Position());
    }
};

TEST_F(Work, TurnsToATreeAndFellsItForAllItsWood) {
    Begin({Own(ToolType::Pickaxe)});
    PutHurdle("Hurdles/Fir", "tree", {1.3f, 0, -0.4f});
    // The tree has no record until it is first hit, so its appearance marks the first blow.
    game.WaitUntil([&] { return !!game.State()->FindHurdle("tree"); }, 2);
    EXPECT_LT(AngleTo({1.3f, 0, -0.4f}), 25);
    EXPECT_TRUE(Shows("Pickaxe/Level1"));

    game.WaitUntil([&] { return game.State()->FindHurdle("tree")->Complete(); }, 10);
    const auto fir = Params()->Hurdles->AsValue("fir");
    // Felling pays out every level once, so the wood held is the sum over all of them.
    EXPECT_EQ(game.Held(Wood), Sum(fir->EmitLevels(), [](const auto& emit) { return emit->Collectable->Amount; }));
    EXPECT_EQ(game.State()->FindHurdle("tree")->EmitIndices.size(), fir->EmitLevels().size());
    game.Wait(0.4);
    EXPECT_THAT(game.Texts("Overhead"), Contains(testing::StartsWith("+")));

    game.Wait(2);
    EXPECT_FALSE(Shows("Pickaxe"));
    EXPECT_THAT(game.Texts("Overhead"), testing::IsEmpty());
}

TEST_F(Work, BoostersAndMightyToolsRaiseTheDamage) {
    Begin({Own(ToolType::Pickaxe, 2)});
    auto& boosters = game.Resolve<IBoosterService>();
    boosters.SetEnabled(BoosterType::Powerful);
    boosters.Append(TimeSpan::FromMinutes(1), BoosterType::Powerful);
    PutHurdle("Hurdles/Granite", "rock", {0, 0, 1.3f});
    game.WaitUntil([&] { return !!game.State()->FindHurdle("rock"); }, 2);
    const float factor = PlayerExtensions::Factor(Params()->Character->Boosters, BoosterType::Powerful);
    // Tool levels count from 1 and the list from 0, so level 2 is entry 1. The boosted damage is
    // rounded to a whole number.
    EXPECT_EQ(game.State()->FindHurdle("rock")->LatestHit,
              RoundToInt(factor * static_cast<float>(Params()->Tools->PickaxeLevels[1]->BaseDamage)));
    EXPECT_TRUE(Shows("Pickaxe/Powerful"));
    EXPECT_FALSE(Shows("Pickaxe/Level2"));

    game.RestartWith({}, [](Properties::Builder& properties) {
        DevelopSettings::Builder settings{*properties.DevelopSettings};
        settings.MightyTools = true;
        properties.DevelopSettings = settings.Build();
    });
    PutHurdle("Hurdles/Granite", "other", {0, 0, 1.3f});
    game.WaitUntil([&] { return !!game.State()->FindHurdle("other"); }, 2);
    // The record appears with the first hit, and with mighty tools that one hit already completes
    // the rock.
    EXPECT_TRUE(game.State()->FindHurdle("other")->Complete());
}

TEST_F(Work, TooWeakAToolShowsOneHintAndLeavesNoRecord) {
    Begin({Own(ToolType::Pickaxe)});
    PutHurdle("Hurdles/Granite", "rock", {0, 0, 1.3f});
    game.Wait(1.5);
    // The space is a non-breaking one, so an ordinary space in the expected text would not match.
    EXPECT_THAT(game.Texts("LevelHint"), testing::ElementsAre("Pickaxe", "Level\u00A02"));
    EXPECT_FALSE(Shows("Pickaxe"));
    game.Wait(2);
    EXPECT_THAT(game.Texts("LevelHint"), testing::IsEmpty());
    // A record comes only with a hit, and a level 1 pickaxe never lands one on granite.
    EXPECT_FALSE(game.State()->FindHurdle("rock"));
}

TEST_F(Work, APickupCountsOnceHoweverFastItIsPassed) {
    Begin({});
    const auto near = Put("Character/Pickup", {0, 0, 2});
    Put("Character/Pickup", {5, 0, 0});
    // The lookup is used on its own, without being attached to an object.
    CollectablesBehaviour lookUp;
    EXPECT_EQ(lookUp.TryFindNearest(Wood, 1)->at(0)->Parent(), near);
    EXPECT_FALSE(lookUp.TryFindNearest(Stone, 1));

    // So small a trigger can lie wholly between two positions of a passing character; the pickup
    // has to count all the same, and only once.
    near->GetComponent<SphereCollider>()->SetRadius(0.05f);
    game.WalkTo(Origin + Vector3{0, 0, 6});
    EXPECT_EQ(game.Held(Wood), 1);
    EXPECT_FALSE(near->ActiveSelf());
}

TEST_F(Work, ShootsTheNearestEnemyAndGathersItsDrops) {
    Begin({Own(ToolType::Bow)}, {}, [](World::Builder& world) {
        const auto wolf = [](std::string id) {
            return Share(
                Enemy{.Id = id, .TypeId = "dummy", .Type = EnemyType::Wolf, .State = EnemyState::Idle, .Health = 50});
        };
        world.Enemies = {wolf("far"), wolf("near")};
    });
    const auto far = PutDummy<DummyEnemy>("far", {0, 0, 3.8f});
    const auto near = PutDummy<DummyEnemy>("near", {-2.5f, 0, 0});
    // One arrow takes 20 of the 50. The wait ends on exactly 30, so a change of the bow's damage
    // has to be followed here.
    game.WaitUntil([&] { return game.State()->FindEnemy("near")->Health == 30; }, 2);
    EXPECT_TRUE(near->IsNear && far->IsTarget && !far->IsNear);
    EXPECT_LT(AngleTo({-2.5f, 0, 0}), 1);
    EXPECT_EQ(game.State()->Character->Camera, CharacterCameraType::Bow);

    game.WaitUntil([&] { return !game.State()->FindEnemy("near"); }, 3);
    // The three drops are the 2 meat and 1 skin counted at the end.
    EXPECT_EQ(SceneObject::FindAllWithTag("Collectable").size(), 3u);
    // The record is gone, but the dummy still stands there; only this signal lets the character
    // turn to the other wolf.
    near->Killed.OnNext();
    game.Step(2);
    EXPECT_TRUE(far->IsNear);

    // One that vanishes with an arrow on its way ends the fight all the same.
    game.WaitUntil([&] { return !Game::FindAll("Arrow/Arrow").empty(); }, 2);
    far->Owner().Destroy();
    // Stops 0.2 seconds short of the delay, while the fight still holds; the next wait ends 0.2
    // seconds past it, when the camera must be back.
    game.Wait(Params()->Values->Default->BowAreaHidingDelaySeconds - 0.2);
    EXPECT_EQ(Hub().CurrentState(), CharacterState::Shooting);
    game.Wait(0.4);
    EXPECT_EQ(game.State()->Character->Camera, CharacterCameraType::Base);

    for (const auto& drop : SceneObject::FindAllWithTag("Collectable")) game.WalkTo(drop->Position());
    game.Wait(0.5);
    EXPECT_EQ(game.Held(Meat), 2);
    EXPECT_EQ(game.Held(Skin), 1);
}

TEST_F(Work, WalkingInterruptsADigAndStandingFinishesIt) {
    Begin({Own(ToolType::DigShovel)}, {},
          [](World::Builder& world) { world.Holes = world.Holes.With(Share(Hole{"pit"})); });
    const auto hole = PutDummy<DummyHole>("pit", {0.8f, 0, 0.4f});
    // Long enough for the dig to begin but not to finish, so that walking off interrupts it.
    game.Wait(0.8);
    EXPECT_TRUE(Shows("DigShovel"));
    game.WalkTo(Origin + Vector3{-4, 0, 0});
    game.Wait(2);
    EXPECT_FALSE(hole->Completed());

    game.WalkTo(Origin);
    game.WaitUntil([&] { return hole->Completed(); }, 3);
    game.Wait(2);
    // One start for the interrupted dig and one for the second, which ran through.
    EXPECT_EQ(hole->Starts, 2);
    EXPECT_EQ(game.Held(Coal), 3);
    EXPECT_TRUE(FirstOrDefault(game.State()->Holes, Where(&Hole::Id, "pit"))->Completed);
    EXPECT_FALSE(Shows("DigShovel"));
}

TEST(Home, TheFirstToolsClearSnowAndFellATree) {
    Game game;
    game.RestartWith({}, SkipInterruptions);
    const auto hub = game.Player()->GetComponent<CharacterBehaviour>();
    // Reads the state afresh on each call, so it still answers correctly after the restart.
    const auto owns = [&](ToolType tool) { return game.State()->Character->HasTool(tool); };
    game.WalkTo("shovel");
    game.WaitUntil([&] { return owns(ToolType::Shovel); }, 1);

    const auto& audio = game.Resolve<IMultiChannelAudioService>();
    // The walk to the pickaxe leads through snow and stops once the shovelling is heard, so the
    // state can be checked in the act.
    game.WalkTo("pickaxe", {.Until = [&] { return audio.Active(AudioTrackType::Shovelling); }});
    EXPECT_EQ(hub->CurrentState(), CharacterState::Shoveling);
    game.WalkTo("pickaxe");
    EXPECT_FALSE(Game::FindAll("SnowLump").empty());
    game.WaitUntil([&] { return owns(ToolType::Pickaxe); }, 1);

    const auto firs = Filter(Scenes::FindComponents<HurdlePlaceholder>(), Where(&HurdlePlaceholder::Type, "fir"));
    const auto fir =
        MinBy(firs, [&](const auto& place) { return Distance(place->Owner().Position(), game.Player()->Position()); });
    // Copied because the id is still needed after the restart, when the placeholder belongs to a
    // scene that is gone.
    const std::string id = fir->Id();
    game.WalkTo(id);
    // The record is missing until the first blow, so its presence is tested before it is read.
    game.WaitUntil([&] { return game.State()->FindHurdle(id) && game.State()->FindHurdle(id)->Complete(); }, 10);

    game.Restart();
    EXPECT_TRUE(owns(ToolType::Shovel));
    EXPECT_TRUE(game.State()->FindHurdle(id)->Complete());
    EXPECT_GT(game.Held(Wood), 0);
}

}  // namespace
}  // namespace Borea
