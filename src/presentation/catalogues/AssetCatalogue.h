#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/templates/Template.h"
#include "framework/Framework.h"

namespace Borea {

/// The folders in which the catalogues look, as docs/presentation.md lists them.
namespace SpriteFolders {
inline constexpr std::string_view Items = "items/", Shop = "shop/", Tools = "tools/", Buildings = "buildings/",
                                  Portraits = "portraits/", Sicknesses = "sicknesses/", Enemies = "enemies/",
                                  Localities = "localities/", Transports = "transports/", Hurdles = "hurdles/",
                                  Blockers = "blockers/", Sinks = "sinks/";
}

namespace TemplateFolders {
inline constexpr std::string_view Items = "Items/", Drops = "Drops/", OfferItems = "OfferItems/", Sources = "Sources/",
                                  Settlers = "Settlers/", Enemies = "Enemies/", Offers = "Offers/",
                                  Cutscenes = "Cutscenes/";
}

inline std::string AssetName(std::string_view folder, std::string_view name) {
    return std::string(folder).append(name);
}

template <NamedEnum T>
std::string AssetName(std::string_view folder, T type) {
    return AssetName(folder, NameOf(type));
}

/// Knows which sprites and templates there are. "Name-3" is number 3 of the family "Name", and "Name" its number 0.
class AssetCatalogue {
public:
    /// Over the application's assets.
    AssetCatalogue();

    static const AssetCatalogue& Current();

    /// The level's own sprite, or else the highest. Empty when the family has none.
    std::string SpriteOfLevel(std::string_view family, int level) const;

    /// None when there is no such template.
    Template FindTemplate(std::string_view path) const;
    /// In order of number.
    std::vector<Template> TemplateFamily(std::string_view family) const;
    /// The paths of the templates in a folder, sorted.
    std::vector<std::string> TemplatesIn(std::string_view folder) const;

private:
    using Family = std::map<int, std::string>;
    using Families = std::map<std::string, Family, std::less<>>;

    static Families GroupByFamily(const std::vector<std::string>& names);

    /// Sorted.
    std::vector<std::string> _templatePaths;
    Families _templates;
    Families _sprites;
};

}  // namespace Borea
