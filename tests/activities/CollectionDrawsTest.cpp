/*
 * Runs the collections service against a small configured world and checks which pieces it draws,
 * what it records and how it weighs the next pick. A test either opens a fresh world or uses
 * Prepare to start in the middle of an iteration, then calls the service with the rig's store.
 * Results are read back from the world's state, from the service's weights or from the logger. The
 * expected numbers follow from the iteration length of 12, the boost factor of 3 and the amounts
 * that the three collections require.
 */
#include "activities/collections/CollectionsService.h"
#include "support/WorldRig.h"

namespace Borea {
namespace {

using namespace testing;

/// Three small collections; the first is the one a new player is led through.
struct CollectionDraws : WorldRig {
    // The amounts here are the base of the sums below: the dinosaur takes 7 pieces, the viking 4
    // and the masks 4, against 12 drops in an iteration. A test that needs other values calls
    // Configure again.
    CollectionDraws() {
        Configure(R"({
          "params": {"default": {"CollectionsOpensForCompletion": 12, "CollectionsOpensBoostFactor": 3}},
          "collections": {"values": [
            {"id": "dinosaur", "requiredCollectables": "dinosaurhead:1,dinosaurarm:2,dinosaurleg:2,dinosaurbody:2",
             "rewardCollectables": "hard:10"},
            {"id": "viking", "requiredCollectables": "vikinghelmet:3,vikingflail:1", "rewardCollectables": "soft:50"},
            {"id": "masks", "requiredCollectables": "masksblack:2,masksblue:2", "rewardCollectables": "soft:20"}]}})");
        service.InitializeAsync().Forget();
    }

    List<Collectable> Draw(int count) { return service.GenerateCollectionsParts(count, *store); }

    /// An iteration in progress, with the rare pieces fixed.
    void Prepare(std::string_view target, std::string_view limits, std::string_view drops, bool tutorialDone = true) {
        // The draft is filled before Open, so a test that also sets the character's goods must do
        // it before it calls Prepare.
        draft.Collections =
            Share(Collections{.CollectionRares = {Share(CollectionRares{"dinosaur", CollectableType::DinosaurLeg}),
                                                  Share(CollectionRares{"viking", CollectableType::VikingHelmet}),
                                                  Share(CollectionRares{"masks", CollectableType::MasksBlue})},
                              .TutorialDropsCompleted = tutorialDone,
                              .TargetCollectionId = std::string(target),
                              .IterationDropsLimits = Goods(limits),
                              .IterationUserDrops = Goods(drops)});
        Open();
    }

    float WeightOf(CollectableType type) const {
        for (const auto& weight : service.Weights()) {
            if (weight.Type == type) return weight.Weight;
        }
        // Tells a type that has no entry from one whose weight is 0, so an expected 0 fails if the
        // type is missing from the weights.
        return -1;
    }

