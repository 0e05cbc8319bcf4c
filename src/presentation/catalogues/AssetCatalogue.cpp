/*
 * Lists the asset folders once, at construction, and answers later queries from memory. Names are
 * sorted and then grouped into families by their trailing number. Lookups go to the family maps or
 * to the sorted template paths, and a template is loaded when it is asked for.
 */
#include "presentation/catalogues/AssetCatalogue.h"

#include <algorithm>

#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"

namespace Borea {
namespace {

/// The assets of one kind by the names they are loaded with, sorted.
std::vector<std::string> NamesIn(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    for (std::string_view path : App().Assets().List(folder)) {
        if (!path.ends_with(extension)) continue;
        // The extra 1 is the slash: "templates/Enemies/Wolf-2.json" becomes "Enemies/Wolf-2".
        path.remove_prefix(folder.size() + 1);
        path.remove_suffix(extension.size());
        names.emplace_back(path);
    }
    // FindTemplate searches these names by halves, which needs them sorted.
    std::ranges::sort(names);
    return names;
}

}  // namespace

AssetCatalogue::AssetCatalogue()
    : _templatePaths(NamesIn("templates", ".json")),
      _templates(GroupByFamily(_templatePaths)),
      _sprites(GroupByFamily(NamesIn("sprites", ".png"))) {}

const AssetCatalogue& AssetCatalogue::Current() {
    return App().Instance<AssetCatalogue>();
}

AssetCatalogue::Families AssetCatalogue::GroupByFamily(const std::vector<std::string>& names) {
    Families families;
    for (const std::string& name : names) {
        const size_t dash = name.rfind('-');
        const auto number = dash == std::string::npos ? std::nullopt : TryParseInt(name.substr(dash + 1));
        // "Enemies/Wolf-2" goes to family "Enemies/Wolf" as 2. "Big-Tree" has no number after its
        // dash, so the whole name is a family with number 0. When two names claim one number, the
        // first in sorted order stays: "Wolf" before "Wolf-0".
        families[number ? name.substr(0, dash) : name].emplace(number.value_or(0), name);
    }
    return families;
}

std::string AssetCatalogue::SpriteOfLevel(std::string_view family, int level) const {
    const auto found = _sprites.find(family);
    if (found == _sprites.end()) return {};
    const Family& levels = found->second;
    const auto own = levels.find(level);
    // With levels 1 to 3, level 5 gives 3, and so does level 0. A family is created together with
    // its first member, so there is a last one to take.
    return own != levels.end() ? own->second : levels.rbegin()->second;
}

Template AssetCatalogue::FindTemplate(std::string_view path) const {
    return std::ranges::binary_search(_templatePaths, path) ? Template::Load(path) : Template{};
}

std::vector<Template> AssetCatalogue::TemplateFamily(std::string_view family) const {
    const auto found = _templates.find(family);
    if (found == _templates.end()) return {};
    return Map(found->second, [](const auto& member) { return Template::Load(member.second); });
}

std::vector<std::string> AssetCatalogue::TemplatesIn(std::string_view folder) const {
    // A plain prefix test, so the folder needs its closing slash to keep out longer names, and
    // deeper folders are included.
    return Filter(_templatePaths, [folder](const std::string& path) { return path.starts_with(folder); });
}

}  // namespace Borea
