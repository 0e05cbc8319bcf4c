// The database of what can be found in each world is read off its templates: the kinds that its hurdles emit, its ice
// and what its dig holes give. Nobody writes it by hand. An expedition's world is listed once for each variation that
// its levels play, with only the scenery that the variation shows.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "base/Text.h"
#include "content/config/Configuration.h"
#include "content/cook/CookStep.h"
#include "model/collectables/WorldCollectables.h"
#include "model/params/ParamsWrapper.h"

namespace Tools {
namespace {

using namespace Borea;

constexpr std::string_view WorldsFolder = "content/templates/Worlds-Stripped";
constexpr std::string_view LocalitiesFolder = "content/templates/Worlds-Stripped/Localities";
// Stands for a world's plain look, and is the one version that a locality gets.
constexpr std::string_view DefaultVersion = "default";
constexpr std::string_view TemplatesFolder = "content/templates";
// The rest of such a template's name, in lower case, is the type to look up in hurdles.values.
constexpr std::string_view HurdlePlaces = "Hurdles/Places/";

/// The kinds in the order in which they are first met.
struct Finds {
    // A vector rather than a set, because the order of first meeting is what goes into the
    // database.
    std::vector<CollectableType> Types;

    void Add(CollectableType type) {
        if (type != CollectableType::None && std::ranges::find(Types, type) == Types.end()) Types.push_back(type);
    }
};

/// "0.7:wood:1,0.4:wood:1,0:wood:2" gives wood.
void AddEmitted(const std::string& levels, Finds& finds) {
    for (const std::string& level : Base::Split(levels, ',')) {
        const auto parts = Base::Split(level, ':');
        // Skips pieces without a kind, such as what is left of a missing emitLevels.
        if (parts.size() < 2) continue;
        if (const auto type = Base::TryParseEnum<CollectableType>(parts[1])) finds.Add(*type);
    }
}

class Gatherer {
public:
    // Keeps references, so the project and the configuration must live as long as this object. The
    // callers create it and visit within one expression.
    Gatherer(const Project& project, const Base::Json& config) : _project(project), _config(config) {}

    void Visit(const Base::Json& node, Finds& finds) { Visit(node, finds, nullptr, ""); }

    /// Leaves out the nodes of the world whose paths from its root are hidden.
    void Visit(const Base::Json& node, Finds& finds, const std::set<std::string>& hidden) {
        Visit(node, finds, &hidden, "");
    }

private:
    // Walks the JSON depth first. The path grows only through named entries of "children"; array
    // items and other keys pass it on unchanged. A null hidden set leaves nothing out.
    void Visit(const Base::Json& node, Finds& finds, const std::set<std::string>* hidden, const std::string& path) {
        if (node.is_array()) {
            for (const Base::Json& item : node) Visit(item, finds, hidden, path);
            return;
        }
        if (!node.is_object()) return;
        if (const auto name = node.find("template"); name != node.end() && name->is_string()) {
            VisitTemplate(name->get<std::string>(), finds);
        }
        if (const auto hole = node.find("HoleBehaviour"); hole != node.end() && hole->is_object()) {
            AddHole(hole->value("type", ""), finds);
        }
        for (const auto& [key, value] : node.items()) {
            if (key == "children" && value.is_array()) {
                for (const Base::Json& child : value) VisitChild(child, finds, hidden, path);
            } else {
                // Every other value is searched too, so a template named inside a component's
                // fields counts like one placed as a child.
                Visit(value, finds, hidden, path);
            }
        }
    }

    void VisitChild(const Base::Json& child, Finds& finds, const std::set<std::string>* hidden,
                    const std::string& path) {
        const std::string name = child.is_object() ? child.value("name", "") : "";
        // The root's own name is not part of the path, and an unnamed child adds nothing: "Rock"
        // below an unnamed child of "Cave" is "Cave/Rock".
        const std::string childPath = name.empty() ? path : path.empty() ? name : path + "/" + name;
        // Leaves out the whole subtree, with every template placed in it.
        if (hidden && !name.empty() && hidden->contains(childPath)) return;
        Visit(child, finds, hidden, childPath);
    }

