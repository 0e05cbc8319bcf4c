#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <thread>

#include "engine/platform/OffscreenSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Terrain.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/render/passes/MeshPass.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/templates/Template.h"

namespace Engine {
namespace {

constexpr const char* Recipes = R"(
model Cube foot=0
  box 2 #ffffff bevel=0
model Ball foot=0
  sphere 2 #ffffff sides=40
model Tower
  box 1,20,1 #ffffff
model Floor
  box 40,0.1,40 #808080 y=-0.1
model Crane foot=0
  joint Arm y=1
    box 2 #ff0000 x=3 center
model Keep
  box 9 #ffffff
  joint Top y=9
    box 2 #ffffff bevel=0
    joint Mast y=2
      box 1,3,1 #ffffff bevel=0
  socket Door z=-5
model Net blend=0
  box 1+blend*2,1,1 #ffffff bevel=0
terrain Hill size=12
  raise 2
material Green color=#00ff00 glow
)";

/// A camera 20 m above the origin that looks straight down, and a sun that throws shadows towards +x.
constexpr const char* Stage = R"({"children": [
    {"name": "Camera", "position": [0, 20, 0], "rotation": [90, 0, 0], "Camera": {"fieldOfView": 53.1301}},
    {"name": "Sun", "rotation": [45, 90, 0], "Light": {"type": "Directional", "color": "#ffffff", "intensity": 0.5}}]})";

struct Rendering : testing::Test {
    static constexpr int Side = 100;

    Rendering() {
        assets->Add("models/test.model", Recipes);
        app.Instance<Screen>().SetSize({Side, Side});
        app.Instance<RenderSettings>().Ambient = {0.5f, 0.5f, 0.5f};
        app.Instance<RenderSettings>().Sky.Horizon = Color::Black;
        Add(Stage);
    }

    Ref<SceneObject> Add(const std::string& json) {
        const std::string name = std::to_string(++templates);
        assets->Add("templates/" + name + ".json", json);
        return Template::Load(name).Instantiate();
    }

    static Ref<MeshRenderer> Show(std::string_view model, Vector3 position = {}) {
        const Ref<MeshRenderer> renderer = SceneObject::Create("Thing")->AddComponent<MeshRenderer>();
        renderer->Owner().SetPosition(position);
        renderer->SetModel(model);
        return renderer;
    }

    const std::vector<DrawList::MeshEntry>& Collect() {
        list.Begin(Camera::Main()->View(), {Vector3{1, -1, 0}.Normalized(), Color::White, 1});
        app.Instance<RenderWorld>().Collect(list);
        return list.Meshes();
    }

    /// Draws a frame and gives the colour where a point of the world is shown.
    Pixel SeenAt(Vector3 point) { return At(Frame(), point); }

    Bitmap Frame() {
        if (!app.Find<Surface>()) app.Provide<Surface>(std::make_shared<OffscreenSurface>(PixelSize{Side, Side}));
        app.Instance<FrameRenderer>().Draw();
        return app.Instance<Surface>().Capture();
    }

    static Pixel At(const Bitmap& picture, Vector3 point) {
        const Vector3 place = Camera::Main()->WorldToScreenPoint(point);
        return picture.At(FloorToInt(place.X), Side - 1 - FloorToInt(place.Y));
    }

    /// Whether each point lies in shadow in the next frame.
    std::vector<bool> ShadedIn(std::initializer_list<Vector3> points) {
        const Bitmap picture = Frame();
        std::vector<bool> shaded;
        for (const Vector3 point : points) shaded.push_back(At(picture, point).R < 100);
        return shaded;
    }

    int Triangles() { return app.Instance<FrameRenderer>().Statistics().Triangles; }

    std::shared_ptr<MemoryAssets> assets = std::make_shared<MemoryAssets>();
    Application app{assets};
    DrawList list;
    int templates = 0;
};

TEST_F(Rendering, PointsProjectWithYUpAndSignedDepth) {
    const Vector3 point = Camera::Main()->WorldToScreenPoint({5, 0, -2});
    EXPECT_LT(Distance(point, {75, 40, 20}), 0.01f);
    EXPECT_NEAR(Camera::Main()->WorldToViewportPoint({0, 23, 0}).Z, -3, 0.01f);
}

