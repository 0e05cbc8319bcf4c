// Everything the game has is met in play: a component that nothing places, a sound that nothing sends, an advert row
// with no view to show it, a kind of quest that the line never asks for and a template that nothing loads are all work
// that no player sees.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <typeindex>

#include "app/GameComponents.h"
#include "base/Format.h"
#include "base/RecordJson.h"
#include "base/Sequences.h"
#include "buildings/ads/BuildingAdBehaviour.h"
#include "buildings/audio/CommonBuildingAudioBehaviour.h"
#include "buildings/audio/SmithyAudioBehaviour.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/train/TrainReceiveCollectablesBehaviour.h"
#include "commerce/collectables/BaseCollectableView.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "content/templates/Templates.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "model/common/RecordChanges.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "model/params/ParamsWrapper.h"
#include "presentation/audio/MultiChannelAudioService.h"
#include "presentation/catalogues/AssetCatalogue.h"
#include "scene/core/WorldBehaviour.h"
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

constexpr std::string_view TemplatesFolder = "content/templates/";

/// "Hud/Home" for "content/templates/Hud/Home.json".
std::string TemplatePathOf(const std::string& file) {
    std::string path = file.substr(TemplatesFolder.size());
    return path.substr(0, path.size() - std::string_view(".json").size());
}

/// The code without its comments, so that a comment names nothing that the code does.
std::string WithoutComments(const std::string& code) {
    std::string kept;
    kept.reserve(code.size());
    for (std::size_t at = 0; at < code.size();) {
        const char c = code[at];
        if (c == '"' || c == '\'') {
            const std::size_t start = at++;
            while (at < code.size() && code[at] != c && code[at] != '\n') at += code[at] == '\\' ? 2 : 1;
            kept.append(code, start, ++at - start);
        } else if (code.compare(at, 2, "//") == 0) {
            at = code.find('\n', at);
            if (at == std::string::npos) break;
        } else if (code.compare(at, 2, "/*") == 0) {
            const std::size_t end = code.find("*/", at + 2);
            at = end == std::string::npos ? code.size() : end + 2;
            kept += ' ';
        } else {
            kept += c;
            ++at;
        }
    }
    return kept;
}

/// The code with its literals emptied, so that a text names nothing that the code does.
std::string WithoutLiterals(const std::string& code) {
    std::string kept;
    kept.reserve(code.size());
    for (std::size_t at = 0; at < code.size(); ++at) {
        const char c = code[at];
        kept += c;
        if (c != '"' && c != '\'') continue;
        for (++at; at < code.size() && code[at] != c && code[at] != '\n';) at += code[at] == '\\' ? 2 : 1;
        if (at < code.size()) kept += code[at];
    }
    return kept;
}

/// The texts between double quotes in code, escapes left as they stand.
std::vector<std::string> StringLiterals(const std::string& code) {
    std::vector<std::string> literals;
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (code[at] == '\'') {
            at = code.find('\'', at + (code.compare(at, 2, "'\\") == 0 ? 3 : 2));
            if (at == std::string::npos) break;
            continue;
        }
        if (code[at] != '"') continue;
        const std::size_t start = ++at;
        while (at < code.size() && code[at] != '"' && code[at] != '\n') at += code[at] == '\\' ? 2 : 1;
        literals.push_back(code.substr(start, at - start));
    }
    return literals;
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

/// Every text of a JSON value, at any depth.
void CollectStrings(const Base::Json& value, std::vector<std::string>& texts) {
    if (value.is_string()) return texts.push_back(value.get<std::string>());
    if (value.is_object() || value.is_array()) {
        for (const auto& each : value) CollectStrings(each, texts);
    }
}

bool IsExcepted(std::string_view name) {
    return Any(InPlayExceptions, [&](const InPlayException& exception) { return exception.Name == name; });
}

class InPlayCheck {
public:
    explicit InPlayCheck(Check& check) : _check(check), _templates(check.Load<Templates>()) {
        RegisterGameComponents(_registry);
        for (const std::string& file : check.Project().Files("src"))
            _code += WithoutComments(check.Project().Read(file));
        _statements = WithoutLiterals(_code);
        for (const std::string& file : check.Project().Files(TemplatesFolder, ".json"))
            _all.insert(TemplatePathOf(file));
        _namesakes = CatalogueNamesakes();
        _loaded = LoadedTemplates();
        for (const auto& instance : _templates.All()) {
            if (_loaded.contains(TemplatePathOf(instance.File))) _shipped.push_back(&instance);
        }
    }

