/*
 * Turns the statements of a recipe into a mesh and its joints. RunBlock passes its lines to
 * RunLine, which goes on through RunCopies to RunOnce; that adds a shape, joint, pose or called
 * model and hands the nested lines back to RunBlock. Lines change only copies of the Frame, so
 * their settings reach just what is under them, while the writer, the joints and the dice are
 * shared by the whole build. An extra roll of the dice therefore changes what comes after it.
 */
#include "engine/render/recipes/ModelBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/render/recipes/Arguments.h"
#include "engine/render/recipes/RecipeBook.h"
#include "engine/render/recipes/Shapes.h"
#include "engine/render/recipes/SnowCap.h"

namespace Engine {
namespace {

using namespace Base;

constexpr float UsualFootHeight = 0.45f;
constexpr float UsualSnowCap = 0.07f;
constexpr int MostCopies = 2000;
constexpr int MostCallDepth = 16;
/// How far the outline of a shadow may stray, in the model's own metres.
constexpr float ShadowShapeError = 0.06f;

/// The options that any line may have, and the names that the builder gives values to.
constexpr auto ReservedNames = std::to_array<std::string_view>(
    {"at",     "x",    "y",    "z",    "rot",     "rx",     "ry",       "rz",     "scale",   "mirror", "repeat",
     "ring",   "step", "span", "turn", "scatter", "as",     "if",       "seed",   "variant", "jitter", "vary",
     "smooth", "glow", "i",    "t",    "snowcap", "center", "twosided", "hollow", "outside"});

// `variants` and `foot` steer the build and get no name in the recipe's scope. `blend` does count
// as a parameter, so that a recipe can read it.
bool IsParameter(const Statement::Option& option) {
    return option.Name != "variants" && option.Name != "foot";
}

uint32_t SeedOf(std::string_view name, int variant) {
    uint32_t seed = static_cast<uint32_t>(variant);
    for (const char letter : name) seed = MixSeed(seed, static_cast<unsigned char>(letter));
    return seed;
}

// Rolls dice of its own, so reading a header never moves the builder's stream and gives the same
// number every time.
float HeaderNumber(const Statement& definition, std::string_view name, float fallback, const RecipeScope& palette) {
    Dice dice(0);
    return definition.Attribute([&] { return Arguments(definition, palette, dice).Number(name, fallback); });
}

// The vector and the single options add up: an `at` of (1, 2, 0) with `y=3` gives (1, 5, 0). Scale
// has no single options.
Matrix4 ReadPlacement(Arguments& arguments) {
    const auto read = [&](std::string_view whole, std::string_view x, std::string_view y, std::string_view z) {
        return arguments.Vector(whole, {}) +
               Vector3{arguments.Number(x, 0), arguments.Number(y, 0), arguments.Number(z, 0)};
    };
    const Vector3 position = read("at", "x", "y", "z");
    const Vector3 angles = read("rot", "rx", "ry", "rz");
    return Matrix4::Compose(position, Quaternion::Euler(angles), arguments.Vector("scale", Vector3::One));
}

/// The text of an option that is a name and no expression.
std::string ReadWord(const Statement& line, std::string_view name, std::string_view fallback) {
    const Statement::Option* option = line.FindOption(name);
    return option ? option->Expression : std::string(fallback);
}

// `line` must be the element of parent.Children itself and no copy, since its neighbour is found
// from its address.
bool FollowsCondition(const Statement& line, const Statement& parent) {
    if (&line == &parent.Children.front()) return false;
    const Statement& before = *std::prev(&line);
    return before.Verb == "if" || (before.Verb == "else" && before.FindOption("if"));
}

struct Reflection {
    Vector3 Scale;
    std::string Suffix;
};

/// Each combination of the mirrored axes. Joints end in R and L, U and D, F and B.
std::vector<Reflection> ReflectionsOf(std::string_view axes) {
    // Each axis doubles the list. For "xz" it goes from one entry to R, L and then to RF, LF, RB,
    // LB. Without axes one unmirrored entry with no suffix remains.
    std::vector<Reflection> reflections{{Vector3::One, ""}};
    for (const char letter : axes) {
        const size_t axis = std::string_view("xyz").find(letter);
        if (axis == std::string_view::npos || axes.size() > 3) throw RecipeError("'mirror' takes x, y, z or several");
        for (size_t i = 0, count = reflections.size(); i < count; ++i) {
            Reflection image = reflections[i];
            image.Scale[static_cast<int>(axis)] = -1;
            image.Suffix += "LDB"[axis];
            reflections[i].Suffix += "RUF"[axis];
            reflections.push_back(std::move(image));
        }
    }
    return reflections;
}

/// Where the copies of a line go: in a row, around the vertical or at random.
class Repetition {
public:
    explicit Repetition(Arguments& arguments) {
        // `ring=6` makes six copies 60 degrees apart. With `repeat=3` as well, the turn still
        // comes from the ring, so three copies fill half of it.
        const int inRing = arguments.Count("ring", 0, 0, MostCopies);
        Count = arguments.Count("repeat", inRing > 0 ? inRing : 1, 0, MostCopies);
        _turn = arguments.Number("turn", inRing > 0 ? 360.f / static_cast<float>(inRing) : 0);
        _step = arguments.Vector("step", {});
        _span = arguments.Vector("span", {});
        if (const auto area = arguments.Option("scatter")) _area = area->AsVector2();
    }

