/*
 * Builds models from recipe text and measures what comes out. Nearly all tests go through Build,
 * which reads the text into a new book, and many then take the first piece's mesh with MeshOf.
 * They compare volumes, bounds, triangle counts and joint positions, so a shape may be cut into
 * triangles differently as long as it measures the same. The tests of faults rely on the file name
 * that Build gives the text and on the line a fault stands on.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/render/HeightField.h"
#include "engine/render/Mesh.h"
#include "engine/render/recipes/Noise.h"
#include "engine/render/recipes/RecipeBook.h"

namespace Engine {
namespace {

using namespace Base;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Each call has a book of its own, so every test can name its model M without a clash. The
// reference may carry arguments after the name, as in "M 4 style='tall'".
Model Build(const std::string& recipes, std::string_view reference = "M", int variant = 0) {
    RecipeBook book;
    book.Add("palette\n  snow #ffffff\n  red #ff0000\n", "palette.model");
    book.Add(recipes, "test.model");
    return book.Build(reference, variant);
}

// The model needs at least one piece. The mesh is reached through the model, so a caller that uses
// it beyond one expression keeps the Model in a variable.
const Mesh& MeshOf(const Model& model) {
    return *model.Pieces.front().Mesh;
}

/// Right only for a closed surface whose faces all look outwards.
float VolumeOf(const Mesh& mesh) {
    // Each triangle forms a tetrahedron with the origin, whose signed volume is a . (b x c) / 6.
    // What lies outside the solid is added by one face and taken away by another, so the sum is
    // the solid's volume; faces turned inwards would make it negative.
    float volume = 0;
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corner = [&](size_t n) {
            // Moving a closed surface does not change the sum, but it exposes a hole. A box on the
            // ground without its bottom would still measure right from the origin, since a face in
            // a plane through the origin adds nothing.
            return mesh.Vertices()[mesh.Indices()[i + n]].Position + Vector3{3, 2, 1};
        };
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.X << ", " << arg.Y << ", " << arg.Z;
    // The arguments may be ints or doubles, and braces do not allow narrowing them to float
    // without a cast.
    return Distance(arg, Vector3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}) < 0.001f;
}

TEST(Recipes, Expressions) {
    // Equal operators group from the left: 8-2-1 is (8-2)-1 = 5. A single number applies to each
    // member of a list, nested lists flatten into one, truth is 1 or 0, and angles are in degrees.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"1+2*3-4/2", {5}},          {"8-2-1", {5}},           {"-2*-3,1", {6, 1}},      {"(1,2,3)*2+1", {3, 5, 7}},
        {"(1,2,3).y", {2}},          {"1<2&&2>=3?4:5", {5}},   {"'a'!='b'", {1}},        {"max(1,atan(1,1))", {45}},
        {"#ff0000*0.5", {.5, 0, 0}}, {"mix(0, 10, 0.5)", {5}}, {"(7%4,!0),2", {3, 1, 2}}};
    Dice dice(0);
    for (const auto& [text, expected] : cases) {
        EXPECT_THAT(Evaluate(text, RecipeScope(), dice).Numbers, testing::Pointwise(testing::FloatEq(), expected))
            << text;
    }
}

TEST(Recipes, ShapesAreClosedAndFaceOutwards) {
    // The volumes come from the usual formulas. The lathe is a cylinder under a cone, Pi * 1 + Pi
    // * 3 / 3 = 2 Pi; the extruded L has an area of 3 and a depth of 2; the beam is as long as
    // from 0,0,0 to 3,0,4, which is 5, so 1 * 2 * 5 = 10. The negative scale would measure -1 if
    // its triangles were not turned round again.
    const std::pair<const char*, float> cases[] = {{"box 1,2,3 bevel=0", 6},
                                                   {"box 1,2,3", 5.97f},
                                                   {"box 1 bevel=0 scale=-1,1,1", 1},
                                                   {"box 1 bevel=0 mirror=xz", 4},
                                                   {"cyl 1 2 sides=64", 2 * Pi},
                                                   {"cyl 1 2 sides=64 arc=180", Pi},
                                                   {"cone 1 3 sides=64", Pi},
                                                   {"sphere 1 sides=64", Pi * 4 / 3},
                                                   {"dome 1 sides=64", Pi * 2 / 3},
                                                   {"lathe 1,0 1,1 0,4 sides=64", 2 * Pi},
                                                   {"torus 2 0.5 sides=64 around=64", Pi * Pi},
                                                   {"torus 2 0.5 sides=64 around=64 arc=180", Pi * Pi / 2},
                                                   {"wedge 2,1,3", 3},
                                                   {"extrude 2 0,0 2,0 2,1 1,1 1,2 0,2", 6},
                                                   {"slab 2 0,2 1,2 1,1 2,1 2,0 0,0", 6},
                                                   {"rod 1 0,0,0 0,2,0 sides=64", 2 * Pi},
                                                   {"beam 1,2 0,0,0 3,0,4", 10}};
    for (const auto& [line, volume] : cases) {
        // Half a percent of tolerance: a circle of 64 sides has about 0.16% less area than a true
        // one.
        EXPECT_NEAR(VolumeOf(MeshOf(Build(std::string("model M\n  ") + line + " red"))), volume, volume / 200) << line;
    }
    EXPECT_NEAR(VolumeOf(MeshOf(Build("model M\n  rock 2 red"))), 4, 1.5f);
    EXPECT_NEAR(VolumeOf(MeshOf(Build("model M\n  pillow 2,0.2,2 red"))), 0.7f, 0.1f);
    EXPECT_NEAR(VolumeOf(MeshOf(Build("model M\n  saddle 2,1,3 red thickness=0.2 wave=0"))), 1.15f, 0.1f);
}

TEST(Recipes, KitsTakeParametersAndLinesRepeatAndBranch) {
    const std::string recipes = R"(
model Post h=1 w=h/10
  box w,h,w red
model M count=3 style='plain'
  Post i+1 repeat=count step=2,0,0 if=i!=3
  if style=='tall'
    Post h=9 w=0.1
  else
    Post z=-5
)";
    // Posts stand at x = 0, 2 and 4 with heights 1, 2 and 3. The last is 0.3 wide and so reaches
    // 4.15 and 0.15. The style is plain, so the else branch puts a post 0.1 wide at z = -5, which
    // reaches -5.05.
    EXPECT_THAT(Build(recipes).Bounds.Max, IsAt(4.15, 3, 0.15));
    EXPECT_THAT(Build(recipes).Bounds.Min, IsAt(-0.05, 0, -5.05));
    // A fourth post would stand at x = 6, but its condition leaves out i = 3. The width stays 4.15
    // + 0.05, and the tall post gives the height.
    EXPECT_THAT(Build(recipes, "M 4 style='tall'").Bounds.Size(), IsAt(4.2, 9, 0.3));
}

TEST(Recipes, VariantsDifferButEachIsAlwaysTheSame) {
    const std::string recipes = "model M variants=2\n  rock 1 red snowcap";
    // The two sides come from separate books, so the random shape must depend on the recipe and
    // the variant alone, however the variant is asked for.
    EXPECT_EQ(MeshOf(Build(recipes, "M", 1)).Vertices(), MeshOf(Build(recipes, "M variant=1")).Vertices());
    EXPECT_NE(MeshOf(Build(recipes, "M", 1)).Vertices(), MeshOf(Build(recipes, "M", 0)).Vertices());
}

TEST(Recipes, JointsAreMirroredExtendedAndPosed) {
    const Model model = Build(R"(
model Figure
  joint Arm at=1,2,0 mirror=x
    socket Hand y=-1
model M
  Figure scale=2
  in HandL
    box 0.1 red center
  pose ArmL rx=-90
)");
    const auto names = model.Joints | std::views::transform(&Model::Joint::Name);
    EXPECT_THAT(std::vector(names.begin(), names.end()), ElementsAre("ArmR", "HandR", "ArmL", "HandL"));
    // The hand rests 1 below the arm: (1, 2 - 1, 0), doubled by the figure's scale.
    EXPECT_THAT(model.Joints[1].Position, IsAt(2, 2, 0));
    // The left arm sits at (-2, 4, 0) once scaled. The pose turns the hand's offset from (0, -2,
    // 0) to (0, 0, 2).
    EXPECT_THAT(model.Joints[3].Position, IsAt(-2, 4, 2));
    EXPECT_THAT(model.Bounds.Center(), IsAt(-2, 4, 2));
    EXPECT_THAT(model.Bounds.Size(), IsAt(0.2, 0.2, 0.2));
}

TEST(Recipes, ShadowShapesAreSimplerButKeepTheOutlineAndTheJoints) {
    const Model model = Build(R"(
model M
  sphere 2 red sides=32
  box 3,0.2,3 red y=1.9
  joint Arm x=2 y=1
    cyl 0.5 2 red sides=24 x=1
)");
    const Mesh& mesh = MeshOf(model);
    const Mesh& shadow = mesh.ShadowShape();
    // A mesh without a simpler shape returns itself, so comparing addresses tells whether one was
    // made.
    ASSERT_NE(&shadow, &mesh);
    EXPECT_LT(shadow.Indices().size(), mesh.Indices().size() / 2);
    EXPECT_LT(Distance(shadow.Bounds().Min, mesh.Bounds().Min), 0.06f);
    EXPECT_LT(Distance(shadow.Bounds().Max, mesh.Bounds().Max), 0.06f);

    // The arm's part stays on its joint, whole and apart from the rest.
    const auto partsOf = [](const Mesh& of) {
        std::map<uint8_t, Bounds> parts;
        // Goes by the indices, so that only corners that are drawn count.
        for (const uint32_t index : of.Indices()) {
            const Vertex& corner = of.Vertices()[index];
            // Starts a box of no size at a joint's first corner. For a joint already there it
            // changes nothing and returns the box so far, which then grows.
            parts.try_emplace(corner.Joint, corner.Position, corner.Position)
                .first->second.Encapsulate(corner.Position);
        }
        return parts;
    };
    const auto parts = partsOf(mesh);
    const auto simplerParts = partsOf(shadow);
    ASSERT_EQ(simplerParts.size(), 2);
    ASSERT_EQ(parts.size(), 2);
    for (const auto& [joint, box] : parts) {
        // Printed as an int, since a uint8_t would appear as a character.
        EXPECT_LT(Distance(simplerParts.at(joint).Min, box.Min), 0.06f) << int(joint);
        EXPECT_LT(Distance(simplerParts.at(joint).Max, box.Max), 0.06f) << int(joint);
    }

    const Model box = Build("model M\n  box 1 red bevel=0");
    EXPECT_EQ(&MeshOf(box).ShadowShape(), &MeshOf(box)) << "a small mesh casts its own shape";
}

TEST(Recipes, AMovedMeshCastsItsNewShape) {
    const Model model = Build("model M\n  sphere 2 red sides=32");
    ASSERT_NE(&MeshOf(model).ShadowShape(), &MeshOf(model));

    Mesh raised = MeshOf(model);
    std::vector<Vector3> positions;
    for (const Vertex& corner : raised.Vertices()) positions.push_back(corner.Position + Vector3::Up * 5);
    // The copy came with a shadow shape made for the old positions; new positions must drop it, or
    // the shadow would stay 5 below the mesh.
    raised.SetPositions(positions);
    EXPECT_EQ(&raised.ShadowShape(), &raised);

    Mesh blended = MeshOf(model);
    // Half way between the mesh and the one raised by 5 is 2.5 up.
    blended.Blend(MeshOf(model), raised, 0.5f);
    EXPECT_EQ(&blended.ShadowShape(), &blended);
    EXPECT_FLOAT_EQ(blended.ShadowShape().Bounds().Min.Y, MeshOf(model).Bounds().Min.Y + 2.5f);
}

TEST(Recipes, WhatASolidOfTheSameJointEnclosesIsLeftOut) {
    // A plain box has 12 triangles. Two stacked boxes lose both touching faces: 24 - 4 = 20. With
    // the gap, the bar's ends stay hidden but its four long sides show: 24 + 8 = 32. The flush box
    // keeps the three faces that lie on the outside: 12 + 6 = 18. In the last case the small box
    // sits in the notch of the L, inside its bounds but not inside the solid, so 20 + 12 stay.
    const std::pair<const char*, size_t> cases[] = {
        // The faces where two boxes touch look into each other.
        {"box 1 red bevel=0\n  box 1 red bevel=0 y=1", 20},
        {"box 2 red bevel=0\n  box 0.5 red bevel=0 y=0.5", 12},
        // A bar through two blocks is hidden by both together, unless there is a gap between them.
        {"box 2,1,1 red bevel=0 x=-1\n  box 2,1,1 red bevel=0 x=1\n  box 3,0.5,0.5 red bevel=0 y=0.25", 20},
        {"box 1.9,1,1 red bevel=0 x=-1.05\n  box 1.9,1,1 red bevel=0 x=1.05\n  box 3,0.5,0.5 red bevel=0 y=0.25", 32},
        // Faces flush with the outside stay, as do those of a part that may move apart.
        {"box 2 red bevel=0\n  box 1,2,1 red bevel=0 x=0.5", 18},
        {"box 2 red bevel=0\n  joint Lid\n    box 0.5 red bevel=0 y=0.5", 24},
        {"joint Lid\n    box 2 red bevel=0\n    box 0.5 red bevel=0 y=0.5\n  pose Lid rx=90 y=3", 12},
        // Only a closed solid hides anything, and only what lies within it.
        {"cyl 1 2 red sides=8 hollow\n  box 0.5 red bevel=0 y=0.75", 28},
        {"extrude 2 0,0 2,0 2,1 1,1 1,2 0,2 red\n  box 0.5 red bevel=0 at=1.5,1.25,0", 32},
    };
    for (const auto& [lines, triangles] : cases) {
        const Model model = Build(std::string("model M\n  ") + lines);
        const Mesh& mesh = MeshOf(model);
        EXPECT_EQ(mesh.Indices().size() / 3, triangles) << lines;
        EXPECT_EQ(std::set(mesh.Indices().begin(), mesh.Indices().end()).size(), mesh.Vertices().size())
            << "every corner left is drawn: " << lines;
    }
    // If only one of two touching faces were taken out, the surface would be open, and the shift
    // in VolumeOf would change the sum.
    const float one = VolumeOf(MeshOf(Build("model M\n  box 1 red")));
    EXPECT_NEAR(VolumeOf(MeshOf(Build("model M\n  box 1 red\n  box 1 red y=1"))), 2 * one, 0.001f)
        << "what is left still closes";
}

TEST(Recipes, FaultsNameTheFileAndTheLine) {
    // The model M that uses M would build itself for ever, so it has to be caught as a fault.
    const std::pair<const char*, const char*> cases[] = {{"box 1 rde", "Unknown name 'rde'"},
                                                         {"box 1", "colour is missing"},
                                                         {"box 1,2 red", "three numbers"},
                                                         {"box 1 2 red", "too many operands"},
                                                         {"box 1 red bevl=1", "Unknown option 'bevl'"},
                                                         {"box 1/0 red", "not a finite number"},
                                                         {"box (1 red", "not closed"},
                                                         {"cyl 1 1 red sides=2", "from 3 to 64"},
                                                         {"Nothing", "Unknown model"},
                                                         {"M", "without end"},
                                                         {"in Head", "No joint 'Head'"},
                                                         {"else", "follows no"},
                                                         {"socket S repeat=40", "at most 39"}};
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([line] { Build(std::string("model M\n\n  ") + line); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(message), HasSubstr("test.model:3"))));
    }
    EXPECT_THAT([] { Build("model M\nmodel M"); },
                ThrowsMessage<ContentError>(HasSubstr("already used at test.model:1")));
    // Scale is already an option of the lines that place a model, so a parameter may not take its
    // name.
    EXPECT_THAT([] { Build("model M scale=2"); }, ThrowsMessage<ContentError>(HasSubstr("reserved")));
}

TEST(Recipes, TerrainLinesApplyInOrderWithinTheirRegions) {
    const Model model = Build(R"(
terrain M size=48
  drifts 1 3
  cliff 5 0,0 rect=30,30 outside
  level 0 -6,-6 -6,6 0,6 0,-6
  water -0.2 8,0 r=2
)");
    // Exactly 0, because the levelling comes after the drifts and the cliff and overrides both
    // within its outline.
    EXPECT_EQ(model.Heights->At({-3, 2}), 0);
    // Outside the 30 by 30 rectangle, which ends at 15, the cliff applies.
    EXPECT_GE(model.Heights->At({22, 22}), 5);
    EXPECT_LT(model.Heights->At({8, 0}), -0.2f);
    // The ground ends at 48 / 2 = 24, and a point beyond has the height of the edge.
    EXPECT_EQ(model.Heights->At({500, 0}), model.Heights->At({24, 0}));
    // Counts the pieces whose IsWater is false, which leaves the water's own out.
    EXPECT_EQ(std::ranges::count(model.Pieces, false, &Model::Piece::IsWater), 36);
    EXPECT_TRUE(std::ranges::any_of(model.Pieces, &Model::Piece::IsWater));
}

}  // namespace
}  // namespace Engine