    void Run() {
        CheckTemplatesLoaded();
        CheckComponents();
        CheckBuildingSounds();
        CheckWorldSounds();
        CheckAdverts();
        CheckQuestKinds();
        CheckCustomParents();
    }

private:
    void Unmet(std::string_view name, std::string_view what) {
        if (!IsExcepted(name)) _check.Add("tools/content/inplay", name, what);
    }

    void Met(std::string_view name) {
        if (IsExcepted(name))
            _check.Add("tools/content/inplay", name, "is met in play now: take it off the exceptions");
    }

    /// The templates that the game loads: its scenes, its screens, the worlds that it travels to and the catalogue's
    /// folders, those that the code and the configuration name, and whatever these nest or name in their turn.
    std::set<std::string> LoadedTemplates() const {
        std::vector<std::string> named;
        // A screen is the template "Overlays/<class name>", loaded when code opens that class.
        for (const std::string& screen : OpenedScreens()) named.push_back("Overlays/" + screen);
        for (const std::string& literal : StringLiterals(_code)) {
            named.push_back(literal);
            // A scene is loaded by its bare name, "Core" for "Scenes/Core".
            named.push_back("Scenes/" + literal);
        }
        CollectStrings(_check.Load<Configuration>().Document(), named);

        const auto params = FromParsedJson<ParamsWrapper>(_check.Load<Configuration>().Document());
        for (const LocalityType locality : EnumValues<LocalityType>()) {
            if (HasOwnContent(locality)) named.push_back("Worlds-Stripped/Localities/" + NameOf(locality));
        }
        for (const Shared<ExpeditionLevel>& level : OrBlank(params->Expeditions).Levels) {
            try {
                named.push_back(Format("Worlds-Stripped/{0}/{1}", NameOf(level->Locality),
                                       ResourceIdOf(level->Locality, level->Version())));
            } catch (const std::exception&) {
                // The expeditions rule names a version that does not read.
            }
        }
        return WithWhatTheyName(std::move(named));
    }

