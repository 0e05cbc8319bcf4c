// The database of what can be found in each world is read off its templates: the kinds that its hurdles emit, its ice
// and what its dig holes give. Nobody writes it by hand.
#include <algorithm>
#include <filesystem>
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

constexpr std::string_view LocalitiesFolder = "content/templates/Worlds-Stripped/Localities";
constexpr std::string_view TemplatesFolder = "content/templates";
constexpr std::string_view HurdlePlaces = "Hurdles/Places/";

/// The kinds in the order in which they are first met.
struct Finds {
    std::vector<CollectableType> Types;

    void Add(CollectableType type) {
        if (type != CollectableType::None && std::ranges::find(Types, type) == Types.end()) Types.push_back(type);
    }
};

/// "0.7:wood:1,0.4:wood:1,0:wood:2" gives wood.
void AddEmitted(const std::string& levels, Finds& finds) {
    for (const std::string& level : Base::Split(levels, ',')) {
        const auto parts = Base::Split(level, ':');
        if (parts.size() < 2) continue;
        if (const auto type = Base::TryParseEnum<CollectableType>(parts[1])) finds.Add(*type);
    }
}

class Gatherer {
public:
    Gatherer(const Project& project, const Base::Json& config) : _project(project), _config(config) {}

    void Visit(const Base::Json& node, Finds& finds) {
        if (node.is_array()) {
            for (const Base::Json& item : node) Visit(item, finds);
            return;
        }
        if (!node.is_object()) return;
        if (const auto name = node.find("template"); name != node.end() && name->is_string()) {
            VisitTemplate(name->get<std::string>(), finds);
        }
        if (const auto hole = node.find("HoleBehaviour"); hole != node.end() && hole->is_object()) {
            AddHole(hole->value("type", ""), finds);
        }
        for (const auto& [key, value] : node.items()) Visit(value, finds);
    }

private:
    void VisitTemplate(const std::string& name, Finds& finds) {
        if (name.starts_with(HurdlePlaces)) AddHurdle(Base::ToLowerAscii(name.substr(HurdlePlaces.size())), finds);
        if (name == "Fields/Ice") finds.Add(CollectableType::Aufeis);
        if (!_visiting.insert(name).second) return;
        const std::string file = std::string(TemplatesFolder) + "/" + name + ".json";
        if (std::filesystem::exists(_project.Root / file)) Visit(_project.ReadJson(file), finds);
        _visiting.erase(name);
    }

    void AddHurdle(const std::string& type, Finds& finds) const {
        for (const Base::Json& hurdle : Section("hurdles", "values")) {
            if (hurdle.value("type", "") == type) AddEmitted(hurdle.value("emitLevels", ""), finds);
        }
    }

    void AddHole(const std::string& type, Finds& finds) const {
        for (const Base::Json& hole : Section("holes", "values")) {
            if (hole.value("type", "") != type) continue;
            const auto reward = Base::Split(hole.value("rewardCollectable", ""), ':');
            if (const auto kind = Base::TryParseEnum<CollectableType>(reward[0])) finds.Add(*kind);
        }
    }

    Base::Json Section(std::string_view section, std::string_view list) const {
        const auto found = _config.find(section);
        if (found == _config.end() || !found->contains(list)) return Base::Json::array();
        return (*found)[list];
    }

    const Project& _project;
    const Base::Json& _config;
    std::set<std::string> _visiting;
};

CookedFiles CookDatabase(const Project& project) {
    Problems problems;
    const Configuration config{project, problems};
    std::vector<Shared<WorldCollectables>> worlds;
    for (const std::string& file : project.Files(LocalitiesFolder, ".json")) {
        Finds finds;
        Gatherer{project, config.Document()}.Visit(project.ReadJson(file), finds);
        const std::string name = Base::AsKebabCase(std::filesystem::path(file).stem().string());
        const auto version = Share(WorldVersion{"default", List<CollectableType>(finds.Types)});
        worlds.push_back(Share(WorldCollectables{name, List<WorldVersion>({version})}));
    }
    const WorldCollectablesDataWrapper database{List<WorldCollectables>(std::move(worlds))};
    return {{"worlds/worlds-collectables-database.json", Base::ToJson(database)}};
}

std::vector<CookJob> Plan(const Project& project) {
    return {{.Name = std::string(LocalitiesFolder),
             .Inputs = {std::string(TemplatesFolder), std::string(Configuration::Folder),
                        "src/model/collectables/WorldCollectables.h"},
             .Run = [&project] { return CookDatabase(project); }}};
}

const Registered<CookStep> step{{.Name = "collectables-database", .Plan = Plan}};

}  // namespace
}  // namespace Tools