    CollectionsService service{params, logger};
};

TEST_F(CollectionDraws, AFreshWorldIsLedThroughTheFirstCollectionAndTheRarePieceStopsShort) {
    Open();
    // The first draw is what starts the iteration, so the collections are read from the state only
    // after it.
    const List<Collectable> first = Draw(1);
    const Shared<Collections> started = State()->Collections;
    ASSERT_TRUE(started);
    EXPECT_EQ(started->TargetCollectionId, "dinosaur");
    EXPECT_EQ(started->CollectionRares.size(), 3u);
    // Read from the state because the test does not fix which dinosaur piece is rare.
    const CollectableType rare = started->CollectionRares[0]->CollectableType;

    std::vector<Shared<Collectable>> drawn{first.begin(), first.end()};
    // Seven pieces less the one held back make 6 draws. The bound of 12 ends the loop if the
    // tutorial never completes, and the assertion after it then fails.
    while (!State()->Collections->TutorialDropsCompleted && drawn.size() < 12) {
        for (const auto& part : Draw(1)) drawn.push_back(part);
    }
    ASSERT_TRUE(State()->Collections->TutorialDropsCompleted);
    CompositeCollectable dropped;
    for (const auto& part : drawn) dropped = dropped.Increase(*part);
    // Exactly the first collection, its rare piece one short (a rare piece of 1 does not drop at all).
    const std::map<CollectableType, int> required{{CollectableType::DinosaurHead, 1},
                                                  {CollectableType::DinosaurArm, 2},
                                                  {CollectableType::DinosaurLeg, 2},
                                                  {CollectableType::DinosaurBody, 2}};
    for (const auto& part : drawn) EXPECT_TRUE(required.contains(part->Type)) << NameOf(part->Type);
    // With the arm as the rare piece, 1 arm is expected beside 1 head, 2 legs and 2 bodies. With
    // the head as the rare piece, no head is.
    for (const auto& [type, amount] : required) EXPECT_EQ(dropped.Safe(type), type == rare ? amount - 1 : amount);
    EXPECT_THAT(logger.Lines, IsEmpty());
}

TEST_F(CollectionDraws, TenOpeningsRecordEveryDropAndCarryOverIntoTheNextIteration) {
    // The limits add up to 3 + 1 + 1 + 1 + 6 = 12 and the drops to 6 + 1 + 1 = 8. Ten draws
    // therefore cross the end of the iteration.
    Prepare("viking", "vikinghelmet:3,vikingflail:1,dinosaurleg:1,masksblue:1,masksblack:6",
            "masksblack:6,vikingflail:1,dinosaurleg:1");
    const List<Collectable> parts = Draw(10);
    ASSERT_EQ(parts.size(), 10u);
    // The iteration had 4 drops left; the other 6 count in the next one.
    EXPECT_EQ(Sum(State()->Collections->IterationUserDrops, [](const auto& drop) { return drop->Amount; }), 6);
    for (const auto& part : parts) EXPECT_EQ(part->Amount, 1);
    // Only 3 helmets and 1 blue mask are left within the limits, and both are pieces that a
    // collection requires, so this holds whichever comes first.
    EXPECT_TRUE(CollectionsService::RequiredInCollections(parts[0]->Type, *params.Value));
}

// A configuration that makes iterations shorter than the saved drops still moves on to the next one.
TEST_F(CollectionDraws, AnIterationLongerThanTheConfiguredLengthEndsAtTheNextDrop) {
    // The saved limits add up to 24 and 14 drops are recorded, which is already past the
    // configured 12 though the limits still have room.
    Prepare("viking", "vikinghelmet:3,vikingflail:1,masksblack:20", "masksblack:14");
    Draw(1);
    EXPECT_THAT(State()->Collections->IterationUserDrops, IsEmpty());
    EXPECT_FALSE(State()->Collections->IterationDropsLimits.empty());
}

TEST_F(CollectionDraws, TheLimitsKeepOtherRarePiecesOneShortAndFillUpToTheLength) {
    struct Case {
        std::string_view Held;
        int HelmetLimit;
    };
    // A limit of 2 is one short of the 3 helmets required, and holding 1 does not lower it. With 2
    // held the piece is one short already, so the iteration may drop none.
    for (const Case& held : {Case{"", 2}, Case{"vikinghelmet:1", 2}, Case{"vikinghelmet:2", 0}}) {
        SCOPED_TRACE(held.Held);
        draft.Character =
            Share(Character{.Collectables = held.Held.empty() ? List<Collectable>::Empty() : Goods(held.Held)});
        Prepare("dinosaur", "", "", false);
        service.DebugRefreshIteration(*store);
        const Shared<Collections> next = State()->Collections;
        EXPECT_EQ(next->TargetCollectionId, "dinosaur");
        const CompositeCollectable limits{next->IterationDropsLimits};
        EXPECT_EQ(limits.Safe(CollectableType::VikingHelmet), held.HelmetLimit);  // the viking rare needs 3
        EXPECT_GE(limits.Safe(CollectableType::DinosaurArm), 2);                  // the target's, in full
        // The target's pieces and the other rares do not make 12 by themselves, so the sum shows
        // that fillers took up the rest. They may be arms too, hence the lower bound above.
        EXPECT_EQ(Sum(next->IterationDropsLimits, [](const auto& limit) { return limit->Amount; }), 12);
    }
}

TEST_F(CollectionDraws, FixedLimitsThatFillTheIterationLeaveNoRoomForFillers) {
    // Replaces the fixture's configuration. The viking needs 3 + 1 = 4 pieces, more than the
    // length of 3, and the limits are expected whole, neither cut to the length nor filled up.
    Configure(R"({
      "params": {"default": {"CollectionsOpensForCompletion": 3}},
      "collections": {"values": [{"id": "viking", "requiredCollectables": "vikinghelmet:3,vikingflail:1"}]}})");
    Prepare("viking", "", "");
    service.DebugRefreshIteration(*store);
    EXPECT_EQ(TextOf(State()->Collections->IterationDropsLimits), "vikinghelmet:3,vikingflail:1");
}