    /// The classes that code opens as screens: `OpenOverlayAsync<ShopOverlay>` opens "Overlays/ShopOverlay".
    std::set<std::string> OpenedScreens() const {
        std::set<std::string> opened;
        const std::string opener = "OpenOverlayAsync";
        for (auto at = _statements.find(opener); at != std::string::npos; at = _statements.find(opener, at + 1)) {
            const std::size_t from = _statements.find_first_not_of(" \t\n", at + opener.size());
            if (from == std::string::npos || _statements[from] != '<') continue;
            const std::size_t end = _statements.find_first_of(">,(", from);
            if (end == std::string::npos) continue;
            std::string name = _statements.substr(from + 1, end - from - 1);
            std::erase_if(name, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
            if (const auto scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
            opened.insert(std::move(name));
        }
        return opened;
    }

    /// The catalogue's folders hold templates by the name of what they show: "Items/Wood" for the collectable wood,
    /// "Settlers/Villager-2" for the second look of the villagers, "Cutscenes/intro" for a cutscene of that id. Each
    /// is loaded when something that the game reads, the configuration, a loaded template or a text of the code, names
    /// what it shows.
    std::map<std::string, std::vector<std::string>, std::less<>> CatalogueNamesakes() const {
        const std::string_view folders[] = {TemplateFolders::Items,      TemplateFolders::Drops,
                                            TemplateFolders::OfferItems, TemplateFolders::Sources,
                                            TemplateFolders::Settlers,   TemplateFolders::Enemies,
                                            TemplateFolders::Offers,     TemplateFolders::Cutscenes};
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

    /// What only this tool draws: the showcases, the comic's pages and what they nest or name.
    std::set<std::string> DrawnTemplates() const {
        std::vector<std::string> roots;
        for (const std::string& path : _all) {
            if (path.starts_with("Showcase/") || path.starts_with("Comic/")) roots.push_back(path);
        }
        return WithWhatTheyName(std::move(roots));
    }

    /// The templates among the names, and those that they nest or name in a field, at any depth.
    std::set<std::string> WithWhatTheyName(std::vector<std::string> names) const {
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

    void CheckTemplatesLoaded() {
        const std::set<std::string> drawn = DrawnTemplates();
        for (const std::string& path : _all) {
            if (_loaded.contains(path)) {
                Met(path);
            } else if (!drawn.contains(path) && !IsExcepted(path)) {
                _check.Add(Format("{0}{1}.json", TemplatesFolder, path), path,
                           "no scene, screen, world or code loads this template, nor any template they load");
            }
        }
    }

    template <class T>
    void ForEachShipped(auto visit) const {
        for (const Templates::Instance* instance : _shipped) {
            for (const auto& component : instance->Top->template GetComponentsInChildren<T>(Inactive::Include)) {
                visit(instance->File, *component);
            }
        }
    }

    /// Whether the text holds the word, not as the start of a longer name.
    static bool HoldsWord(const std::string& text, const std::string& word) {
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const std::size_t end = at + word.size();
            if (end == text.size() || !(std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                return true;
        }
        return false;
    }

    /// Whether a JSON text gives the name as the value of a field.
    static bool GivesValue(const std::string& text, const std::string& name) {
        const std::string quoted = "\"" + name + "\"";
        for (auto at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at + 1)) {
            const auto before = text.find_last_not_of(" \t\n", at == 0 ? 0 : at - 1);
            if (at > 0 && before != std::string::npos &&
                (text[before] == ':' || text[before] == '[' || text[before] == ',')) {
                const auto after = text.find_first_not_of(" \t\n", at + quoted.size());
                if (after == std::string::npos || text[after] != ':') return true;
            }
        }
        return false;
    }

    void CheckComponents() {
        // One placed component of each class stands for all of them; a base class is met in those derived from it.
        std::map<std::type_index, const Engine::Component*> placed;
        ForEachShipped<Engine::Component>([&](const std::string&, const Engine::Component& component) {
            placed.emplace(std::type_index(typeid(component)), &component);
        });
        for (const std::string_view name : _registry.Names()) {
            const bool isPlaced = Any(placed, [&](const auto& entry) { return _registry.IsOf(name, *entry.second); });
            const bool made = _statements.find("AddComponent<" + std::string(name) + ">") != std::string::npos;
            if (isPlaced || made) {
                Met(name);
            } else {
                Unmet(name, "no template that the game loads places this component and no code adds it");
            }
        }
    }

    const InGameAudioConfig* AudioConfig() const {
        const InGameAudioConfig* config = nullptr;
        ForEachShipped<MultiChannelAudioService>([&](const std::string&, const MultiChannelAudioService& service) {
            config = &service.InGameAudioConfig();
        });
        return config;
    }

    /// Whether an animator on or under the object plays a clip that sends the event to a listener of the class: the
    /// event goes to the listeners of the nearest object, from the animator's up, that has any.
    template <class Listener>
    static bool SendsEventTo(const SceneObject& object, std::string_view event) {
        const auto reaches = [](const Ref<Animator>& animator) {
            for (Ref<SceneObject> node = &animator->Owner(); node; node = node->Parent()) {
                const auto listeners = node->GetComponents<Engine::IAnimationEventListener>();
                if (!listeners.empty())
                    return Any(listeners,
                               [](const auto& listener) { return listener.template As<Listener>().IsSet(); });
            }
            return false;
        };
        return Any(object.GetComponentsInChildren<Animator>(Inactive::Include), [&](const Ref<Animator>& animator) {
            const auto sends = [&](const std::shared_ptr<const Engine::AnimationClip>& clip) {
                return Any(clip->Events,
                           [&](const Engine::AnimationEvent& sent) { return sent.Name == event && sent.Node == "."; });
            };
            return animator->Controller() && Any(animator->Controller()->Clips, sends) && reaches(animator);
        });
    }

    void CheckBuildingSounds() {
        const InGameAudioConfig* config = AudioConfig();
        if (!config) return _check.Add("content/templates", "MultiChannelAudioService", "no shipped template has it");
        const BuildingAudioConfig& sounds = config->Building();
        for (const BuildingType type : EnumValues<BuildingType>()) {
            const bool hasAny = sounds.TryGetBuildSoundType(type) || sounds.TryGetIdleAudio(type) ||
                                sounds.TryGetWorkingSoundType(type) || sounds.TryGetWorkOnceSoundType(type);
            if (!hasAny) continue;
            bool loops = false;
            bool strokes = false;
            bool hasAudio = false;
            ForEachShipped<BuildingBehaviour>([&](const std::string&, const BuildingBehaviour& building) {
                if (building.Type() != type) return;
                const SceneObject& owner = building.Owner();
                for (const auto& audio : owner.GetComponentsInChildren<BuildingAudioBehaviour>(Inactive::Include)) {
                    hasAudio = true;
                    const bool common = audio.As<CommonBuildingAudioBehaviour>().IsSet();
                    loops |= common;
                    strokes |= audio.As<SmithyAudioBehaviour>().IsSet() ||
                               (common && SendsEventTo<CommonBuildingAudioBehaviour>(owner, "PlayAudioOnce"));
                }
            });
            const std::string name = NameOf(type);
            if (!hasAudio) Unmet(name, "its sounds are named, but no building of the kind has an audio component");
            if (hasAudio && sounds.TryGetWorkingSoundType(type) && !loops) {
                Unmet(name, "its work loop is named, but only a CommonBuildingAudioBehaviour plays one");
            }
            if (hasAudio && sounds.TryGetWorkOnceSoundType(type) && !strokes) {
                Unmet(name, "its one-shot work sounds are named, but no clip of the building sends \"PlayAudioOnce\"");
            }
        }
    }

    void CheckWorldSounds() {
        const InGameAudioConfig* config = AudioConfig();
        if (!config) return;
        std::string templates;
        for (const Templates::Instance* instance : _shipped) templates += _check.Project().Read(instance->File);
        for (const InGameAudioType type : EnumValues<InGameAudioType>()) {
            if (config->World().GetRandomTrack(type) == AudioTrackType::None) continue;
            const std::string name = NameOf(type);
            const bool byCode = HoldsWord(_statements, "InGameAudioType::" + name);
            const bool byTemplate = GivesValue(templates, name);
            if (byCode || byTemplate) {
                Met(name);
            } else {
                Unmet(name, "the audio table gives it sounds, but no code and no template plays it");
            }
        }
    }

    void CheckAdverts() {
        const auto params = FromParsedJson<ParamsWrapper>(_check.Load<Configuration>().Document());
        std::set<BuildingType> shown;
        ForEachShipped<BuildingAdBehaviour>([&](const std::string& file, const BuildingAdBehaviour& ads) {
            const auto building = ads.Owner().GetComponentInParent<BuildingBehaviour>(Inactive::Include);
            const auto views = ads.Owner().GetComponentsInChildren<BaseCollectableView>(Inactive::Include);
            if (!building || views.empty()) return;
            shown.insert(building->Type());
            const auto rows = OrBlank(params->Collectables).Ads;
            if (!Any(rows, [&](const Shared<FreeCollectable>& row) { return row->BuildingType == building->Type(); })) {
                _check.Add(file, ads.Owner().Path(),
                           "offers adverts, but no row of collectables.ads names " + NameOf(building->Type()));
            }
        });
        ForEachShipped<TrainReceiveCollectablesBehaviour>(
            [&](const std::string&, const TrainReceiveCollectablesBehaviour& train) {
                if (!train.AdBehaviours().empty()) shown.insert(BuildingType::Train);
            });
        for (const auto& row : OrBlank(params->Collectables).Ads) {
            if (!shown.contains(row->BuildingType)) {
                _check.Add(_check.Load<Configuration>().FileOf("collectables.ads"), NameOf(row->BuildingType),
                           "a row of collectables.ads names it, but no advert view stands at such a building");
            }
        }
    }

    void CheckQuestKinds() {
        const auto params = FromParsedJson<ParamsWrapper>(_check.Load<Configuration>().Document());
        const auto quests = OrBlank(params->Progress).Quests;
        for (const ActionType kind : EnumValues<ActionType>()) {
            const std::string name = NameOf(kind);
            if (Any(quests, [&](const Shared<QuestValue>& quest) { return quest->ActionType == kind; })) {
                Met(name);
            } else {
                Unmet(name, "no quest of the line is of this kind");
            }
        }
    }

    /// The train, and whatever else a quest finds by an id of its own, is looked for under the world's others.
    void CheckCustomParents() {
        ForEachShipped<WorldBehaviour>([&](const std::string& file, const WorldBehaviour& world) {
            if (!world.OthersParent)
                _check.Add(file, world.Owner().Path(), "has no othersParent, so nothing custom is found");
        });
    }

    Check& _check;
    const Templates& _templates;
    Engine::ComponentRegistry _registry;
    std::set<std::string> _all;
    std::set<std::string> _loaded;
    /// The catalogue's templates by the name of what they show.
    std::map<std::string, std::vector<std::string>, std::less<>> _namesakes;
    std::vector<const Templates::Instance*> _shipped;
    std::string _code;
    /// The code without its comments and the texts of its literals.
    std::string _statements;
};

void CheckInPlay(Check& check) {
    InPlayCheck{check}.Run();
}

const Registered<Rule> rule{{.Name = "in-play", .Run = CheckInPlay}};

}  // namespace
}  // namespace Tools
