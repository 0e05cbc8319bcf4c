/*
 * Writes small JSON templates into an in-memory asset store, instantiates them and checks the
 * objects that come out: resolved references, merged overrides, scattered copies, loaded scenes
 * and pooled instances. Each test starts with the same Lamp template and adds its own files, which
 * must be written before they are loaded. Probes serve both as the data being filled in and,
 * through their trace, as evidence of whether a callback ran.
 */
#include <gmock/gmock.h>

#include "Probe.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/templates/TemplateLibrary.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Needy : Component {
    // Declared without Optional, so a template that leaves the reference out is refused with "must
    // be set".
    void Describe(Fields& field) override { field("probe", Needed); }
    Ref<Probe> Needed;
};

/// Stands for a model that makes its own joints.
struct Arm : Component {
    bool BuildsChildren() const override { return true; }
    // The hand is in no file, yet House names it in "target" and "attachTo"; those paths can
    // resolve only after this has run.
    void Describe(Fields&) override { SceneObject::Create("Hand", Owner()); }
};

struct Templates : testing::Test {
    Templates() {
        app.Instance<ComponentRegistry>().Add<Probe, Needy, Arm>();
        // The "/" in Flame means the root of Lamp, even when Lamp is placed inside another
        // template.
        Write("Lamp", R"({"Probe": {"level": 2, "target": "Flame"},
                          "children": [{"name": "Flame", "Probe": {"target": "/"}}]})");
    }

    void Write(const std::string& path, std::string text) {
        files->Add(TemplateLibrary::FileOf(path), std::move(text));
    }

    // Must stay above app, which is built from it; members are initialised in order of
    // declaration.
    std::shared_ptr<MemoryAssets> files = std::make_shared<MemoryAssets>();
    Application app{files};
};

TEST_F(Templates, PathsMeanWhatTheyMeantInTheFileThatHoldsThem) {
    Write("House", R"({
        "Probe": {"others": ["Left/Flame", "Right"], "target": "Hand", "spawn": "Lamp"},  // a comment
        "children": [
            {"name": "Left", "template": "Lamp", "position": [1, 2, 3], "Probe": {"mood": "very_cross"}},
            {"name": "Right", "template": "Lamp", "attachTo": "Hand",
             "overrides": {"Flame": {"Probe": {"target": "Left", "tint": ["#ff0000", 0.5], "enabled": false}}}},
            {"name": "Post", "Arm": {}}]})");
    const auto house = Template::Load("House").Instantiate<Probe>();
    const auto left = house->Owner().Find("Left")->GetComponent<Probe>();
    // "Right" is found by the name House gives it, although attachTo moves it below Post/Hand.
    const auto right = house->Others.at(1);
    const auto rightFlame = right->Target->GetComponent<Probe>();

    // The level comes from Lamp and the mood from House: keys set at the place of use are merged
    // into the component, not put in its stead.
    EXPECT_EQ(left->Level, 2);
    EXPECT_EQ(left->Mood, ProbeMood::VeryCross);
    EXPECT_EQ(left->Target->Position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(house->Others.at(0)->Target->Path(), "House/Left");
    EXPECT_EQ(right->Target->Path(), "House/Post/Hand/Right/Flame");
    // The override replaces Lamp's "/" with "Left", which is looked up from House because House
    // wrote it.
    EXPECT_EQ(rightFlame->Target->Path(), "House/Left");
    EXPECT_EQ(rightFlame->Tint, (Color{1, 0, 0, 0.5f}));
    // "enabled": false holds back enabling, not waking.
    EXPECT_TRUE(rightFlame->IsAwake() && !rightFlame->Enabled());
    EXPECT_EQ(house->Spawn.Path(), "Lamp");
}