TEST_F(Rendering, CullingFollowsObjectsAndKeepsThoseWhoseShadowIsSeen) {
    const Ref<MeshRenderer> cube = Show("Cube", {300, 0, 0});
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    cube->Owner().SetParent(parent);
    Show("Tower", {18, 0, 0});
    EXPECT_TRUE(Collect().empty());

    parent->SetPosition({-300, 0, 0});
    EXPECT_EQ(Collect().size(), 1);
    parent->SetActive(false);
    EXPECT_TRUE(Collect().empty());
    parent->SetActive(true);
    parent->DestroyImmediate();

    Show("Tower", {-18, 0, 0});
    ASSERT_EQ(Collect().size(), 1);
    EXPECT_FALSE(list.Meshes().front().IsSeen);
    EXPECT_TRUE(list.Meshes().front().ShadowIsSeen);
}

TEST_F(Rendering, OnlyThingsOfSomeSizeCastShadows) {
    // The cube is 2 m a side: scaled, it is just under and just over the smallest size that casts.
    const std::pair<float, bool> cases[] = {{0.39f, false}, {0.41f, true}, {4, true}};
    for (const auto& [size, casts] : cases) {
        const Ref<MeshRenderer> cube = Show("Cube");
        cube->Owner().SetLocalScale({size / 2, 0.1f, 0.1f});
        ASSERT_EQ(Collect().size(), 1) << size;
        EXPECT_TRUE(list.Meshes().front().IsSeen);
        EXPECT_EQ(list.Meshes().front().ShadowIsSeen, casts) << size;
        cube->Owner().DestroyImmediate();
    }
}

TEST_F(Rendering, CopiesOfAModelShareADrawCallWhateverTheirColours) {
    for (int i = -3; i <= 3; ++i) Show("Cube", {i * 2.5f, 0, 0})->SetColor(i == 0 ? Color{1, 0, 0} : Color{0, 0, 1});
    app.Instance<FrameRenderer>().AddOverlay(OverlayStage::Screen,
                                             [](FrameStatistics& counts) { counts.CountDraw(2); });
    EXPECT_GT(SeenAt({0, 2, 0}).R, 150);
    EXPECT_EQ(SeenAt({2.5f, 2, 0}).R, 0);
    // The cubes, their shadows, the smoothing of the edges and the overlay.
    EXPECT_EQ(app.Instance<FrameRenderer>().Statistics().DrawCalls, 4);
    EXPECT_EQ(app.Instance<FrameRenderer>().Statistics().Triangles, 7 * 12 * 2 + 2 + 2);
}

TEST_F(Rendering, ShadowsFallAwayFromTheSunInEveryTier) {
    Show("Floor");
    Show("Cube")->Owner().SetLocalScale({-1, 2, 2});
    for (const RenderQuality quality : EnumValues<RenderQuality>()) {
        app.Instance<RenderSettings>().Quality = quality;
        EXPECT_GT(SeenAt({-3, 0, 0}).R, SeenAt({3, 0, 0}).R + 30);
        EXPECT_GT(SeenAt({0, 4, 0}).R, 200) << "a mirrored object shows its outside";
    }
}

TEST_F(Rendering, AShadowFallsIntoSightFromACasterOutOfIt) {
    Show("Floor");
    Show("Tower", {-13, 0, 0});
    EXPECT_LT(SeenAt({-4, 0, 0}).R + 30, SeenAt({-4, 0, 5}).R);
}