    /// From 0 for the first copy to 1 for the last.
    float Progress(int copy) const { return Count > 1 ? static_cast<float>(copy) / (Count - 1) : 0.5f; }

    Matrix4 PlacementOf(int copy, Dice& dice) const {
        // `step` counts from the first copy, while `span` is centred: three copies over a span of
        // 4 stand at -2, 0 and 2. A single copy has a progress of 0.5 and stays in the middle.
        Vector3 position = _step * static_cast<float>(copy) + _span * (Progress(copy) - 0.5f);
        float yaw = _turn * static_cast<float>(copy);
        if (_area) {
            // A sunflower's spiral, loosened: random to the eye, yet the copies keep apart.
            const float angle = static_cast<float>(copy) * 2.4f + dice.Around(0.5f);
            // The square root spreads the copies evenly over the area. It is at most 1, and
            // halving it makes `scatter` a full width: 4 reaches no more than 2 from the middle.
            const float reach = std::sqrt((static_cast<float>(copy) + dice.Between(0.2f, 1)) / Count) / 2;
            position += Vector3{std::sin(angle) * _area->X, 0, std::cos(angle) * _area->Y} * reach;
            yaw += dice.Between(0, 360);
        }
        return Matrix4::Compose(position, Quaternion::Euler({0, yaw, 0}), Vector3::One);
    }