    void VisitTemplate(const std::string& name, Finds& finds) {
        if (name.starts_with(HurdlePlaces)) AddHurdle(Base::ToLowerAscii(name.substr(HurdlePlaces.size())), finds);
        if (name == "Fields/Ice") finds.Add(CollectableType::Aufeis);
        // Stops templates that contain themselves, directly or through others, from recursing
        // without end. The name is taken out again afterwards, so the same template can be walked
        // anew elsewhere; Finds drops the repeated kinds.
        if (!_visiting.insert(name).second) return;
        const std::string file = std::string(TemplatesFolder) + "/" + name + ".json";
        // A name without a file is passed over. The nested template is visited without the hidden
        // set, since hidden paths are counted from the world's root and not from the template's.
        if (std::filesystem::exists(_project.Root / file)) Visit(_project.ReadJson(file), finds);
        _visiting.erase(name);
    }

    void AddHurdle(const std::string& type, Finds& finds) const {
        // All rows of the type contribute, not just the first.
        for (const Base::Json& hurdle : Section("hurdles", "values")) {
            if (hurdle.value("type", "") == type) AddEmitted(hurdle.value("emitLevels", ""), finds);
        }
    }

    void AddHole(const std::string& type, Finds& finds) const {
        for (const Base::Json& hole : Section("holes", "values")) {
            if (hole.value("type", "") != type) continue;
            // Only the part before the first colon, the kind, is used; the amount plays no role,
            // and an unknown kind adds nothing.
            const auto reward = Base::Split(hole.value("rewardCollectable", ""), ':');
            if (const auto kind = Base::TryParseEnum<CollectableType>(reward[0])) finds.Add(*kind);
        }
    }

    // Gives an empty array when the section or its list is missing, so that callers can loop
    // without a test.
    Base::Json Section(std::string_view section, std::string_view list) const {
        const auto found = _config.find(section);
        if (found == _config.end() || !found->contains(list)) return Base::Json::array();
        return (*found)[list];
    }

