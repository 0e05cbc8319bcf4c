/*
 * Stores parsed recipe statements by name and builds models, terrains and materials from them on
 * request. Add must come first: it checks and files each statement, while palette entries are
 * evaluated at once into the one scope that builds read from. Build parses a reference as a call,
 * finds its definition and hands the work to the builder for models or terrains. LinesBehind walks
 * the definitions without building anything and serves the questions about joints and source
 * files.
 */
#include "engine/render/recipes/RecipeBook.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/render/Mesh.h"
#include "engine/render/recipes/Arguments.h"
#include "engine/render/recipes/ModelBuilder.h"
#include "engine/render/recipes/Noise.h"
#include "engine/render/recipes/TerrainBuilder.h"

namespace Engine {
namespace {

void Define(RecipeBook::Definitions& definitions, const Statement& statement) {
    if (statement.Operands.size() != 1) throw RecipeError("Expected one name, then name=value pairs");
    const auto [entry, isNew] = definitions.try_emplace(statement.Operands.front(), statement);
    // try_emplace leaves the first definition in place, so `entry` still tells where the name was
    // taken.
    if (!isNew) throw RecipeError("The name is already used at " + entry->second.Origin);
}

Statement ParseReference(std::string_view reference) {
    return ParseStatement(reference, "the reference");
}

std::shared_ptr<const Mesh> BuildBlendTarget(const RecipeBook& book, Statement call, int variant, const Mesh& start) {
    std::erase_if(call.Options, [](const Statement::Option& option) { return option.Name == "blend"; });
    // Replaces any `blend` of the call with 1. The variant is the same as for the start, so both
    // builds begin from the same dice and differ only through what `blend` changes.
    call.Options.push_back({"blend", "1"});
    const auto target = ModelBuilder::Build(book, call, variant).Pieces.front().Mesh;
    if (target->Vertices().size() != start.Vertices().size()) {
        throw RecipeError("'blend' may move the shapes but not change their number of corners");
    }
    return target;
}

}  // namespace

void RecipeBook::Add(std::string_view text, std::string_view fileName) {
    for (const Statement& statement : ParseRecipes(text, fileName)) {
        statement.Attribute([&] {
            const std::string& verb = statement.Verb;
            if (verb == "palette") return AddPalette(statement);
            if (verb == "material") return Define(_materials, statement);
            if (verb == "icon") return Define(_icons, statement);
            if (verb != "model" && verb != "terrain") {
                throw RecipeError("Expected model, terrain, icon, material or palette");
            }
            // Models and terrains share one table, so their names may not clash. Define has to run
            // before the check below, since it makes sure that there is an operand to look at.
            Define(_models, statement);
            if (!std::isupper(static_cast<unsigned char>(statement.Operands.front().front()))) {
                throw RecipeError("A model's name starts with a capital letter");
            }
            if (verb == "model") ModelBuilder::CheckParameterNames(statement);
        });
    }
}

Model RecipeBook::Build(std::string_view reference, int variant) const {
    const Statement call = ParseReference(reference);
    const Statement& definition = Definition(call.Verb);
    if (definition.Verb == "terrain") return TerrainBuilder::Build(definition, call, _palette);

    Model model = ModelBuilder::Build(*this, call, variant);
    if (definition.FindOption("blend")) {
        const Mesh& start = *model.Pieces.front().Mesh;
        model.BlendTarget = definition.Attribute([&] { return BuildBlendTarget(*this, call, variant, start); });
    }
    return model;
}

int RecipeBook::VariantCount(std::string_view reference) const {
    const Statement call = ParseReference(reference);
    const Statement& definition = Definition(call.Verb);
    // A reference that names its variant has just that one to offer.
    return call.FindOption("variant") ? 1 : ModelBuilder::VariantCount(definition, _palette);
}

Material RecipeBook::BuildMaterial(std::string_view name) const {
    const auto found = _materials.find(name);
    if (found == _materials.end()) throw RecipeError(fmt::format("Unknown material '{}'", name));
    return found->second.Attribute([&] {
        Dice dice(0);
        Arguments arguments(found->second, _palette, dice);
        Shading shading;
        shading.Tint = arguments.Color("color", shading.Tint).WithAlpha(arguments.Number("alpha", 1));
        shading.Emission = arguments.Color("emission", shading.Emission);
        shading.Frost = arguments.Number("frost", 0);
        shading.Glow = arguments.Number("glow", 0);
        shading.IsWater = arguments.Flag("ripples");
        // Water casts no shadow unless `shadow` says so, which is why the ripples are read first.
        shading.CastsShadow = arguments.Flag("shadow", !shading.IsWater);
        arguments.RejectUnused();
        return Material{std::string(name), shading};
    });
}

const Statement& RecipeBook::Definition(std::string_view name) const {
    const auto found = _models.find(name);
    if (found == _models.end()) throw RecipeError(fmt::format("Unknown model or shape '{}'", name));
    return found->second;
}

// Reads the lines without running them, so a joint under an `if` that never holds counts too.
bool RecipeBook::HasJoints(std::string_view reference) const {
    const auto isJoint = [](const Statement* line) { return line->Verb == "joint" || line->Verb == "socket"; };
    return std::ranges::any_of(LinesBehind(Definition(ParseReference(reference).Verb)), isJoint);
}

std::set<std::string> RecipeBook::FilesBehind(const Statement& statement) const {
    // Expressions in lines may use palette names, so a palette's file stands behind every
    // statement.
    std::set<std::string> files = _paletteFiles;
    for (const Statement* line : LinesBehind(statement)) files.insert(line->File());
    return files;
}

std::vector<const Statement*> RecipeBook::LinesBehind(const Statement& statement) const {
    std::vector lines{&statement};
    std::set<const Statement*> called;
    // The list grows while it is walked, hence the index in place of an iterator. A definition is
    // followed only the first time a line calls it, so models that call each other do not loop
    // here.
    for (size_t i = 0; i < lines.size(); ++i) {
        const Statement& line = *lines[i];
        for (const Statement& child : line.Children) lines.push_back(&child);
        const auto model = _models.find(line.Verb);
        if (model != _models.end() && called.insert(&model->second).second) lines.push_back(&model->second);
    }
    return lines;
}

void RecipeBook::AddPalette(const Statement& palette) {
    _paletteFiles.insert(palette.File());
    Dice dice(0);
    for (const Statement& entry : palette.Children) {
        entry.Attribute([&] {
            if (entry.Operands.size() != 1 || !entry.Options.empty()) throw RecipeError("Expected a name and a value");
            if (_palette.Find(entry.Verb)) throw RecipeError("The palette already has this name");
            // Entries are evaluated in order, so one can use those before it but not those after.
            _palette.Set(entry.Verb, Evaluate(entry.Operands.front(), _palette, dice));
        });
    }
}

}  // namespace Engine
