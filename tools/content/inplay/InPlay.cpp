// Everything the game has is met in play: a component that nothing places, a sound that nothing sends, an advert row
// with no view to show it, a kind of quest that the line never asks for and a template that nothing loads are all work
// that no player sees.
#include "content/inplay/InPlay.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "app/GameComponents.h"
#include "base/Format.h"
#include "base/RecordJson.h"
#include "base/Sequences.h"
#include "content/config/Configuration.h"
#include "engine/scene/CodeNames.h"
#include "framework/overlays/IUiService.h"
#include "model/common/RecordChanges.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "presentation/audio/MultiChannelAudioService.h"
#include "presentation/catalogues/AssetCatalogue.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "world/loading/IWorldLoader.h"

namespace Tools {

using namespace Borea;

namespace {

struct InPlayException {
    std::string_view Name;
    std::string_view Reason;
};

// Each of these the game keeps although no player can meet it, for the reason given.
constexpr InPlayException InPlayExceptions[] = {
    {"PrototypeController", "a development aid that walks a test body with the keyboard; a phone has none"},
    {"ReplaceUtil", "a placement aid for laying out templates, with nothing to do while the game runs"},
    {"SingleAudioBehaviour",
     "the framework's own audio service; the game plays everything through its multi-channel one"},
    {"BuildingCommonBrokenBehaviour",
     "the plain repair, which only pops the mended model in; which building mends which way is left to content, and "
     "what breaks here, the first dormitory and the saloon, is mended with the full repair"},
    {"BubbleCostView",
     "a general widget for a row of costs, whose uses are left to the templates; no screen of the game shows costs in "
     "a bubble"},
    {"Find", "no event of the game completes a Find quest, so the line cannot hold one"},
    {"Items/CornSeeds",
     "the catalogue keeps a carried model for every kind, and the pickups hide the corn seeds once carried, but no "
     "world lays them out and no quest or trade gives them"},
};

/// "Hud/Home" for "content/templates/Hud/Home.json".
std::string TemplatePathOf(const std::string& file) {
    std::string path = file.substr(InPlay::TemplatesFolder.size());
    return path.substr(0, path.size() - std::string_view(".json").size());
}

/// A name as the configuration and the enums both write it: "dog_sled" and "DogSled" are "dogsled".
std::string NameKey(std::string_view name) {
    std::string key;
    for (const char c : name) {
        if (c != '_') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

/// The keys of the names in a text: "wood:10,stone:4" holds "wood", "10", "stone" and "4".
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        const auto inWord = [&](std::size_t i) {
            return std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_';
        };
        if (!inWord(at)) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        while (at < text.size() && inWord(at)) ++at;
        if (start > 0 || at < text.size()) words.push_back(NameKey(text.substr(start, at - start)));
    }
    return words;
}

/// "Villager" for "Villager-2", the second look of the family; a name without a number is its own family.
std::string FamilyOf(std::string name) {
    const auto dash = name.rfind('-');
    if (dash == std::string::npos || dash + 1 == name.size()) return name;
    const bool numbered = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(dash) + 1, name.end(),
                                      [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (numbered) name.erase(dash);
    return name;
}

}  // namespace

void CollectStrings(const Base::Json& value, std::vector<std::string>& texts) {
    if (value.is_string()) return texts.push_back(value.get<std::string>());
    if (value.is_object() || value.is_array()) {
        for (const auto& each : value) CollectStrings(each, texts);
    }
}

bool IsNamedByCode(std::string_view kind, std::string_view name) {
    return Any(Engine::CodeNames::Of(kind), [&](const std::string& each) { return each == name; });
}

InPlay::InPlay(Tools::Check& check)
    : _check(check),
      _templates(check.Load<Templates>()),
      _params(FromParsedJson<ParamsWrapper>(check.Load<Configuration>().Document())) {
    RegisterGameComponents(_registry);
    for (const std::string& file : check.Project().Files(TemplatesFolder, ".json")) _all.insert(TemplatePathOf(file));
    _namesakes = CatalogueNamesakes();
    _loaded = LoadedTemplates();
    for (const auto& instance : _templates.All()) {
        if (_loaded.contains(TemplatePathOf(instance.File))) _shipped.push_back(&instance);
    }
}

bool InPlay::IsExcepted(std::string_view name) {
    return Any(InPlayExceptions, [&](const InPlayException& exception) { return exception.Name == name; });
}

void InPlay::Unmet(std::string_view name, std::string_view what) const {
    if (!IsExcepted(name)) _check.Add(std::string(Folder), name, what);
}

void InPlay::Met(std::string_view name) const {
    if (IsExcepted(name)) _check.Add(std::string(Folder), name, "is met in play now: take it off the exceptions");
}

/// The templates that the game loads: its scenes, its screens, the worlds that it travels to and the catalogue's
/// folders, those that the code and the configuration name, and whatever these nest or name in their turn.
std::set<std::string> InPlay::LoadedTemplates() const {
    // A screen is the template "Overlays/<class name>", loaded when code opens that class.
    std::vector<std::string> named = Engine::CodeNames::Of(Engine::CodeNames::Templates);
    for (const std::string& screen : Engine::CodeNames::Of(OpenedScreens)) named.push_back("Overlays/" + screen);
    // A cutscene that code plays is found by its id among the catalogue's.
    for (const std::string& id : Engine::CodeNames::Of(CutscenesPlayedByCode)) named.push_back(id);
    CollectStrings(_check.Load<Configuration>().Document(), named);
    for (const LocalityType locality : EnumValues<LocalityType>()) {
        if (HasOwnContent(locality)) named.push_back("Worlds-Stripped/Localities/" + NameOf(locality));
    }
    for (const Shared<ExpeditionLevel>& level : OrBlank(_params->Expeditions).Levels) {
        try {
            named.push_back(Format("Worlds-Stripped/{0}/{1}", NameOf(level->Locality),
                                   ResourceIdOf(level->Locality, level->Version())));
        } catch (const std::exception&) {
            // The expeditions rule names a version that does not read.
        }
    }
    return WithWhatTheyName(std::move(named));
}

/// The catalogue's folders hold templates by the name of what they show: "Items/Wood" for the collectable wood,
/// "Settlers/Villager-2" for the second look of the villagers, "Cutscenes/intro" for a cutscene of that id. Each
/// is loaded when something that the game reads, the configuration, a loaded template or a text of the code, names
/// what it shows.
std::map<std::string, std::vector<std::string>, std::less<>> InPlay::CatalogueNamesakes() const {
    const std::string_view folders[] = {
        TemplateFolders::Items,    TemplateFolders::Drops,   TemplateFolders::OfferItems, TemplateFolders::Sources,
        TemplateFolders::Settlers, TemplateFolders::Enemies, TemplateFolders::Offers,     TemplateFolders::Cutscenes};
    std::map<std::string, std::vector<std::string>, std::less<>> namesakes;
    for (const std::string& path : _all) {
        const auto folder =
            std::ranges::find_if(folders, [&](std::string_view each) { return path.starts_with(each); });
        if (folder == std::end(folders)) continue;
        const std::string name = FamilyOf(path.substr(folder->size()));
        namesakes[NameKey(name)].push_back(path);
        if (*folder != TemplateFolders::Cutscenes) continue;
        // A cutscene is looked for by the ids that it plays, in every template of the folder.
        try {
            const Base::Json document = _check.Project().ReadJson(Format("{0}{1}.json", TemplatesFolder, path));
            for (const auto& [key, component] : document.items()) {
                if (!component.is_object() || !component.contains("ids")) continue;
                std::vector<std::string> ids;
                CollectStrings(component["ids"], ids);
                for (const std::string& id : ids) namesakes[NameKey(id)].push_back(path);
            }
        } catch (const std::exception&) {
            // The templates rule names a file that does not read.
        }
    }
    return namesakes;
}

std::set<std::string> InPlay::Drawn() const {
    std::vector<std::string> roots;
    for (const std::string& path : _all) {
        if (path.starts_with("Showcase/") || path.starts_with("Comic/")) roots.push_back(path);
    }
    return WithWhatTheyName(std::move(roots));
}

/// The templates among the names, and those that they nest or name in a field, at any depth.
std::set<std::string> InPlay::WithWhatTheyName(std::vector<std::string> names) const {
    std::set<std::string> found;
    while (!names.empty()) {
        const std::string path = std::move(names.back());
        names.pop_back();
        // "wood:10,stone:4" names the wood and the stone, and "dog_sled" the DogSled.
        std::vector<std::string> words = WordsOf(path);
        words.push_back(NameKey(path));
        for (const std::string& word : words) {
            const auto namesakes = _namesakes.find(word);
            if (namesakes == _namesakes.end()) continue;
            for (const std::string& each : namesakes->second) {
                if (!found.contains(each)) names.push_back(each);
            }
        }
        if (!_all.contains(path) || !found.insert(path).second) continue;
        try {
            CollectStrings(_check.Project().ReadJson(Format("{0}{1}.json", TemplatesFolder, path)), names);
        } catch (const std::exception&) {
            // The templates rule names a file that does not read.
        }
    }
    return found;
}

const InGameAudioConfig* InPlay::AudioConfig() const {
    const InGameAudioConfig* config = nullptr;
    ForEachShipped<MultiChannelAudioService>(
        [&](const std::string&, const MultiChannelAudioService& service) { config = &service.InGameAudioConfig(); });
    return config;
}

namespace {

void RunInPlay(Check& check) {
    const InPlay inPlay{check};
    CheckTemplatesLoaded(inPlay);
    CheckComponents(inPlay);
    CheckBuildingSounds(inPlay);
    CheckWorldSounds(inPlay);
    CheckAdverts(inPlay);
    CheckQuestKinds(inPlay);
    CheckCustomParents(inPlay);
}

const Registered<Rule> rule{{.Name = "in-play", .Run = RunInPlay}};

}  // namespace
}  // namespace Tools