TEST_F(Templates, AFaultNamesTheFileAndTheNodeAndLeavesNothingBehind) {
    // Each row is spliced into the child named Culprit. In the last one a disc of radius 1 has no
    // two points more than 2 apart, so a spacing of 5 leaves room for one.
    const std::pair<std::string, std::string> faults[] = {
        {R"("Stove": {})", "no such component"},
        {R"("Probe": {"levle": 1})", "no field \"levle\""},
        {R"("Probe": {"level": 1.5})", "level: expected a whole number"},
        {R"("Probe": {"mood": "Sad"})", "\"Sad\" is not a ProbeMood"},
        {R"("Probe": {"others": ["Nowhere"]})", "no node \"Nowhere\""},
        {R"("Probe": {"spawn": "Nothing"})", "no template \"Nothing\""},
        {R"("Probe": {"target": "A"}, "children": [{"name": "A"}, {"name": "A"}])", "more than one"},
        {R"("Needy": {})", "\"probe\" must be set"},
        {R"("Needy": {"probe": "."})", "has no Probe"},
        {R"("template": "Lamp", "overrides": {"Wick": {}})", "Wick: there is no such node"},
        {R"("template": "Bad")", "contains itself"},
        {R"("scatter": {"seed": 1, "count": 9, "spacing": 5, "area": {"radius": 1}, "of": [{}]})", "only 1 of 9"},
    };
    for (const auto& [keys, message] : faults) {
        Write("Bad", R"({"Probe": {}, "children": [{"name": "Culprit", )" + keys + "}]}");
        // A new library for each row, so nothing loaded for an earlier row can answer for the
        // rewritten Bad.
        EXPECT_THAT([&] { std::make_shared<TemplateLibrary>(files)->Load("Bad").Instantiate(); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(HasSubstr("templates/Bad.json"), HasSubstr("Culprit"), HasSubstr(message))));
    }
    // The root of Bad carries a valid Probe, so a half-built tree would show up here, even if
    // inactive; the empty trace shows that no probe was woken.
    EXPECT_TRUE(Scenes::FindComponents<Component>(Inactive::Include).empty());
    EXPECT_TRUE(ProbeTrace::Take().empty());
}

TEST_F(Templates, AScatterKeepsItsIdsAndPlacesWhenItGrows) {
    const auto scatter = [&](int count) {
        const std::string path = "Wood" + std::to_string(count);
        Write(path, R"({"name": "fir", "scatter": {"seed": 7, "spacing": 1, "count": )" + std::to_string(count) + R"(,
            "area": {"polygon": [[0, 0], [20, 0], [0, 20]]}, "avoid": [{"path": [[5, 0], [5, 20]], "radius": 2}],
            "of": [{"template": "Lamp", "Probe": {"id": "home-{id}"}}]}})");
        return Template::Load(path).Instantiate();
    };
    const auto few = scatter(10);
    const auto many = scatter(40);
    // Ids count from 1, so the child at index 9 is number 10.
    EXPECT_EQ(many->Child(9).GetComponent<Probe>()->Id, "home-fir-10");
    EXPECT_EQ(many->Child(9).Position(), few->Child(9).Position());
    for (const auto& tree : many->Children()) {
        const Vector3 at = tree->Position();
        // The polygon is the triangle x + z <= 20, and the avoided path runs along x = 5 through
        // its whole depth, which bars x between 3 and 7.
        EXPECT_TRUE(at.X + at.Z <= 20 && std::abs(at.X - 5) >= 2) << tree->Name();
    }
}

TEST_F(Templates, ScenesLoadAdditivelyAndTakeTheirObjectsWithThem) {
    Write("Scenes/Root", R"({"children": [{"name": "Services"}]})");
    Write("Scenes/Core",
          R"({"children": [{"name": "A", "Needy": {"probe": "B"}}, {"name": "B", "tag": "Lit", "Probe": {}}]})");
    const auto root = Scenes::Load("Root");
    const auto loading = Scenes::LoadAsync("Core");
    while (!loading.IsCompleted()) app.Step();
    const auto core = loading.Result();
    // Loading a second scene adds it without making it the active one.
    EXPECT_EQ(Scenes::Active(), root);
    EXPECT_EQ(SceneObject::FindWithTag("Lit"), core->Roots().at(1));

    Scenes::SetActive(core);
    // New objects go into the active scene, so the visitor belongs to Core and dies with it, while
    // the keeper is taken out of its reach.
    const auto visitor = SceneObject::Create("Visitor");
    const auto keeper = SceneObject::Create("Keeper");
    keeper->KeepAcrossScenes();
    Scenes::UnloadAsync(core).Forget();
    app.Step();
    EXPECT_FALSE(core || visitor);
    EXPECT_TRUE(keeper);
    EXPECT_THAT(Scenes::Loaded(), ElementsAre(root));
}

TEST_F(Templates, APoolReusesOnlyWhatIsStillAlive) {
    ObjectPool pool(Template::Load("Lamp"), SceneObject::Create("Pool"));
    const auto kept = pool.Get();
    const auto lost = pool.Get();
    // "kept" is released twice and "lost" is destroyed after its release. The pool must then hand
    // out "kept" once only and pass over the dead one, so the second Get yields another lamp.
    for (const auto& lamp : {kept, kept, lost}) pool.Release(lamp);
    lost->DestroyImmediate();
    EXPECT_FALSE(kept->ActiveSelf());
    EXPECT_EQ(pool.Get(), kept);
    EXPECT_NE(pool.Get(), kept);
}

}  // namespace
}  // namespace Engine
