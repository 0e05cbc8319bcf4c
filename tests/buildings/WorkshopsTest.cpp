/*
 * Plays the smithy and the hunters' lodge from the unlit fire to finished tools. Lighting the fire
 * sends the workers to their buildings, a worker's arrival makes his building active, and only
 * then does its panel offer a tool. Taking the offer pays the cost and starts a timed activity,
 * which ends in a claim or a skip and raises the tool's level. The fixture sets all this up anew
 * for each test, so a test only lights the fire, waits for the worker and walks up to the door.
 */
#include "buildings/Town.h"
#include "buildings/audio/SmithyHits.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "settlers/NpcsBehaviour.h"
#include "support/Languages.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::IsEmpty;
using testing::SizeIs;

/// The smithy and the hunters' lodge, built, and their workers waiting in the ice by the unlit fire. The character has
/// no tools.
class Workshops : public Town {
protected:
    // The base starts the game with the tuned tools and the language, and the body then restarts
    // it from a changed world. Only the first level of each tool must be claimed.
    explicit Workshops(const std::string& language = "en")
        : Town(InLanguage(language, Tuned(R"({"tools": {
        "pickaxe": [{"level": 1, "levelUpSeconds": 30, "levelUpClaim": true, "levelUpCollectables": "wood:4"},
                    {"level": 2, "levelUpSeconds": 60, "levelUpCollectables": "wood:6"},
                    {"level": 3, "levelUpSeconds": 600, "levelUpCollectables": "wood:1"}],
        "bow": [{"level": 1, "levelUpSeconds": 20, "levelUpClaim": true, "levelUpCollectables": "wood:2", "baseRadius": 4}]}})"))) {
        Prepare([](World::Builder& world) {
            for (const char* id : {"smithy", "hunters-lodge", "bonfire"}) SetBuilding(world, id, BuildingState::Idle);
            for (const char* id : {"smith", "huntress"}) {
                world.Npc =
                    Replacing(world.Npc, With(FirstOrDefault(world.Npc, HasId(id)), &Npc::State, NpcState::Delivered));
            }
            Character::Builder character{*world.Character};
            character.Tools = List<Tool>::Empty();
            world.Character = character.Build();
        });
        // Given after the restart that Prepare makes. It pays for the pickaxe's first two levels,
        // 4 and 6 wood, with 10 to spare.
        Give(game, Wood, 20);
    }

    /// The fire thaws the settlers, who go to work.
    void LightFire() {
        game.Store().Dispatch(BuildingUpdated{With(BuildingOf("bonfire"), &Building::State, BuildingState::Active)});
    }
    // Waits for the location alone. The building may turn active later, so tests that need the
    // panel wait for that as well.
    void AwaitArrival(const std::string& id, const std::string& buildingId) {
        game.WaitUntil([&] { return game.State()->FindNpc(id)->CurrentLocationId == buildingId; });
    }

    bool HasActivity(ActivityType type) const { return Any(game.State()->Activities, Where(&Activity::Type, type)); }
    int PickaxeLevel() const {
        const auto& character = *game.State()->Character;
        // Asks for the level only once the tool is known to be there, and gives 0 without it.
        return character.HasTool(ToolType::Pickaxe) ? character.ToolLevel(ToolType::Pickaxe) : 0;
    }
};