TEST_F(Rendering, TheShadowOfAStillThingIsKeptAndOfAMovingOneFollowsIt) {
    Show("Floor");
    // A row far from it, whose part of the kept picture stays as it is when it moves, and a few beside it, which make
    // its own part cost more to draw again than it costs for a few frames. Their shadows miss the two spots.
    for (int x = -9; x <= 9; ++x) Show("Tower", {static_cast<float>(x), 0, -9});
    for (const float z : {-1.5f, 3.5f}) {
        for (int x = -19; x <= -15; ++x) Show("Tower", {static_cast<float>(x), 0, z});
    }
    const Ref<MeshRenderer> tower = Show("Tower", {-13, 0, 0});
    const Vector3 first{-4, 0, 0};
    const Vector3 second{-4, 0, 5};
    using Shaded = std::vector<bool>;
    EXPECT_EQ(ShadedIn({first, second}), Shaded({true, false}));
    // The second frame draws what stood still in the first into the kept picture; the third draws only what moves.
    EXPECT_EQ(ShadedIn({first, second}), Shaded({true, false}));
    const int drawingStill = Triangles();
    EXPECT_EQ(ShadedIn({first, second}), Shaded({true, false})) << "the kept shadow stays";
    EXPECT_LT(Triangles(), drawingStill);
    const int keeping = Triangles();

    // Its first move draws the regions of the kept picture around it again, without it. Stopping and moving again, as
    // a tree shakes under the axe, it is drawn with what moves and the picture is kept; its shadow follows it and
    // leaves nothing behind.
    tower->Owner().SetPosition({-13, 0, 2});
    EXPECT_EQ(ShadedIn({first, second}), Shaded({false, false}));
    const int drawingAgain = Triangles();
    EXPECT_LT(drawingAgain, drawingStill) << "the row far from it is not drawn again";
    for (const float z : {5.f, 5.f, 5.f, 2.f, 2.f, 5.f}) {
        tower->Owner().SetPosition({-13, 0, z});
        EXPECT_EQ(ShadedIn({first, second}), Shaded({false, z == 5})) << z;
        EXPECT_LT(Triangles(), drawingAgain) << z;
        EXPECT_GT(Triangles(), keeping) << z;
    }
    tower->Owner().DestroyImmediate();
    EXPECT_EQ(ShadedIn({first, second}), Shaded({false, false})) << "a thing that goes takes its shadow along";
    EXPECT_EQ(Triangles(), keeping) << "the picture of the others is kept";
}

TEST_F(Rendering, ShadowsKeptRegionByRegionAreTheSameAsShadowsDrawnWhole) {
    Show("Floor");
    std::vector<Ref<MeshRenderer>> towers;
    for (int x = -12; x <= 8; x += 4) {
        for (int z = -8; z <= 8; z += 4)
            towers.push_back(Show("Tower", {static_cast<float>(x), 0, static_cast<float>(z)}));
    }
    for (int frame = 0; frame < 3; ++frame) Frame();
    // One moves, stops and moves on; another goes; one that moved stands still until it is taken in.
    for (const float z : {-7.f, -6.f, -6.f, -5.f}) {
        towers[0]->Owner().SetPosition({-12, 0, z});
        Frame();
    }
    towers[7]->Owner().DestroyImmediate();
    for (int frame = 0; frame < 5; ++frame) Frame();
    const Bitmap kept = Frame();

    // Stepping far away and back aims the map anew twice, and draws all that stands still in one go.
    Camera::Main()->Owner().SetPosition({0, 20, -60});
    Frame();
    Camera::Main()->Owner().SetPosition({0, 20, 0});
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame(), kept) << frame;
}

TEST_F(Rendering, TheKeptShadowsAreDrawnAgainWhenTheCameraMovesOnAStep) {
    Show("Floor");
    Show("Tower", {-13, 0, 0});
    Show("Tower", {-13, 0, -15});
    for (int frame = 0; frame < 3; ++frame) Frame();
    const int keeping = Triangles();
    // Moving a little keeps the map's aim; moving far aims it anew and draws what stands still once more.
    const std::pair<float, bool> cases[] = {{-1, false}, {-15, true}};
    int drawingAgain = 0;
    for (const auto& [z, isDrawnAgain] : cases) {
        Camera::Main()->Owner().SetPosition({0, 20, z});
        EXPECT_EQ(ShadedIn({{-4, 0, z < -10 ? -15.f : 0.f}, {-4, 0, z + 5}}), std::vector<bool>({true, false})) << z;
        EXPECT_EQ(Triangles() > keeping, isDrawnAgain) << z;
        drawingAgain = Triangles();
    }
    // What came into the map with the step is drawn with what moves until the picture is drawn again.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(ShadedIn({{-4, 0, -15}, {-4, 0, -10}}), std::vector<bool>({true, false}));
        EXPECT_LT(Triangles(), drawingAgain);
    }
}