    int Count;

private:
    float _turn;
    Vector3 _step;
    Vector3 _span;
    std::optional<Vector2> _area;
};

/// The turn of a placement, without its scale. It stays a turn when the placement is a mirror image.
Quaternion RotationOf(const Matrix4& placement) {
    return Quaternion::LookRotation(placement.Column(2), placement.Column(1));
}

}  // namespace

Model ModelBuilder::Build(const RecipeBook& book, const Statement& call, int variant) {
    const Statement& definition = book.Definition(call.Verb);
    ModelBuilder builder(book, HeaderNumber(definition, "foot", UsualFootHeight, book.Palette()), variant);
    call.Attribute([&] { builder.RunLine(call, {}, book.Palette()); });
    return builder.Finish(call.Verb, definition.FindOption("blend") != nullptr);
}

Model ModelBuilder::BuildBody(const RecipeBook& book, const Statement& statement) {
    ModelBuilder builder(book, 0, 0);
    statement.Attribute([&] { builder.RunBlock(statement, {}, book.Palette()); });
    return builder.Finish({});
}

// At least 1, because Call divides by the count and takes `variants - 1` as the highest choice.
int ModelBuilder::VariantCount(const Statement& definition, const RecipeScope& palette) {
    return std::clamp(RoundToInt(HeaderNumber(definition, "variants", 1, palette)), 1, 16);
}

void ModelBuilder::CheckParameterNames(const Statement& definition) {
    for (const Statement::Option& option : definition.Options) {
        if (std::ranges::find(ReservedNames, option.Name) == ReservedNames.end()) continue;
        throw RecipeError(fmt::format("'{}' is reserved and cannot name a parameter", option.Name));
    }
}

ModelBuilder::ModelBuilder(const RecipeBook& book, float footHeight, int variant)
    : _book(book), _writer(footHeight), _variant(variant) {}

Model ModelBuilder::Finish(std::string name, bool isBlended) {
    std::shared_ptr<Mesh> mesh = _writer.Build();
    mesh->SimplifyShadowShape(ShadowShapeError);
    // A blended mesh keeps every corner, so that both of its shapes have the same. The copy for the shadow pass is
    // made from the whole mesh, so that shadows stay as they were; and where there is no copy, what is hidden never
    // faces the sun before the rest, so the mesh without it casts the same shadow.
    if (!isBlended) {
        if (const std::shared_ptr<Mesh> seen = _writer.BuildSeen()) {
            seen->CastLike(*mesh);
            mesh = seen;
        }
    }
    const bool hasMovingParts = std::ranges::any_of(mesh->Vertices(), &Vertex::Joint);
    return {.Name = std::move(name),
            .Pieces = {{mesh}},
            .Joints = std::move(_joints),
            .HasMovingParts = hasMovingParts,
            .Bounds = mesh->Bounds()};
}

void ModelBuilder::RunBlock(const Statement& parent, const Frame& frame, const RecipeScope& outer) {
    RecipeScope scope(&outer);
    // A skipped `else` leaves this true, so the rest of a chain is passed over once a branch has
    // run. For `if 0`, `else if=1`, `else` it goes false, then true, and the last never runs.
    bool isBranchTaken = true;
    for (const Statement& line : parent.Children) {
        line.Attribute([&] {
            if (line.Verb == "else" && !FollowsCondition(line, parent))
                throw RecipeError("This 'else' follows no 'if'");
            if (line.Verb == "let") {
                if (!line.Operands.empty() || !line.Children.empty()) throw RecipeError("Expected name=value pairs");
                for (const auto& [name, expression] : line.Options) scope.Set(name, Evaluate(expression, scope, _dice));
            } else if (line.Verb != "else" || !isBranchTaken) {
                isBranchTaken = RunLine(line, frame, scope);
            }
        });
    }
}

bool ModelBuilder::RunLine(const Statement& line, const Frame& frame, const RecipeScope& scope) {
    Arguments shared(line, scope, _dice);
    if (line.Verb == "if") {
        shared.ReadOperands();
        if (shared.Next("condition").AsNumber() == 0) return false;
    }
    // Of the lines with an `if` option, only `else` is decided here. The others wait for
    // RunCopies, where the condition can depend on the copy's number.
    if (line.Verb == "else" && !shared.Flag("if", true)) return false;
    // The dice belong to the builder, so the new stream goes on into the lines after this one.
    if (const auto seed = shared.Option("seed")) _dice = Dice(static_cast<uint32_t>(RoundToInt(seed->AsNumber())));
    shared.Ignore("mirror");
    shared.Ignore("as");

    // Every image starts from the same dice, so that jitter, variation and drawn variants come out
    // alike on both sides.
    const Dice start = _dice;
    for (const Reflection& reflection : ReflectionsOf(ReadWord(line, "mirror", ""))) {
        Frame image = frame;
        // Mirrors the parent's axes before the line's own placement applies, so `x=2` ends at -2
        // in the image.
        image.Placement = frame.Placement * Matrix4::Compose({}, {}, reflection.Scale);
        image.Suffix += reflection.Suffix;
        _dice = start;
        RunCopies(line, shared, image, scope);
    }
    return true;
}

void ModelBuilder::RunCopies(const Statement& line, Arguments& shared, const Frame& frame, const RecipeScope& scope) {
    const Repetition repetition(shared);
    const bool isRepeated = line.FindOption("repeat") || line.FindOption("ring");
    for (int copy = 0; copy < repetition.Count; ++copy) {
        RecipeScope counted(&scope);
        Frame placed = frame;
        // The copy's placement goes outside the line's own, so `ring=4` with `x=2` sets the copies
        // on a circle of radius 2.
        placed.Placement = frame.Placement * repetition.PlacementOf(copy, _dice);
        if (isRepeated) {
            counted.Set(ReadWord(line, "as", "i"), RecipeValue::Of(static_cast<float>(copy)));
            counted.Set("t", RecipeValue::Of(repetition.Progress(copy)));
            // Counts from 1 although `i` starts at 0: a joint Leg with `mirror=x repeat=2` becomes
            // LegR1, LegR2, LegL1 and LegL2.
            placed.Suffix += std::to_string(copy + 1);
        }
        Arguments arguments(line, counted, _dice);
        arguments.Adopt(shared);
        if (arguments.Flag("if", true)) RunOnce(line, arguments, std::move(placed), counted);
    }
}

void ModelBuilder::RunOnce(const Statement& line, Arguments& arguments, Frame frame, const RecipeScope& scope) {
    const std::string& verb = line.Verb;
    const bool namesJoint = verb == "joint" || verb == "socket" || verb == "in" || verb == "pose";
    arguments.ReadOperands(namesJoint || verb == "if" ? 1 : 0);
    if (verb == "in") {
        frame.Joint = RequireJoint(line.Operands.front());
        const Model::Joint& joint = _joints[frame.Joint];
        // Replaces the inherited placement, so the lines under `in` build in the joint's space.
        // The scale comes from _jointScales because AddJoint gives the joint itself only a
        // position and a rotation.
        frame.Placement = Matrix4::Compose(joint.Position, joint.Rotation, Vector3::One * _jointScales[frame.Joint]);
    }
    const Matrix4 placement = ReadPlacement(arguments);
    frame.Placement = frame.Placement * placement;
    frame.Jitter = arguments.Number("jitter", frame.Jitter);
    frame.Vary = arguments.Number("vary", frame.Vary);
    frame.Glow = arguments.Number("glow", frame.Glow);
    frame.SnowCap = arguments.Number("snowcap", frame.SnowCap);
    if (const auto smooth = arguments.Option("smooth")) frame.IsSmooth = smooth->AsNumber() != 0;

    if (verb == "joint" || verb == "socket") {
        frame.Joint = AddJoint(line.Operands.front() + frame.Suffix, frame);
    } else if (verb == "pose") {
        const int joint = RequireJoint(line.Operands.front());
        // `placement` is given in the joint's own axes. Wrapping it in the rest matrix and its
        // inverse makes it a motion in the model's space, as Pose expects.
        Pose(joint, _joints[joint].Rest() * placement * _joints[joint].Rest().AffineInverse());
    } else if (const Shape* shape = FindShape(verb)) {
        AddShape(*shape, arguments, frame);
    } else if (verb != "group" && verb != "if" && verb != "else" && verb != "in") {
        Call(_book.Definition(verb), arguments, frame);
    }
    // Must follow the branches above, since a shape or a called model reads options of its own.
    arguments.RejectUnused();
    RunBlock(line, frame, scope);
}

void ModelBuilder::AddShape(const Shape& shape, Arguments& arguments, const Frame& frame) {
    Solid solid = shape.Build(arguments, _dice);
    const float lift = arguments.Flag("center") ? -solid.Bounds().Center().Y : 0;
    for (Vector3& point : solid.Points) {
        point.Y += lift;
        for (int axis = 0; axis < 3 && frame.Jitter > 0; ++axis) point[axis] += _dice.Around(frame.Jitter);
    }
    solid.Transform(frame.Placement);
    // Rolled even without `vary`, so that setting it leaves later rolls as they are. A `vary` of
    // 0.1 gives 0.9 to 1.1.
    const float brightness = 1 + _dice.Around(frame.Vary);
    for (Solid::Face& face : solid.Faces) face.Color = face.Color * brightness;

    MeshWriter::Finish finish{frame.IsSmooth.value_or(shape.IsSoft), frame.Glow, std::nullopt, frame.Joint};
    if (const auto top = arguments.Option("fade")) finish.TopColor = top->AsColor() * brightness;
    _writer.Write(solid, finish);
    if (frame.SnowCap > 0) {
        const Color snow = Evaluate("snow", _book.Palette(), _dice).AsColor();
        const float thickness = frame.SnowCap == 1 ? UsualSnowCap : frame.SnowCap;
        _writer.Write(SnowCapOf(solid, thickness, snow, _dice), {.IsSmooth = true, .Joint = frame.Joint});
    }
    if (arguments.Flag("twosided")) {
        // Changes the solid in place, so it comes after the snow cap, which is made from the solid
        // as first written.
        solid.TurnInsideOut();
        _writer.Write(solid, finish);
    }
}

void ModelBuilder::Call(const Statement& definition, Arguments& arguments, Frame frame) {
    if (definition.Verb != "model") throw RecipeError("A terrain cannot be part of a model");
    // The depth travels in the frame, so it counts calls within calls and not calls in a row.
    if (++frame.CallDepth > MostCallDepth) throw RecipeError("Models call each other without end");

    const int variants = VariantCount(definition, _book.Palette());
    // The first call takes the variant and leaves none, so the models within it draw their own.
    // The draw below rolls the dice even when its result is not needed.
    const std::optional<int> outermost = std::exchange(_variant, std::nullopt);
    const int drawn = outermost.value_or(static_cast<int>(_dice.NextSeed() % variants));
    const int variant = arguments.Count("variant", drawn, 0, variants - 1);
    // Tests whether a variant was set, so 0 counts too. The outermost model gets a stream for its
    // name and variant, still mixed with the call's `seed`; inner models carry on the caller's
    // stream.
    if (outermost) _dice = Dice(MixSeed(_dice.NextSeed(), SeedOf(definition.Operands.front(), variant)));

    // Starts from the palette and not the caller's scope, so a model sees only its parameters,
    // `variant` and the palette.
    RecipeScope scope(&_book.Palette());
    scope.Set("variant", RecipeValue::Of(static_cast<float>(variant)));
    for (const Statement::Option& parameter : definition.Options) {
        if (!IsParameter(parameter)) continue;
        // Evaluated even when the call overrides it, so its rolls stay in the stream. It can use
        // the parameters before it.
        RecipeValue value = definition.Attribute([&] { return Evaluate(parameter.Expression, scope, _dice); });
        // A named value uses up no operand. For parameters length and height, `Fence 6 length=5`
        // gives a length of 5 and a height of 6.
        if (auto named = arguments.Option(parameter.Name)) {
            value = std::move(*named);
        } else if (arguments.HasNext()) {
            value = arguments.Next(parameter.Name);
        }
        scope.Set(parameter.Name, std::move(value));
    }
    RunBlock(definition, frame, scope);
}

int ModelBuilder::AddJoint(const std::string& name, const Frame& frame) {
    if (std::ranges::count(_joints, name, &Model::Joint::Name) > 0) {
        throw RecipeError(fmt::format("There already is a joint '{}'", name));
    }
    if (_joints.size() == Model::MaxJoints) {
        throw RecipeError(fmt::format("A model has at most {} joints and sockets", Model::MaxJoints));
    }
    _joints.push_back({name, frame.Joint, frame.Placement.Column(3), RotationOf(frame.Placement)});
    _jointScales.push_back(frame.Placement.Column(1).Magnitude());
    return static_cast<int>(_joints.size()) - 1;
}

void ModelBuilder::Pose(int joint, const Matrix4& motion) {
    const Matrix4 moved = motion * _joints[joint].Rest();
    _joints[joint].Position = moved.Column(3);
    _joints[joint].Rotation = RotationOf(moved);
    _writer.Move(joint, motion);
    // The motion is in the model's space, so it serves the children unchanged. AddJoint puts a
    // child after its parent, so a forward scan finds them all, and each is moved once.
    for (int child = joint + 1; child < std::ssize(_joints); ++child) {
        if (_joints[child].Parent == joint) Pose(child, motion);
    }
}

int ModelBuilder::RequireJoint(const std::string& name) const {
    const auto found = std::ranges::find(_joints, name, &Model::Joint::Name);
    if (found == _joints.end()) throw RecipeError(fmt::format("No joint '{}' has been made so far", name));
    return static_cast<int>(found - _joints.begin());
}

}  // namespace Engine
