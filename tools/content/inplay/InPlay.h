#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "content/check/Rule.h"
#include "content/templates/Templates.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "model/params/ParamsWrapper.h"

namespace Borea {
class InGameAudioConfig;
}

namespace Tools {

/// What the in-play rule's checks share: the templates that the game loads and the registries that it fills as it
/// starts, the components that it knows and the names that its code notes (`Engine::CodeNames`). This tool links
/// the game whole, so every use in the game's code has noted its name.
class InPlay {
public:
    explicit InPlay(Check& check);

    Tools::Check& Check() const { return _check; }
    const Engine::ComponentRegistry& Registry() const { return _registry; }
    const Borea::ParamsWrapper& Params() const { return *_params; }
    /// Every template, by its path under content/templates without ".json": "Hud/Home".
    const std::set<std::string>& All() const { return _all; }
    const std::set<std::string>& Loaded() const { return _loaded; }
    /// What only this tool draws: the showcases, the comic's pages and what they nest or name.
    std::set<std::string> Drawn() const;
    const std::vector<const Templates::Instance*>& Shipped() const { return _shipped; }
    /// The audio table of the shipped service, if one has it.
    const Borea::InGameAudioConfig* AudioConfig() const;

    /// Each component of the class in the templates that the game loads.
    template <class T>
    void ForEachShipped(auto visit) const {
        for (const Templates::Instance* instance : _shipped) {
            for (const auto& component : instance->Top->template GetComponentsInChildren<T>(Engine::Inactive::Include))
                visit(instance->File, *component);
        }
    }

    /// A problem, unless the name is among those kept for a reason.
    void Unmet(std::string_view name, std::string_view what) const;
    /// A problem when the name is among those kept for a reason: it is met in play after all.
    void Met(std::string_view name) const;
    static bool IsExcepted(std::string_view name);

    static constexpr std::string_view Folder = "tools/content/inplay";
    static constexpr std::string_view TemplatesFolder = "content/templates/";

private:
    std::set<std::string> LoadedTemplates() const;
    std::map<std::string, std::vector<std::string>, std::less<>> CatalogueNamesakes() const;
    std::set<std::string> WithWhatTheyName(std::vector<std::string> names) const;

    Tools::Check& _check;
    const Templates& _templates;
    Engine::ComponentRegistry _registry;
    Base::Shared<Borea::ParamsWrapper> _params;
    std::set<std::string> _all;
    /// The catalogue's templates by the name of what they show.
    std::map<std::string, std::vector<std::string>, std::less<>> _namesakes;
    std::set<std::string> _loaded;
    std::vector<const Templates::Instance*> _shipped;
};

/// Every text of a JSON value, at any depth.
void CollectStrings(const Base::Json& value, std::vector<std::string>& texts);

/// Whether the code noted the name under the kind.
bool IsNamedByCode(std::string_view kind, std::string_view name);

// The checks, each in a file of its own, in the order that the rule runs them.
void CheckTemplatesLoaded(const InPlay& inPlay);
void CheckComponents(const InPlay& inPlay);
void CheckBuildingSounds(const InPlay& inPlay);
void CheckWorldSounds(const InPlay& inPlay);
void CheckAdverts(const InPlay& inPlay);
void CheckQuestKinds(const InPlay& inPlay);
void CheckCustomParents(const InPlay& inPlay);

}  // namespace Tools