TEST_F(Rendering, WalkingOnTheMapIsAimedAheadAndEveryShadowInSightIsDrawn) {
    // The kept picture is drawn whole whenever the map is aimed anew, so set ahead of the ground in sight it lasts.
    Show("Floor")->Owner().SetLocalScale({4, 1, 1});
    // Low blocks in a row, each with a short shadow and bare ground beyond it.
    std::vector<float> blocks;
    for (float x = -60; x <= 60; x += 6) {
        Show("Cube")->Owner().SetPosition({x, -0.5f, 0});
        blocks.push_back(x);
    }
    for (const float direction : {1.f, -1.f}) {
        int drawnWhole = 0;
        for (int step = 0; step <= 150; ++step) {
            const float camera = direction * (-30 + 0.4f * static_cast<float>(step));
            Camera::Main()->Owner().SetPosition({camera, 20, 0});
            const Bitmap picture = Frame();
            if (step > 0 && app.Instance<FrameRenderer>().Statistics().ShadowRegionsRedrawn == 64) ++drawnWhole;
            for (const float block : blocks) {
                if (std::abs(block + 2 - camera) > 7) continue;
                EXPECT_LT(At(picture, {block + 2, 0, 0}).R, 100) << camera << " " << block;
                EXPECT_GT(At(picture, {block + 3.5f, 0, 0}).R, 100) << camera << " " << block;
                EXPECT_GT(At(picture, {block, 0, 4}).R, 100) << camera << " " << block;
            }
        }
        // 60 m walked. With the ground in the middle of each new aim the picture was drawn whole every 5.5 m or so.
        EXPECT_LE(drawnWhole, 7) << direction;
    }
}

TEST_F(Rendering, EdgesAreSmoothedOnlyWhereTheTierSaysAndTheInterfaceStaysSharp) {
    constexpr int Column = 8;
    const Ref<MeshRenderer> cube = Show("Cube");
    cube->Owner().SetLocalScale({3, 1, 3});
    cube->Owner().SetLocalEulerAngles({0, 27, 0});
    // A line one pixel wide, which the filter would soften, drawn straight into the screen's framebuffer.
    const Subscription line = app.Instance<FrameRenderer>().AddOverlay(OverlayStage::Screen, [](FrameStatistics&) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(Column, 0, 1, Side);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    });
    for (const RenderQuality quality : EnumValues<RenderQuality>()) {
        app.Instance<RenderSettings>().Quality = quality;
        SeenAt({});
        const Bitmap picture = app.Instance<Surface>().Capture();
        int between = 0;
        for (int y = 0; y < Side; ++y) {
            for (int x = Column + 2; x < Side; ++x) between += picture.At(x, y).R > 40 && picture.At(x, y).R < 130;
            EXPECT_EQ(picture.At(Column, y).R, 255) << NameOf(quality);
            EXPECT_EQ(picture.At(Column - 1, y).R, 0) << NameOf(quality);
            EXPECT_EQ(picture.At(Column + 1, y).R, 0) << NameOf(quality);
        }
        if (quality == RenderQuality::Low) {
            EXPECT_EQ(between, 0) << "plain edges are either the cube or the sky";
        } else {
            EXPECT_GT(between, 40) << NameOf(quality) << " smooths the cube's outline";
        }
    }
}

// A large mesh drawn alone has its triangles put in order for the way the camera looks, nearest first, and again when
// the camera has turned far enough; copies drawn together keep the mesh's own order. The picture is the same.
TEST_F(Rendering, TrianglesPutInOrderForTheCameraDrawTheSamePicture) {
    Show("Floor");
    Show("Ball", {-4, 0, 7});
    const Ref<MeshRenderer> copy = Show("Ball", {5, 0, 7});
    Show("Cube", {-6, 0, 3});
    SceneObject& camera = Camera::Main()->Owner();
    const auto seenAt = [&](float pitch) {
        camera.SetLocalEulerAngles({pitch, 0, 0});
        for (int frame = 0; frame < 3; ++frame) Frame();
        return Frame();
    };
    // The left half, where the copy and its shadow, which falls towards +x, never lie.
    const auto unlike = [](const Bitmap& a, const Bitmap& b) {
        int count = 0;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side * 2 / 5; ++x) {
                const Pixel p = a.At(x, y);
                const Pixel q = b.At(x, y);
                count += std::max({std::abs(p.R - q.R), std::abs(p.G - q.G), std::abs(p.B - q.B)}) > 2;
            }
        }
        return count;
    };
    const Bitmap together = seenAt(70);
    copy->Owner().SetPosition({300, 0, 0});
    const Bitmap alone = seenAt(70);
    EXPECT_EQ(unlike(together, alone), 0);
    // 10 degrees on, the order made for 60 is kept; from 100 and back it is made again for 70.
    seenAt(60);
    EXPECT_EQ(unlike(together, seenAt(70)), 0) << "kept";
    seenAt(100);
    EXPECT_EQ(unlike(together, seenAt(70)), 0) << "made again";
    int lit = 0;
    for (int y = 0; y < Side; ++y) lit += alone.At(Side / 5, y).R > 40;
    EXPECT_GT(lit, Side / 2) << "the floor and the ball are in sight";
}