TEST_F(CollectionDraws, TheLastRarePieceIsBoostedByHowFewDropsAreLeft) {
    Prepare("viking", "vikinghelmet:2,vikingflail:2,masksblack:4",
            "vikinghelmet:1,masksblack:4,vikingflail:2,masksblue:1");
    // 8 dropped of 12: one helmet left within its limit of 2, and 4 drops to go.
    service.RefreshWeights(*store);
    // The boost factor of 3 comes from the fixture's configuration, so the weight is 3 * 2 / 4 =
    // 1.5.
    EXPECT_FLOAT_EQ(WeightOf(CollectableType::VikingHelmet), 3.0f * (2.0f / 4.0f));
    EXPECT_EQ(WeightOf(CollectableType::VikingFlail), 0);  // its limit is reached
    EXPECT_EQ(WeightOf(CollectableType::MasksBlack), 0);
    EXPECT_EQ(WeightOf(CollectableType::DinosaurArm), 0);  // no limit at all
}

TEST_F(CollectionDraws, DuringTheTutorialOnlyTheTargetDropsAndItsRareStopsShort) {
    // The viking helmet and the black mask have limits with nothing dropped yet, so their weights
    // of 0 below come from the tutorial and not from a limit that is reached.
    Prepare("dinosaur", "dinosaurhead:1,dinosaurarm:2,dinosaurleg:2,dinosaurbody:2,vikinghelmet:2,masksblack:3",
            "dinosaurleg:1,dinosaurarm:2", false);
    service.RefreshWeights(*store);
    EXPECT_EQ(WeightOf(CollectableType::DinosaurLeg), 0);  // rare, one short already
    EXPECT_EQ(WeightOf(CollectableType::DinosaurArm), 0);  // complete
    EXPECT_EQ(WeightOf(CollectableType::DinosaurHead), 1);
    EXPECT_EQ(WeightOf(CollectableType::DinosaurBody), 1);
    EXPECT_EQ(WeightOf(CollectableType::VikingHelmet), 0);
    EXPECT_EQ(WeightOf(CollectableType::MasksBlack), 0);
}

TEST_F(CollectionDraws, AllWeightsAtZeroAreReportedAndTheNextPickIsStillMade) {
    // The only limit is used up after 1 drop of 12, so the iteration is not over and yet no type
    // has room left.
    Prepare("viking", "vikinghelmet:1", "vikinghelmet:1");
    service.RefreshWeights(*store);
    EXPECT_THAT(logger.Lines, ElementsAre(HasSubstr("All weights are zero")));
    EXPECT_EQ(Draw(1).size(), 1u);
}

TEST_F(CollectionDraws, TheDeveloperIterationPutsEveryDropLeftIntoTheInventory) {
    Prepare("viking", "vikinghelmet:3,vikingflail:1,masksblack:8", "masksblack:8");
    std::string log;
    service.DebugPerformIteration(*store, log);
    EXPECT_THAT(log, StartsWith("Rewards:\n\nType="));
    int pieces = 0;
    // The inventory may hold other goods as well, so only the types that a collection requires are
    // counted.
    for (const auto& carried : State()->Character->Collectables) {
        if (CollectionsService::RequiredInCollections(carried->Type, *params.Value)) pieces += carried->Amount;
    }
    EXPECT_EQ(pieces, 4);  // 12 a time, 8 of them dropped already
    EXPECT_THAT(service.CollectDebugText(*store), HasSubstr("\nTarget - "));
}

}  // namespace
}  // namespace Borea
