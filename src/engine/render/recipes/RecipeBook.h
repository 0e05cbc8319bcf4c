#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/recipes/Expression.h"
#include "engine/render/recipes/Statement.h"

namespace Engine {

/// The palette, materials, models, terrains and icons of a set of recipe files. Faults are `ContentError`s.
class RecipeBook {
public:
    using Definitions = std::map<std::string, Statement, std::less<>>;

    /// Files may come in any order: what they define is looked up only when a model is built.
    void Add(std::string_view text, std::string_view fileName);

    /// Builds what a reference such as "Cabin" or "Fence length=6" names. The variant counts unless it names one.
    Model Build(std::string_view reference, int variant = 0) const;
    /// How many different models the reference stands for. Throws when it names none.
    int VariantCount(std::string_view reference) const;
    /// Whether the model may have joints or sockets, told without building it.
    bool HasJoints(std::string_view reference) const;
    Material BuildMaterial(std::string_view name) const;

    /// The model or terrain of that name.
    const Statement& Definition(std::string_view name) const;
    /// The files that what a statement builds depends on: its own, those of the models it calls, and the palette's.
    std::set<std::string> FilesBehind(const Statement& statement) const;

    const Definitions& Models() const { return _models; }
    const Definitions& Materials() const { return _materials; }
    const Definitions& Icons() const { return _icons; }
    const RecipeScope& Palette() const { return _palette; }

private:
    /// The statement, the lines under it and those of every model that they call.
    std::vector<const Statement*> LinesBehind(const Statement& statement) const;
    void AddPalette(const Statement& palette);

    RecipeScope _palette;
    std::set<std::string> _paletteFiles;
    Definitions _models;
    Definitions _materials;
    Definitions _icons;
};

}  // namespace Engine