// The device draws a large mesh's triangles nearest the camera first. A small turn keeps the order it has, and a large
// one puts them in order again, for the new way.
TEST_F(Rendering, TrianglesAreDrawnNearestFirstAndPutInOrderAgainOnlyAfterALargeTurn) {
    Show("Ball", {-4, 0, 7});
    SceneObject& camera = Camera::Main()->Owner();
    Frame();
    MeshPass pass;
    const auto drawnAt = [&](float pitch) {
        camera.SetLocalEulerAngles({pitch, 0, 0});
        EXPECT_EQ(Collect().size(), 1);
        pass.Prepare(list, nullptr);
        FrameStatistics statistics;
        pass.DrawOpaque({app.Instance<RenderSettings>(), nullptr, 0}, statistics);
        return std::pair(statistics.TriangleOrdersMade, statistics.TriangleOrdersKept);
    };
    // Of the last list.
    const auto ball = [&]() -> const DrawList::MeshEntry& { return list.Meshes().front(); };
    // How many triangles lie farther from the camera than the one after them, by more than rounding.
    const auto outOfOrder = [&](const std::vector<uint32_t>& indices) {
        const std::vector<Vertex>& vertices = ball().Mesh->Vertices();
        const Vector3 forward = camera.Rotation() * Vector3::Forward;
        int count = 0;
        float last = -1e9f;
        for (size_t first = 0; first + 2 < indices.size(); first += 3) {
            const Vector3 middle = (vertices[indices[first]].Position + vertices[indices[first + 1]].Position +
                                    vertices[indices[first + 2]].Position) /
                                   3.0f;
            const float depth = Dot(forward, ball().World.TransformPoint(middle));
            count += depth < last - 1e-4f;
            last = depth;
        }
        return count;
    };

    EXPECT_EQ(drawnAt(70), std::pair(1, 0));
    ASSERT_GE(ball().Mesh->Indices().size(), 3 * 1000);
    EXPECT_GT(outOfOrder(ball().Mesh->Indices()), 100) << "the mesh's own order is not already the camera's";
    const std::vector<uint32_t> madeFor70 = pass.DrawnIndices(*ball().Mesh);
    ASSERT_EQ(madeFor70.size(), ball().Mesh->Indices().size());
    EXPECT_EQ(outOfOrder(madeFor70), 0) << "nearest first";

    EXPECT_EQ(drawnAt(60), std::pair(0, 1)) << "10 degrees on";
    EXPECT_EQ(pass.DrawnIndices(*ball().Mesh), madeFor70);

    EXPECT_EQ(drawnAt(100), std::pair(1, 0)) << "30 degrees on";
    EXPECT_EQ(outOfOrder(pass.DrawnIndices(*ball().Mesh)), 0) << "nearest first from the new way";
    EXPECT_EQ(drawnAt(100), std::pair(0, 1));
}