TEST_F(Workshops, TheSmithGivesThePickaxeAndThenRaisesItLevelByLevel) {
    Approach("Smithy");
    game.Wait(0.5);
    EXPECT_TRUE(game.IsVisible("Smithy/NoWorkerHint"));
    EXPECT_EQ(game.TextOf("Smithy/NoWorkerHint/Name"), "Smith");
    EXPECT_FALSE(game.IsVisible("Smithy/Upgrade"));

    // He is freed, and comes to work, while the character waits at the door.
    LightFire();
    game.WaitUntil([&] { return BuildingOf("smithy")->State == BuildingState::Active; });
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible("Smithy/NoWorkerHint"));
    EXPECT_EQ(game.TextOf("Smithy/Upgrade/Title"), "New:\u00A0Pickaxe");

    game.Tap("Smithy/Upgrade/Action");
    game.Wait(0.5);
    // The 4 wood are taken when the work starts, not when it is claimed: 20 - 4 = 16.
    EXPECT_EQ(game.Held(Wood), 16);
    EXPECT_FALSE(game.IsVisible("Smithy/Upgrade"));
    EXPECT_TRUE(game.IsVisible("Smithy/UpgradeTimer"));
    // Just over the 30 s of the first level. The level must not change by itself, as this one
    // waits for a claim.
    game.Wait(31);
    EXPECT_EQ(PickaxeLevel(), 0) << "the first pickaxe waits to be claimed";
    game.Tap("Smithy/UpgradeTimer/Claim");
    game.Wait(1.5);
    EXPECT_EQ(PickaxeLevel(), 1);
    EXPECT_FALSE(HasActivity(ActivityType::Pickaxe));
    EXPECT_EQ(game.TextOf("RewardOverlay/Title/Label"), "Pickaxe");
    game.Tap("RewardOverlay/Close");
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible("Smithy/Upgrade")) << "until the character walks up again";

    // The panel offers the next level only after the character has left and come back.
    StepAway();
    Approach("Smithy");
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("Smithy/Upgrade/Title"), "Upgrade to level\u00A02");
    game.Tap("Smithy/Upgrade/Action");
    game.Wait(1);
    EXPECT_EQ(PickaxeLevel(), 1);
    // Skips most of the 60 s of level 2, which has no claim to wait for.
    game.Tap("Smithy/UpgradeTimer/Skip");
    game.Wait(0.5);
    game.Tap("SkipTimeOverlay/Pay");
    game.Wait(1);
    EXPECT_EQ(PickaxeLevel(), 2) << "a skip to the end needs no claim where the level needs none";
    EXPECT_LT(game.Held(Hard), 10);
    EXPECT_TRUE(game.IsVisible("UpgradeResultOverlay"));
    // 16 less the 6 wood of level 2.
    EXPECT_EQ(game.Held(Wood), 10);
    // The pickaxe was both made and raised, but only the raise is sent as an upgrade.
    EXPECT_THAT(Events("toolUpgradeCompleted"), SizeIs(1));
}

// The panel's cost is coloured by what is held now, also when that changes while the character stands by it.
TEST_F(Workshops, TheUpgradePanelColoursItsCostByWhatIsHeldNow) {
    // Gives the difference, so exactly 2 wood is held, less than the 4 that the first pickaxe
    // costs.
    Give(game, Wood, 2 - game.Held(Wood));
    LightFire();
    game.WaitUntil([&] { return BuildingOf("smithy")->State == BuildingState::Active; });
    Approach("Smithy");
    game.Wait(0.5);
    ASSERT_TRUE(game.IsVisible("Smithy/Upgrade/Action"));
    // Finds the first cost entry and reads the colour of its amount anew at each call, so it also
    // works after the panel has been closed and opened.
    const auto costColour = [&] {
        return game.FindAll("Smithy/Upgrade/Costs")
            .at(0)
            ->Children()
            .at(0)
            ->Find("Amount")
            ->GetComponent<Text>()
            ->Color();
    };
    const Color short_ = costColour();

    // Now 12 wood is held against a cost of 4. The character has not moved, so the open panel must
    // recolour by itself.
    Give(game, Wood, 10);
    game.Wait(0.2);
    const Color met = costColour();
    EXPECT_NE(met, short_);
    // Opening the panel again gives a colour worked out from the start, to compare with the one
    // changed in place.
    StepAway();
    Approach("Smithy");
    game.Wait(0.5);
    EXPECT_EQ(costColour(), met) << "as the panel shows it when it opens";
}

TEST_F(Workshops, EachKeepsToItsOwnToolAndIgnoresAStrayClaim) {
    LightFire();
    AwaitArrival("huntress", "hunters-lodge");

    Approach("HuntersLodge");
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("HuntersLodge/Upgrade/Title"), "New:\u00A0Bow");
    game.Tap("HuntersLodge/Upgrade/Action");
    game.Wait(0.5);
    EXPECT_TRUE(HasActivity(ActivityType::Bow));
    EXPECT_TRUE(game.IsVisible("HuntersLodge/UpgradeTimer"));
    EXPECT_FALSE(game.IsVisible("Smithy/UpgradeTimer"));

    // A tap that lands on the button as it goes hands in nothing more.
    game.Wait(20.5);
    // Taken before the tap, because the timer and its button go once the claim is made.
    const Ref<PointerTarget> claim = game.FindFirst("HuntersLodge/UpgradeTimer/Claim")->GetComponent<Button>();
    // The count is compared with itself later, so warnings from before the claim do not matter.
    const std::size_t warnings = game.Warnings().size();
    game.Tap("HuntersLodge/UpgradeTimer/Claim");
    // Clicks the kept button directly, which a second tap by name could not do once the button is
    // hidden.
    claim->OnClick({});
    game.Wait(1.5);
    EXPECT_EQ(game.Warnings().size(), warnings);
    EXPECT_TRUE(game.State()->Character->HasTool(ToolType::Bow));
    EXPECT_EQ(game.State()->Character->ToolLevel(ToolType::Bow), 1);
    EXPECT_EQ(PickaxeLevel(), 0);
    EXPECT_EQ(game.TextOf("RewardOverlay/Title/Label"), "Bow");
    EXPECT_THAT(Events("toolUpgradeCompleted"), IsEmpty()) << "the first bow is no upgrade";
}

