/*
 * Walks the character into a church and out again, and checks that the recorded place, the roof
 * and the door follow, also across a restart made while inside.
 */
#include "buildings/Plots.h"

namespace Borea {
namespace {

/// A church with a room, a roof that lifts and a double door, 8 m ahead.
const Yard Chapel{.Nodes = R"([{"name": "Church", "template": "Buildings/VaradaChurch", "position": [0, 0, 8]}])",
                  .Fields = R"({"buildings": ["Church"]})"};

/// Found while it is shown.
Ref<SceneObject> Part(std::string_view name) {
    return InterfaceDriver::FindFirst(Format("Church/{0}", name));
}

// Empty while the character is in no building.
std::string PlaceOf(const Game& game) {
    return OrBlank(game.State()->Character->Building).Id;
}

TEST(Interior, TheCharacterIsRecordedInsideAndTheRoofLiftsWhileThere) {
    Game game{Chapel};
    // Both parts are held from here on, because Part could not find the roof again once it is
    // hidden.
    const Ref<SceneObject> roof = Part("Roof");
    const Ref<SceneObject> door = Part("DoorR");
    EXPECT_TRUE(roof->ActiveSelf());
    EXPECT_EQ(PlaceOf(game), "");

    game.WalkTo(Vector3{0, 0, 6.2f});
    game.Wait(0.5);
    EXPECT_NEAR(door->LocalEulerAngles().Y, 100, 1) << "the door swings open";

    game.WalkTo(Vector3{0, 0, 9});
    game.Wait(0.5);
    EXPECT_EQ(PlaceOf(game), "varada-church");
    EXPECT_EQ(game.State()->Character->Building->Floor, 1);
    EXPECT_FALSE(roof->ActiveSelf());
    KeepShot(game, "church-inside.png");
    EXPECT_NEAR(door->LocalEulerAngles().Y, 0, 1) << "and shuts behind";

    game.Restart();
    EXPECT_EQ(PlaceOf(game), "varada-church") << "a loaded character may already be inside";

    game.WalkTo(Vector3{0, 0, 1});
    game.Wait(0.5);
    EXPECT_EQ(PlaceOf(game), "");
    // Looked up anew, since the reference above dates from before the restart; finding it already
    // requires the roof to be shown.
    EXPECT_TRUE(Part("Roof")->ActiveSelf());
}

}  // namespace
}  // namespace Borea