    const Project& _project;
    const Base::Json& _config;
    // The templates that are open on the current path of the walk, not all that have been met.
    std::set<std::string> _visiting;
};

/// The variations that the expedition levels of the configuration play in that world, in order of first use.
std::vector<std::string> PlayedVariations(const Base::Json& config, const std::string& world) {
    std::vector<std::string> variations;
    const auto expeditions = config.find("expeditions");
    if (expeditions == config.end() || !expeditions->contains("levels")) return variations;
    for (const Base::Json& level : (*expeditions)["levels"]) {
        const auto parts = Base::Split(level.value("version", ""), ':');
        // In the world "mines-1", the version "mines-1:night" gives "night", while "mines-1::" has
        // an empty second part and adds no variation.
        if (parts.size() < 2 || parts[0] != world || parts[1].empty()) continue;
        if (std::ranges::find(variations, parts[1]) == variations.end()) variations.push_back(parts[1]);
    }
    return variations;
}

/// Whether a level of the configuration plays in that world, in a variation or in its plain look ("mines-1::").
bool IsPlayed(const Base::Json& config, const std::string& world) {
    const auto expeditions = config.find("expeditions");
    if (expeditions == config.end() || !expeditions->contains("levels")) return false;
    return std::ranges::any_of((*expeditions)["levels"], [&](const Base::Json& level) {
        const auto parts = Base::Split(level.value("version", ""), ':');
        return !parts.empty() && parts[0] == world;
    });
}

/// The world's plain look and every variation of it: a variation shows its own objects, and a variation that the world
/// does not name shows none, as in the game.
List<WorldVersion> ExpeditionVersions(const Project& project, const Base::Json& config, const Base::Json& root,
                                      const std::string& world) {
    // Shown holds the objects of each variation, and all holds their union. An object that no
    // variation lists is in neither, so it is not hidden in any version.
    std::map<std::string, std::set<std::string>> shown;
    std::set<std::string> all;
    const auto behaviour = root.find("VersionsBehaviour");
    if (behaviour != root.end() && behaviour->is_object() && behaviour->contains("variations")) {
        for (const auto& [id, variation] : (*behaviour)["variations"].items()) {
            for (const Base::Json& object : variation.value("objects", Base::Json::array())) {
                if (!object.is_string()) continue;
                shown[id].insert(object.get<std::string>());
                all.insert(object.get<std::string>());
            }
        }
    }
    // The plain look comes first, and the search below keeps a variation that is itself called
    // "default" from being listed twice.
    std::vector<std::string> versions{std::string(DefaultVersion)};
    for (const std::string& variation : PlayedVariations(config, world)) {
        if (std::ranges::find(versions, variation) == versions.end()) versions.push_back(variation);
    }
    std::vector<Shared<WorldVersion>> result;
    for (const std::string& version : versions) {
        std::set<std::string> hidden;
        for (const std::string& path : all) {
            // If "night" shows A and B, and "day" shows B and C, then night hides C and day hides
            // A. A version without objects gets an empty set from the brackets and hides all
            // three, which is what the plain look does unless the world lists objects for
            // "default".
            if (!shown[version].contains(path)) hidden.insert(path);
        }
        Finds finds;
        Gatherer{project, config}.Visit(root, finds, hidden);
        result.push_back(Share(WorldVersion{version, List<CollectableType>(finds.Types)}));
    }
    return List<WorldVersion>(std::move(result));
}

CookedFiles CookDatabase(const Project& project) {
    Problems problems;
    const Configuration config{project, problems};
    std::vector<Shared<WorldCollectables>> worlds;
    for (const std::string& file : project.Files(LocalitiesFolder, ".json")) {
        Finds finds;
        // Nothing is hidden in a locality: its whole template counts towards its single version.
        Gatherer{project, config.Document()}.Visit(project.ReadJson(file), finds);
        const std::string name = Base::AsKebabCase(std::filesystem::path(file).stem().string());
        const auto version = Share(WorldVersion{std::string(DefaultVersion), List<CollectableType>(finds.Types)});
        worlds.push_back(Share(WorldCollectables{name, List<WorldVersion>({version})}));
    }
    // An expedition's world lies in its locality's folder, named after the version id of its levels.
    for (const std::string& file : project.Files(WorldsFolder, ".json")) {
        const std::filesystem::path path(file);
        const std::string folder = path.parent_path().filename().string();
        // Lets through only files exactly one folder below the worlds' folder, such as
        // "Worlds-Stripped/Mines/mines-1.json". Files lying directly in it or deeper down are
        // skipped, as are the localities, which the first loop has handled.
        if (path.parent_path().parent_path().filename() != "Worlds-Stripped" || folder == "Localities" ||
            folder == "Home") {
            continue;
        }
        const Base::Json root = project.ReadJson(file);
        // Kept as it is written, unlike a locality's name, because it is compared with the first
        // part of the levels' version.
        const std::string name = path.stem().string();
        // A template that has no variations and that no level plays gets no entry.
        if (!root.contains("VersionsBehaviour") && !IsPlayed(config.Document(), name)) continue;
        worlds.push_back(Share(WorldCollectables{name, ExpeditionVersions(project, config.Document(), root, name)}));
    }
    const WorldCollectablesDataWrapper database{List<WorldCollectables>(std::move(worlds))};
    return {{"worlds/worlds-collectables-database.json", Base::ToJson(database)}};
}

std::vector<CookJob> Plan(const Project& project) {
    // One job covers the whole database, because templates nest and a change in one can alter the
    // finds of many worlds. The sources that shape the result are inputs as well.
    return {{.Name = std::string(LocalitiesFolder),
             .Inputs = {std::string(TemplatesFolder), std::string(Configuration::Folder),
                        "src/model/collectables/WorldCollectables.h",
                        "tools/content/collections/CookWorldCollectables.cpp"},
             .Run = [&project] { return CookDatabase(project); }}};
}

const Registered<CookStep> step{{.Name = "collectables-database", .Plan = Plan}};

}  // namespace
}  // namespace Tools