TEST_F(Workshops, TheSmithsBlowsRingOnTheAnvilOnlyWhileHeWorks) {
    int blows = 0;
    // The subscription is held to the end of the test, as its handler counts into a local
    // variable.
    const Subscription counting = game.App().Instance<SmithyHits>().OnSmithyAnimationHit.Subscribe([&] { ++blows; });
    const auto anvil = Game::FindFirst("Smithy/Intact/Anvil");
    const auto workpiece = Game::FindFirst("Smithy/Intact/Workpiece");
    game.Wait(2);
    // The workpiece is hidden by a scale of zero and shown again at full size when work begins.
    EXPECT_EQ(workpiece->LocalScale(), Vector3::Zero);
    EXPECT_TRUE(Game::FindAll("Smithy/Intact/Hearth").empty()) << "the forge is cold";

    LightFire();
    AwaitArrival("smith", "smithy");
    float widest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        game.Step();
        // The anvil swells only for a moment at each blow, so the largest size over 180 frames is
        // kept. A single reading could fall between two blows.
        widest = std::max(widest, anvil->LocalScale().X);
    }
    EXPECT_EQ(workpiece->LocalScale(), Vector3::One);
    EXPECT_FALSE(Game::FindAll("Smithy/Intact/Hearth").empty());
    EXPECT_GE(blows, 2) << "a blow about every second";
    // The peak is 1.1 times the normal size. The margin is there because a frame may not fall
    // exactly on it.
    EXPECT_NEAR(widest, 1.1f, 0.02f);
}

TEST_F(Workshops, AWorkplaceFollowsItsWorkerWhoChangesWithoutAStep) {
    LightFire();
    AwaitArrival("smith", "smithy");
    game.WaitUntil([&] { return BuildingOf("smithy")->State == BuildingState::Active; });

    // The smith stays where he stands, but is no longer about: the smithy stands idle, and works again with him.
    const auto setSmith = [&](NpcState state) {
        game.Store().Dispatch(NpcUpdated{With(game.State()->FindNpc("smith"), &Npc::State, state)});
        game.Step();
    };
    setSmith(NpcState::Delivered);
    EXPECT_EQ(BuildingOf("smithy")->State, BuildingState::Idle);
    setSmith(NpcState::Idle);
    EXPECT_EQ(BuildingOf("smithy")->State, BuildingState::Active);
    EXPECT_EQ(game.State()->FindNpc("smith")->CurrentLocationId, "smithy");
}

/// The same, on a device set to a language whose sentence puts the name it misses in a case of its own.
class WorkshopHints : public Workshops, public testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    // GoogleTest sets the parameter before it makes the fixture, so the language is known when the
    // base starts the game.
    WorkshopHints() : Workshops(GetParam().first) {}
};

// The fire is never lit here, so the smith stays away and the hint stays up.
TEST_P(WorkshopHints, TheHintNamesTheMissingWorkerAsItsSentenceNeeds) {
    Approach("Smithy");
    game.Wait(1.5);  // until the hint has popped up to its full size
    ASSERT_TRUE(game.IsVisible("Smithy/NoWorkerHint"));
    // The message and the name are two separate texts, joined here with a space so that they can
    // be compared as one sentence.
    EXPECT_EQ(game.TextOf("Smithy/NoWorkerHint/Message") + " " + game.TextOf("Smithy/NoWorkerHint/Name"),
              GetParam().second);
    KeepShot(game, std::string("no-worker-") + GetParam().first + ".png");
}

// Polish, Ukrainian and Russian need the genitive after their verb, "kowala" and not "kowal", so
// the plain name would not match. Each test is named by its language code, because GoogleTest does
// not take spaces or other signs in these names.
INSTANTIATE_TEST_SUITE_P(Languages, WorkshopHints,
                         testing::Values(std::pair{"en", "This place needs Smith"},
                                         std::pair{"pl", "Tu brakuje kowala"}, std::pair{"uk", "Тут бракує коваля"},
                                         std::pair{"ru", "Здесь не хватает кузнеца"},
                                         std::pair{"ja", "ここに必要な人 鍛冶師"}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
}  // namespace Borea