// What the interface covers with opaque pixels is left out of the scene, and the pixels beside it, which the edge
// filter reads across the cover's edge, stay as they were: in every tier.
TEST_F(Rendering, WhatTheInterfaceCoversIsLeftOutAndTheRestOfThePictureIsTheSame) {
    Show("Floor");
    for (int i = 0; i < 16; ++i) {
        const Ref<MeshRenderer> ball =
            Show("Ball", {-7.5f + static_cast<float>(i % 4) * 4.5f, -0.5f, -7.5f + static_cast<float>(i / 4) * 4.5f});
        ball->SetColor(Color(0.2f + 0.05f * static_cast<float>(i), 0.9f - 0.05f * static_cast<float>(i), 0.5f));
    }
    constexpr Rect Cover{30, 20, 40, 30};
    bool fills = true;
    // The interface: an opaque white rectangle over the cover.
    const Subscription overlay = app.Instance<FrameRenderer>().AddOverlay(OverlayStage::Screen, [&](FrameStatistics&) {
        if (!fills) return;
        glEnable(GL_SCISSOR_TEST);
        glScissor(30, 20, 40, 30);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    });
    RenderSettings& settings = app.Instance<RenderSettings>();
    for (const RenderQuality quality : EnumValues<RenderQuality>()) {
        SCOPED_TRACE(NameOf(quality));
        settings.Quality = quality;
        for (int frame = 0; frame < 3; ++frame) Frame();
        const Bitmap whole = Frame();
        Subscription covers =
            app.Instance<FrameRenderer>().AddCovers([&](std::vector<Rect>& rects) { rects.push_back(Cover); });
        const Bitmap covered = Frame();
        int unlike = 0;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                const Pixel a = whole.At(x, y);
                const Pixel b = covered.At(x, y);
                unlike += std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}) > 2;
            }
        }
        EXPECT_EQ(unlike, 0);
        if (quality == RenderQuality::Low) {
            // Drawn straight into the screen: beneath the cover, but for a ring a pixel wide, the sky's colour.
            fills = false;
            const Bitmap beneath = Frame();
            covers.Dispose();
            const Bitmap open = Frame();
            fills = true;
            constexpr Pixel Sky{0, 0, 0, 255};
            const int y = Side - 1 - 35;
            EXPECT_EQ(beneath.At(50, y), Sky);
            EXPECT_NE(open.At(50, y), Sky) << "the floor lies there";
            EXPECT_EQ(beneath.At(30, y), open.At(30, y)) << "the ring is drawn";
            EXPECT_EQ(beneath.At(29, y), open.At(29, y));
        }
        covers.Dispose();
    }
}

// The device is reached from the thread that made its context current, whatever it is given to do: another thread
// that draws a frame, or makes or frees what the device holds, stops the game at once and says so, before the driver
// is handed anything of it.
TEST_F(Rendering, AnotherThreadThatReachesTheDeviceStopsTheGame) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Show("Cube");
    Frame();
    auto texture = std::make_unique<Gl::Texture>(4, 4, Gl::Texture::Format::Rgba);
    const auto elsewhere = [](const std::function<void()>& job) { std::thread(job).join(); };
    constexpr std::string_view Stops = " on a thread that does not own the graphics device";
    EXPECT_DEATH(elsewhere([&] { app.Instance<FrameRenderer>().Draw(); }), fmt::format("a frame drawn{}", Stops));
    EXPECT_DEATH(elsewhere([] { Gl::VertexArray layout; }), fmt::format("a vertex array made{}", Stops));
    EXPECT_DEATH(elsewhere([] { Gl::Buffer buffer(Gl::Buffer::Kind::Vertices, Gl::Buffer::Usage::Stream); }),
                 fmt::format("a buffer made{}", Stops));
    EXPECT_DEATH(elsewhere([&] { texture.reset(); }), fmt::format("a texture freed{}", Stops));
    // Here the same is done without a word.
    texture.reset();
    EXPECT_GT(SeenAt({0, 2, 0}).R, 100);
}

TEST_F(Rendering, ALampLightsEveryCopyOfAModelThatItReaches) {
    Show("Cube", {-6, 0, 0})->SetColor({0.3f, 0.3f, 0.3f});
    Show("Cube", {6, 0, 0})->SetColor({0.3f, 0.3f, 0.3f});
    const Ref<SceneObject> lamp = Add(R"({"position": [-6, 2.5, 0], "Light": {"range": 5, "intensity": 2}})");
    for (const float side : {-6.f, 6.f}) {
        lamp->SetPosition({side, 2.5f, 0});
        EXPECT_GT(SeenAt({side, 2, 0}).R, SeenAt({-side, 2, 0}).R + 10) << "the lamp at " << side;
    }
}

