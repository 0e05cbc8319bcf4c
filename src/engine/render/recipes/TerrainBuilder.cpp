/*
 * Runs a terrain definition into a model. The header sets up a grid of slightly shifted points
 * with heights, water levels and colours, and the lines under it then change those arrays in
 * order, so a later line works on what the earlier ones left. The verbs go through Within, which
 * weighs the points by the line's region. At the end the ground is cut into meshes, and its height
 * field moves into the model.
 */
#include "engine/render/recipes/TerrainBuilder.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/recipes/Arguments.h"
#include "engine/render/recipes/Region.h"
#include "engine/render/recipes/Statement.h"

namespace Engine {
namespace {

using namespace Base;

// Limits the cells; the grid has one more point than cells along each side. A terrain of 60 by 60
// with cells of 0.5 has 14,400 cells and 121 * 121 = 14,641 points.
constexpr float MostPoints = 1'000'000;

// The header's own option wins, then the palette's colour of the usual name, then white.
Color OptionOrPalette(Arguments& header, std::string_view option, std::string_view usual, const RecipeScope& palette) {
    const RecipeValue* fallback = palette.Find(usual);
    return header.Color(option, fallback ? fallback->AsColor() : Color::White);
}

}  // namespace

Model TerrainBuilder::Build(const Statement& definition, const Statement& call, const RecipeScope& palette) {
    return definition.Attribute([&] {
        if (!call.Operands.empty() || !call.Options.empty()) throw RecipeError("A terrain takes no parameters");
        // A fixed seed, so that whatever the expressions draw from these dice repeats from build
        // to build. The header and the lines share them in order.
        Dice dice(0);
        Arguments header(definition, palette, dice);
        TerrainBuilder builder(header, palette);
        // Has to come after the constructor, which reads the header's options; until then they
        // would count as unused. The same goes for a line's arguments and Run.
        header.RejectUnused();
        for (const Statement& line : definition.Children) {
            line.Attribute([&] {
                if (!line.Children.empty()) throw RecipeError("A terrain's lines have nothing under them");
                Arguments arguments(line, palette, dice);
                arguments.ReadOperands();
                builder.Run(line.Verb, arguments);
                arguments.RejectUnused();
            });
        }
        Model model{.Name = call.Verb, .Pieces = CutIntoPieces(builder._ground)};
        // Starts from a real piece, so that the bounds do not take in a place outside the terrain.
        // This needs at least one piece.
        model.Bounds = model.Pieces.front().Mesh->Bounds();
        for (const Model::Piece& piece : model.Pieces) {
            model.Bounds.Encapsulate(piece.Mesh->Bounds().Min);
            model.Bounds.Encapsulate(piece.Mesh->Bounds().Max);
        }
        // Moves the field out of the builder, so it must follow CutIntoPieces, which still needs
        // the heights.
        model.Heights = std::make_shared<HeightField>(std::move(builder._ground.Field));
        return model;
    });
}

TerrainBuilder::TerrainBuilder(Arguments& header, const RecipeScope& palette)
    : _seed(static_cast<uint32_t>(header.Count("seed", 0, 0, 1'000'000))) {
    const Vector2 size = header.Option("size").value_or(RecipeValue::Of(60)).AsVector2();
    const float cell = header.Number("cell", 0.5f);
    // The test for a positive cell comes before the division. The shorter side must hold at least
    // one cell.
    if (cell <= 0 || std::min(size.X, size.Y) < cell || size.X * size.Y / (cell * cell) > MostPoints) {
        throw RecipeError("A terrain has from one to a million cells");
    }
    HeightField& field = _ground.Field;
    // `at` is the middle of the terrain, so the origin lies half the size before it. Sides are
    // rounded to whole cells: a size of 10 with cells of 3 gives 4 columns, which span 9.
    field = {header.Option("at").value_or(RecipeValue::Of(0)).AsVector2() - size / 2, cell,
             RoundToInt(size.X / cell) + 1, RoundToInt(size.Y / cell) + 1};
    // Dice of their own, so that the shifts of the points depend on the terrain's seed and not on
    // what the header's expressions drew.
    Dice dice(_seed);
    for (int row = 0; row < field.Rows; ++row) {
        for (int column = 0; column < field.Columns; ++column) {
            // Points go row by row, so a point's index is row * Columns + column. The braces fix
            // the order of the two draws, column first.
            _ground.Places.push_back(field.Origin +
                                     Vector2{column + dice.Around(0.2f), row + dice.Around(0.2f)} * cell);
        }
    }
    // Heights, water levels and colours run parallel to Places: one point index serves all four.
    field.Heights.resize(_ground.Places.size());
    _ground.WaterLevels.resize(_ground.Places.size());
    _ground.Colors.resize(_ground.Places.size(), OptionOrPalette(header, "color", "snow", palette));
    _ground.Rock = OptionOrPalette(header, "rock", "cliff", palette);
    _ground.Shallows = OptionOrPalette(header, "shallows", "shallows", palette);
    _ground.Depths = OptionOrPalette(header, "depths", "water", palette);
}

void TerrainBuilder::Run(std::string_view verb, Arguments& arguments) {
    // Two equal lines thus get different noise. Inserting or removing a line changes the noise of
    // those after it.
    _seed = MixSeed(_seed, 1);
    if (verb == "drifts") return Drifts(arguments);
    if (verb == "raise") return Raise(arguments);
    if (verb == "level") return Level(arguments);
    if (verb == "cliff") return Cliff(arguments);
    if (verb == "paint") return Paint(arguments);
    if (verb == "path") return Path(arguments);
    if (verb == "water") return Water(arguments);
    throw RecipeError("Expected drifts, raise, level, cliff, paint, path or water");
}

template <class Change>
void TerrainBuilder::Within(Arguments& arguments, float usualEdge, Change change) {
    // The verbs take their own operands before they call Within, and the region reads from the
    // same arguments after that. Reading it earlier would change which operands it gets.
    const Region region(arguments, usualEdge, _seed);
    for (size_t point = 0; point < _ground.Places.size(); ++point) {
        if (const float weight = region.WeightAt(_ground.Places[point]); weight > 0) change(point, weight);
    }
}

// The noise is turned off the axes, as if the wind came from one side.
float TerrainBuilder::NoiseAt(size_t point, Vector2 spacing, uint32_t layer) const {
    const Vector2 place = _ground.Places[point];
    // The two directions are at right angles and about one long, so the spacings are in ground
    // units: 3 along the first with a spacing of 3 is one step of noise. Another layer gives the
    // same line a second, separate noise.
    return SmoothNoise(Dot(place, {0.87f, 0.5f}) / spacing.X, Dot(place, {-0.5f, 0.87f}) / spacing.Y,
                       MixSeed(_seed, layer));
}

void TerrainBuilder::Drifts(Arguments& arguments) {
    const float height = arguments.NextSize("height");
    const float spacing = arguments.NextSize("spacing");
    Within(arguments, 2, [&](size_t point, float weight) {
        // Broad swells, stretched by half along the first noise direction, with finer ones from
        // layer 1 at 0.3 of their strength.
        const float swell =
            NoiseAt(point, {spacing * 1.5f, spacing}) + NoiseAt(point, Vector2::One * spacing / 2, 1) * 0.3f;
        _ground.Field.Heights[point] += height * Ramp(-0.5f, 0.9f, swell) * weight;
    });
}

void TerrainBuilder::Raise(Arguments& arguments) {
    const float height = arguments.NextValue("height").AsNumber();
    Within(arguments, 3, [&](size_t point, float weight) { _ground.Field.Heights[point] += height * weight; });
}

void TerrainBuilder::Level(Arguments& arguments) {
    const float level = arguments.NextValue("height").AsNumber();
    Within(arguments, 1.5f, [&](size_t point, float weight) {
        // Pulls towards the level instead of adding: ground at 4 with a level of 2 and a weight of
        // 0.5 becomes 3.
        _ground.Field.Heights[point] = Lerp(_ground.Field.Heights[point], level, weight);
    });
}

void TerrainBuilder::Cliff(Arguments& arguments) {
    const float height = arguments.NextValue("height").AsNumber();
    // A higher cliff gets a wider edge: 0.6 + 4 * 0.3 = 1.8 for a height of 4. The absolute value
    // keeps it positive for a drop.
    Within(arguments, 0.6f + std::abs(height) * 0.3f, [&](size_t point, float weight) {
        // weight * (1 - weight) is 0 at the foot and the top and at most 0.25 halfway, so just the
        // slope gets rough. The clamp below keeps it between the old ground and the full height.
        const float crag = NoiseAt(point, {1.3f, 1.3f}) * weight * (1 - weight);
        _ground.Field.Heights[point] += height * Clamp01(weight + crag * 1.2f);
    });
}

void TerrainBuilder::Paint(Arguments& arguments) {
    const Color color = arguments.NextColor();
    const float amount = arguments.Number("amount", 1);
    const float cover = arguments.Number("cover", 1);
    // NoiseAt divides by the spacing, so it must not reach 0.
    const float spacing = std::max(arguments.Number("spots", 2), 0.1f);
    Within(arguments, 0.8f, [&](size_t point, float weight) {
        // Cover shifts the noise before the ramp: 0.5 leaves it as it is, 0 lowers it by 0.75, and
        // from 1 on the paint has no gaps.
        const float spot =
            cover >= 1 ? 1 : Ramp(-0.25f, 0.25f, NoiseAt(point, Vector2::One * spacing) + (cover - 0.5f) * 1.5f);
        _ground.Colors[point] = Lerp(_ground.Colors[point], color, amount * spot * weight);
    });
}

void TerrainBuilder::Path(Arguments& arguments) {
    const Color color = arguments.NextColor();
    const float level = arguments.Number("y", 0);
    const float bank = arguments.Number("bank", 0.12f);
    Within(arguments, 1.3f, [&](size_t point, float weight) {
        float& height = _ground.Field.Heights[point];
        // The bank stands where the weight is about 0.35 to 0.45, and only where the ground was
        // above the path's level. It must be worked out before `height` changes. Ground at 0.5
        // with level 0, weight 0.4 and the usual bank becomes 0.3 + 0.12 = 0.42.
        const float rim = Ramp(0, 0.35f, weight) * Ramp(0.95f, 0.45f, weight) * Ramp(0, 0.03f, height - level);
        const float wear = 0.85f + NoiseAt(point, {0.9f, 0.9f}) * 0.3f;
        height = Lerp(height, level, weight) + bank * rim;
        _ground.Colors[point] = Lerp(_ground.Colors[point], color, Ramp(0.65f, 1, weight) * wear);
    });
}

void TerrainBuilder::Water(Arguments& arguments) {
    const float level = arguments.NextValue("level").AsNumber();
    Within(arguments, 2, [&](size_t point, float weight) {
        // At full weight the bed lies 0.7 below the surface, and towards the edge it blends into
        // the ground. The water level is not blended: any point the region touches gets it whole,
        // and a later water line replaces it.
        _ground.Field.Heights[point] = Lerp(_ground.Field.Heights[point], level - 0.7f, weight);
        _ground.WaterLevels[point] = level;
    });
}

}  // namespace Engine
