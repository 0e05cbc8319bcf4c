/*
 * Drives three world-space views in small scenes written as JSON: a button for expeditions, a box
 * of collectables and a progress bar. Each test starts its own Game from one of the Workshop
 * constants, finds the view's component, calls it directly and lets game time pass before it reads
 * visibility, scale or fill. The waits belong to the checks, since they pick out one phase of an
 * animation, and changing a view's timing means changing them too.
 */
#include "buildings/Workshop.h"
#include "buildings/boxes/BoxCollectablesView.h"
#include "buildings/expeditions/ExpeditionsView.h"
#include "engine/ui/Image.h"
#include "objects/timers/ProgressView.h"

namespace Borea {
namespace {

template <class T>
Ref<T> Only() {
    // Inactive objects are searched too, so a view is found while it is hidden. The scene must
    // hold at least one T, as front() needs an element, and with several the first is taken
    // unchecked.
    return Engine::Scenes::FindComponents<T>(Inactive::Include).front();
}

// The id, locality and type of this quest are repeated by the user's index in
// LightsForAWaitingExpeditionQuest, so they have to change together.
const Workshop Sled{
    .Config = R"({"expeditions": {"quests": [
        {"id": "dogs", "locality": "forest_steams", "targetType": "resque", "targetValue": "count:2"}]}})",
    .Nodes = R"([{"name": "Sled", "position": [0, 2, -3], "template": "Buildings/Views/Expeditions"}])"};

TEST(ExpeditionsButton, StartsHiddenAndReportsEachClick) {
    Game game{Sled};
    const Ref<ExpeditionsView> view = Only<ExpeditionsView>();
    EXPECT_FALSE(game.IsVisible("Sled/Button"));
    int clicks = 0;
    const Subscription counting = view->ClickListener().Subscribe([&] { ++clicks; });

    view->SetActive(true);
    game.Wait(0.4);
    EXPECT_EQ(game.TextOf("Sled/Button/Label"), "Expeditions");
    EXPECT_FALSE(view->HasAttention()) << "nothing waits in any expedition";
    game.Tap("Sled/Button");
    game.Tap("Sled/Button");
    // The two taps come without a wait between them, so a view that swallowed a quick second click
    // would fail here.
    EXPECT_EQ(clicks, 2);

    view->SetActive(false);
    game.Wait(0.4);
    EXPECT_FALSE(game.IsVisible("Sled/Button"));
}

TEST(ExpeditionsButton, LightsForAWaitingExpeditionQuest) {
    Game game{Sled};
    game.RestartWith({}, [](Properties::Builder& user) {
        user.Expeditions = {Share(ExpeditionIndex{
            .Locality = LocalityType::ForestSteams,
            .Quests = {Share(ExpeditionQuestIndex{.Id = "dogs", .Type = ExpeditionQuestType::Resque})}})};
    });
    // Looked up after the restart, so that the reference belongs to the scene now running.
    Only<ExpeditionsView>()->SetActive(true);
    game.Wait(0.4);
    EXPECT_TRUE(Only<ExpeditionsView>()->HasAttention());
    EXPECT_TRUE(game.IsVisible("Sled/Button/Attention"));
}

// Both boxes use one template; the second only replaces the show sequence with an empty one.
const Workshop Crates{.Nodes = R"([
    {"name": "Crate", "bound": false, "position": [0, 0, -3], "template": "Buildings/Views/CollectablesBox"},
    {"name": "Empty", "bound": false, "position": [2, 0, -3], "template": "Buildings/Views/CollectablesBox",
     "BoxCollectablesView": {"showAnimationSequence": []}}])"};

Ref<BoxCollectablesView> Box(Game& game, std::string_view name) {
    return game.FindInWorld(name)->GetComponent<BoxCollectablesView>();
}