// Copies of a small model share a draw and all its lamps; those of a large one are drawn apart, each with its own.
TEST_F(Rendering, EachCopyOfAModelTakesTheLightOfTheLampsThatReachItAndNoOther) {
    for (const std::string_view model : {"Cube", "Ball"}) {
        SCOPED_TRACE(model);
        const std::array<Vector3, 3> tops{Vector3{-7, 2, 0}, Vector3{0, 2, 0}, Vector3{7, 2, 0}};
        std::vector<Ref<MeshRenderer>> copies;
        for (const Vector3 top : tops) {
            copies.push_back(Show(model, top - Vector3{0, 2, 0}));
            copies.back()->SetColor({0.4f, 0.4f, 0.4f});
        }
        const Bitmap unlit = Frame();
        const std::array lamps{
            Add(R"({"position": [-7, 2.5, 0], "Light": {"color": "#ff0000", "range": 4, "intensity": 2}})"),
            Add(R"({"position": [7, 2.5, 0], "Light": {"color": "#0000ff", "range": 4, "intensity": 2}})")};
        const Bitmap lit = Frame();

        const Pixel left = At(lit, tops[0]);
        const Pixel right = At(lit, tops[2]);
        EXPECT_GT(left.R, At(unlit, tops[0]).R + 20);
        EXPECT_LE(left.B, At(unlit, tops[0]).B);
        EXPECT_GT(right.B, At(unlit, tops[2]).B + 20);
        EXPECT_LE(right.R, At(unlit, tops[2]).R);
        EXPECT_EQ(At(lit, tops[1]), At(unlit, tops[1])) << "no lamp reaches the middle copy";
        for (const Ref<MeshRenderer>& copy : copies) copy->Owner().DestroyImmediate();
        for (const Ref<SceneObject>& lamp : lamps) lamp->DestroyImmediate();
    }
}

TEST_F(Rendering, APosedFigureTakesTheLightOfTheLampsThatReachItsMovedParts) {
    const Ref<SceneObject> crane =
        Add(R"({"MeshRenderer": {"model": "Crane"}, "children": [{"name": "Hook", "attachTo": "Arm"}]})");
    crane->GetComponent<MeshRenderer>()->SetColor({0.5f, 0.5f, 0.5f});
    // Turned to point along -z, the arm lies far from where it lies at rest, and under the lamp.
    crane->Find("Arm")->SetLocalEulerAngles({0, 90, 0});
    const Vector3 arm{0, 2, -3};
    const Pixel unlit = SeenAt(arm);
    Add(R"({"position": [0, 2.8, -3], "Light": {"range": 2.8, "intensity": 5}})");
    EXPECT_GT(SeenAt(arm).R, unlit.R + 20);
}

TEST_F(Rendering, FogHidesAndMaterialsRecolour) {
    Show("Cube")->SetMaterial("Green");
    EXPECT_THAT(SeenAt({0, 2, 0}), testing::FieldsAre(0, testing::Gt(230), 0, 255));
    for (const FogMode mode : EnumValues<FogMode>()) {
        app.Instance<RenderSettings>().Fog = {true, {0.6f, 0, 0}, mode, 1, 0, 10};
        EXPECT_THAT(SeenAt({0, 2, 0}), testing::FieldsAre(153, 0, 0, 255));
    }
}

TEST_F(Rendering, JointsBecomeObjectsOnlyWhenNeededAndCarryTheirParts) {
    const Ref<SceneObject> plain = Add(R"({"position": [0, 0, 500], "MeshRenderer": {"model": "Crane"}})");
    EXPECT_EQ(plain->ChildCount(), 0);

    const Ref<SceneObject> crane =
        Add(R"({"MeshRenderer": {"model": "Crane"}, "children": [{"name": "Hook", "attachTo": "Arm"}]})");
    EXPECT_EQ(crane->Find("Arm/Hook")->Position(), Vector3::Up);
    EXPECT_GT(SeenAt({3, 2, 0}).R, 150);
    crane->Find("Arm")->SetLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(SeenAt({3, 2, 0}).R, 0);
    EXPECT_GT(SeenAt({0, 2, -3}).R, 150);
    crane->Find("Arm")->SetActive(false);
    EXPECT_EQ(SeenAt({0, 2, -3}).R, 0);
}

TEST_F(Rendering, JointsAtRestShareADrawCallAndAMovedJointTakesItsShadowAlong) {
    Show("Floor");
    const auto crane = [&](float x) {
        return Add(
            R"({"position": [)" + std::to_string(x) +
            R"(, 0, 0], "MeshRenderer": {"model": "Crane"}, "children": [{"name": "Hook", "attachTo": "Arm"}]})");
    };
    const Ref<SceneObject> moving = crane(0);
    crane(-8);
    const Vector3 behind{2, 0, -3};
    const Vector3 before{2, 0, 3};
    EXPECT_NEAR(SeenAt(behind).R, SeenAt(before).R, 5);
    // The floor and the cranes, each in the shadows and in the picture, and the smoothing of the edges.
    EXPECT_EQ(app.Instance<FrameRenderer>().Statistics().DrawCalls, 5);

    // Turned to point along -z, the arm throws its shadow behind the crane, towards +x.
    moving->Find("Arm")->SetLocalEulerAngles({0, 90, 0});
    EXPECT_LT(SeenAt(behind).R + 30, SeenAt(before).R);
    // The posed crane on its own, in the shadows and in the picture; the shadows of what stands still are kept.
    EXPECT_EQ(app.Instance<FrameRenderer>().Statistics().DrawCalls, 5);
}

TEST_F(Rendering, AJointsBoundsHoldItsPartAndThoseUnderIt) {
    const Ref<MeshRenderer> keep = Show("Keep");
    keep->Owner().SetPosition({10, 0, 0});
    EXPECT_EQ(keep->JointBounds("Top"), (Bounds{{9, 9, -1}, {11, 14, 1}}));
    EXPECT_EQ(keep->JointBounds("Door"), Bounds::Around({10, 0, -5}, {}));
    EXPECT_THROW(keep->JointBounds("Cellar"), ArgumentError);
}

TEST_F(Rendering, ARunTimeMeshFollowsItsVertices) {
    const Ref<MeshRenderer> tile = Show("");
    std::vector<Vector3> corners{{-4, 0, -4}, {-4, 0, 4}, {4, 0, 0}};
    tile->SetMesh(corners, std::array{0, 1, 2}, Color::White);
    const int level = SeenAt({}).R;
    corners[2].Y = -5;
    tile->SetVertices(corners);
    EXPECT_LT(SeenAt({-2, -1, 0}).R, level - 30) << "it now slopes away from the sun";
    EXPECT_EQ(tile->WorldBounds().Min.Y, -5);
    EXPECT_THROW(tile->SetVertices(std::array{Vector3{}}), ArgumentError);
    EXPECT_THROW(tile->SetMesh(corners, std::array{0, 1, 3}, Color::White), ArgumentError);
}

TEST_F(Rendering, TheBlendWeightDeformsOnlyItsOwnObject) {
    const Ref<MeshRenderer> net = Show("Net");
    net->SetBlendWeight(0.5f);
    EXPECT_EQ(net->WorldBounds().Size().X, 2);
    EXPECT_EQ(Show("Net")->WorldBounds().Size().X, 1);
}

TEST_F(Rendering, LinesAndGroundSpritesAreDrawnWhereTheyLie) {
    Add(R"({"position": [0, 0, 5], "LineRenderer": {"points": [[-8, 0, 0], [8, 0, 0]], "worldSpace": false,
                                                    "width": 1, "dash": 4, "flat": true, "color": "#ff0000"}})");
    Add(R"({"position": [0, 0, -5], "GroundSprite": {"size": 4, "color": "#0000ff"}})");
    EXPECT_EQ(SeenAt({-6, 0, 5}).R, 255);
    EXPECT_EQ(SeenAt({-2, 0, 5}).R, 0);
    EXPECT_EQ(SeenAt({2, 0, 5}).R, 255);
    EXPECT_EQ(SeenAt({0, 0, -5}).B, 255);
    EXPECT_EQ(SeenAt({1.9f, 0, -6.9f}).B, 0);
}

TEST_F(Rendering, ATerrainSetsItsSceneryDown) {
    const Ref<SceneObject> ground = Add(R"({"position": [0, 1, 0], "Terrain": {"model": "Hill"}, "children": [
        {"name": "Group", "children": [{"name": "Rock", "position": [1, 0.5, 1], "MeshRenderer": {"model": "Cube"}}]}]})");
    EXPECT_FLOAT_EQ(ground->Find("Group/Rock")->Position().Y, 3.5f);
}

}  // namespace
}  // namespace Engine