TEST(CollectablesBox, PopsInStepByStepAndOut) {
    Game game{Crates};
    const Ref<BoxCollectablesView> box = Box(game, "Crate");
    const Ref<SceneObject> piece = box->Owner().Find("Crate/Item1/Piece1");
    // Taken before anything moves, because the pieces must end at exactly this position after
    // hopping.
    const Vector3 rest = piece->LocalPosition();

    box->OnAnimationEvent("ShowBox");
    // No time has passed since the event, so the call itself has to shrink the box, not a later
    // frame.
    EXPECT_EQ(box->Owner().LocalScale(), Vector3::Zero);
    game.Wait(0.2);
    EXPECT_GT(box->Owner().LocalScale().X, 1) << "the first step squashes it wide";
    game.Wait(0.15);
    EXPECT_GT(piece->LocalPosition().Y, rest.Y) << "the second step sets the pieces hopping";
    game.Wait(0.4);
    EXPECT_EQ(box->Owner().LocalScale(), Vector3::One);
    EXPECT_EQ(piece->LocalPosition(), rest);

    const Task<> hiding = box->HideBox();
    game.Wait(0.2);
    // Hiding takes between 0.2 and 0.4 seconds, and the task may complete only at its end, so that
    // callers can wait for it.
    EXPECT_FALSE(hiding.IsCompleted());
    game.Wait(0.2);
    EXPECT_TRUE(hiding.IsCompleted());
    EXPECT_EQ(box->Owner().LocalScale(), Vector3::Zero);
    // The box is hidden by scale alone; its object stays active.
    EXPECT_TRUE(box->Owner().ActiveSelf());

    box->OnAnimationEvent("ShowBoxImmediately");
    EXPECT_EQ(box->Owner().LocalScale(), Vector3::One);
}

TEST(CollectablesBox, WithoutShowStepsStaysAtNoSize) {
    Game game{Crates};
    const Ref<BoxCollectablesView> box = Box(game, "Empty");
    box->ShowBox();
    game.Wait(0.5);
    EXPECT_EQ(box->Owner().LocalScale(), Vector3::Zero);
}

const Workshop Bar{
    .Nodes = R"([{"name": "Field", "bound": false, "position": [0, 1, -3], "template": "Buildings/Views/Progress"}])"};

TEST(ProgressBar, FollowsInStepsAboveOneTwentiethAndEasesOut) {
    Game game{Bar};
    const Ref<ProgressView> bar = Only<ProgressView>();
    const Ref<Image> fill = FirstOrDefault(bar->Owner().GetComponentsInChildren<Image>(Inactive::Include),
                                           [](const Ref<Image>& image) { return image->Owner().Name() == "Fill"; });
    ASSERT_TRUE(fill);

    bar->Render(0);
    EXPECT_FALSE(bar->Owner().ActiveSelf()) << "0 is where a new bar stands already";

    bar->Render(0.5f);
    EXPECT_TRUE(bar->Owner().ActiveSelf());
    // A linear fill from 0 to 0.5 would stand at 0.25 here, so passing 0.3 shows that it starts
    // fast and slows down.
    game.Wait(0.125);
    EXPECT_GT(fill->Fill(), 0.3f) << "halfway through its time the fill is well past halfway";
    game.Wait(0.3);
    EXPECT_FLOAT_EQ(fill->Fill(), 0.5f);

    bar->Render(0.52f);
    game.Wait(0.4);
    EXPECT_FLOAT_EQ(fill->Fill(), 0.5f) << "a step of 0.02 only pulses the bar";
    // The step is measured from the drawn fill, not from the last share passed in: 0.56 is 0.06
    // above the drawn 0.5 and moves it, though it is only 0.04 above 0.52.
    bar->Render(0.56f);
    game.Wait(0.4);
    EXPECT_FLOAT_EQ(fill->Fill(), 0.56f);
    EXPECT_EQ(bar->Owner().LocalScale(), Vector3::One);

    bar->Hide();
    bar->Render(0.56f);
    EXPECT_FALSE(bar->Owner().ActiveSelf()) << "the same share again leaves a hidden bar hidden";
}

}  // namespace
}  // namespace Borea
