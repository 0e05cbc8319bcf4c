// Everything the game has is met in play: a component that nothing places, a sound that nothing sends, an advert row
// with no view to show it and a kind of quest that the line never asks for are all work that no player sees.
#include <cctype>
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
#include "model/params/ParamsWrapper.h"
#include "presentation/audio/MultiChannelAudioService.h"
#include "scene/core/WorldBehaviour.h"

namespace Tools {

using namespace Borea;

namespace {

// Name is compared with component classes, building types, world sounds and quest kinds alike, so
// one entry excuses that name in each of the checks that ask. Reason is there for the reader and
// appears in no message.
struct ReachException {
    std::string_view Name;
    std::string_view Reason;
};

// Each of these the game keeps although no player can meet it, for the reason given.
constexpr ReachException ReachExceptions[] = {
    {"PrototypeController", "a development aid that walks a test body with the keyboard; a phone has none"},
    {"ReplaceUtil", "a placement aid for laying out templates, with nothing to do while the game runs"},
    {"SingleAudioBehaviour",
     "the framework's own audio service; the game plays everything through its multi-channel one"},
    {"BuildingCommonBrokenBehaviour",
     "what breaks here, the first dormitory and the saloon, is rebuilt with the full repair"},
    {"Find", "no event of the game completes a Find quest, so the line cannot hold one"},
};

/// Templates that only the content tool draws, to judge the art: no player meets what stands in them.
bool IsShipped(const std::string& file) {
    return !file.starts_with("content/templates/Showcase/");
}

// The comparison is exact and respects case, so a renamed class or enumerator loses its exception
// until the entry is renamed too.
bool IsExcepted(std::string_view name) {
    return Any(ReachExceptions, [&](const ReachException& exception) { return exception.Name == name; });
}

// Loads the sources and the shipped templates once, then compares what the game declares with what
// places, plays or asks for it. The checks report through Unreached and Reached where exceptions
// apply, and straight to the Check where none are allowed.
class ReachCheck {
public:
    // The registry must be filled before CheckComponents runs, because its names are the list of
    // classes to look for. The sources become one long text, since the checks only need to know
    // whether a name occurs, not in which file.
    explicit ReachCheck(Check& check) : _check(check), _templates(check.Load<Templates>()) {
        RegisterGameComponents(_registry);
        for (const std::string& file : check.Project().Files("src")) _code += check.Project().Read(file);
        for (const auto& instance : _templates.All()) {
            if (IsShipped(instance.File)) _shipped.push_back(&instance);
        }
    }

    // The checks share no results, but CheckWorldSounds stays silent about a missing audio service
    // because CheckBuildingSounds has reported it by then.
    void Run() {
        CheckComponents();
        CheckBuildingSounds();
        CheckWorldSounds();
        CheckAdverts();
        CheckQuestKinds();
        CheckCustomParents();
    }

private:
    // A name on the exceptions is passed over without a message.
    void Unreached(std::string_view name, std::string_view what) {
        if (!IsExcepted(name)) _check.Add("tools/content/reach", name, what);
    }

    // The counterpart of Unreached: an exception that no longer applies is itself reported, which
    // keeps the list from going stale. The building sounds and adverts do not call it, so an entry
    // for those is not tested this way.
    void Reached(std::string_view name) {
        if (IsExcepted(name)) _check.Add("tools/content/reach", name, "is met in play now: take it off the exceptions");
    }

    // Inactive objects are searched as well, so a component on an object that starts switched off
    // counts as placed. The visitor receives the template's file for use in its messages.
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
        // A hit inside a longer name does not end the search. Looking for "InGameAudioType::Step"
        // in "InGameAudioType::StepSnow" finds the letter S behind the word and goes on from the
        // next character. The cast to unsigned char is needed because std::isalnum is undefined
        // for negative values.
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const std::size_t end = at + word.size();
            if (end == text.size() || !(std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                return true;
        }
        return false;
    }

    /// Whether a JSON text gives the name as the value of a field.
    static bool GivesValue(const std::string& text, const std::string& name) {
        // The quotes are part of the search, so only a whole string matches and not a piece of a
        // longer one.
        const std::string quoted = "\"" + name + "\"";
        for (auto at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at + 1)) {
            // The nearest character that is not blank decides: a value follows a colon, a bracket
            // or a comma. At position 0 the search would find the opening quote itself, which is
            // why the next condition demands that at is above 0.
            const auto before = text.find_last_not_of(" \t\n", at == 0 ? 0 : at - 1);
            if (at > 0 && before != std::string::npos &&
                (text[before] == ':' || text[before] == '[' || text[before] == ',')) {
                // A comma can also stand before a key, so the text behind is needed too. In {"a":
                // 1, "Step": 2} the name follows a comma, but the colon after it marks it as a
                // key; in ["Walk", "Step"] a bracket follows and it counts as a value.
                const auto after = text.find_first_not_of(" \t\n", at + quoted.size());
                if (after == std::string::npos || text[after] != ':') return true;
            }
        }
        return false;
    }

    void CheckComponents() {
        // One placed component of each class stands for all of them; a base class is met in those derived from it.
        std::map<std::type_index, const Engine::Component*> placed;
        // The key is the type of the object itself, not the Component it is passed as, because
        // typeid looks through a reference to a polymorphic class. emplace keeps the first one
        // found of each class.
        ForEachShipped<Engine::Component>([&](const std::string&, const Engine::Component& component) {
            placed.emplace(std::type_index(typeid(component)), &component);
        });
        for (const std::string_view name : _registry.Names()) {
            const bool isPlaced = Any(placed, [&](const auto& entry) { return _registry.IsOf(name, *entry.second); });
            // The closing bracket is part of the search, so "AddComponent<Door>" is not found in
            // "AddComponent<DoorSound>". This covers components that exist only once the game runs
            // and so stand in no template.
            const bool made = _code.find("AddComponent<" + std::string(name) + ">") != std::string::npos;
            if (isPlaced || made) {
                Reached(name);
            } else {
                Unreached(name, "no shipped template places this component and no code adds it");
            }
        }
    }

    // Null when no shipped template has the service; when several have one, the last visited wins.
    // The pointer leads into the loaded template, so it must not outlive the templates.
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
        // The walk may climb above the object that the search began with. The first node with
        // listeners settles the answer: if none of them is of the wanted class, the event counts
        // as not arriving, even when a fitting listener stands higher up.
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
                // Only an event whose Node is "." counts; the same name sent for another node is
                // ignored.
                return Any(clip->Events,
                           [&](const Engine::AnimationEvent& sent) { return sent.Name == event && sent.Node == "."; });
            };
            // The controller is tested first because an animator may have none, and its clips are
            // read right after.
            return animator->Controller() && Any(animator->Controller()->Clips, sends) && reaches(animator);
        });
    }

    // Works from the sound table towards the buildings: for a type with sounds of its own, some
    // shipped building must have the component that can play them.
    void CheckBuildingSounds() {
        const InGameAudioConfig* config = AudioConfig();
        if (!config) return _check.Add("content/templates", "MultiChannelAudioService", "no shipped template has it");
        const BuildingAudioConfig& sounds = config->Building();
        for (const BuildingType type : EnumValues<BuildingType>()) {
            const bool hasAny = sounds.TryGetBuildSoundType(type) || sounds.TryGetIdleAudio(type) ||
                                sounds.TryGetWorkingSoundType(type) || sounds.TryGetWorkOnceSoundType(type);
            if (!hasAny) continue;
            // The three flags gather over all shipped buildings of the type, so one building that
            // can play the sound is enough for the kind.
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
                    // A SmithyAudioBehaviour counts as playing strokes by itself, while the common
                    // behaviour needs a clip that sends it the event.
                    strokes |= audio.As<SmithyAudioBehaviour>().IsSet() ||
                               (common && SendsEventTo<CommonBuildingAudioBehaviour>(owner, "PlayAudioOnce"));
                }
            });
            const std::string name = NameOf(type);
            // The two messages below also ask for hasAudio, so a kind without any audio component
            // gets this one report and not three.
            if (!hasAudio) Unreached(name, "its sounds are named, but no building of the kind has an audio component");
            if (hasAudio && sounds.TryGetWorkingSoundType(type) && !loops) {
                Unreached(name, "its work loop is named, but only a CommonBuildingAudioBehaviour plays one");
            }
            if (hasAudio && sounds.TryGetWorkOnceSoundType(type) && !strokes) {
                Unreached(name,
                          "its one-shot work sounds are named, but no clip of the building sends \"PlayAudioOnce\"");
            }
        }
    }

    void CheckWorldSounds() {
        const InGameAudioConfig* config = AudioConfig();
        if (!config) return;
        std::string templates;
        // The templates are searched as raw text, so a sound type counts wherever a field holds
        // its name, whatever component the field belongs to.
        for (const Templates::Instance* instance : _shipped) templates += _check.Project().Read(instance->File);
        for (const InGameAudioType type : EnumValues<InGameAudioType>()) {
            // A type for which the table yields no track has nothing to play and is left out,
            // neither reached nor unreached.
            if (config->World().GetRandomTrack(type) == AudioTrackType::None) continue;
            const std::string name = NameOf(type);
            // Code must name the enumerator with its enum, whereas a template holds the bare name
            // as a JSON string. That is why the two are searched in different ways.
            const bool byCode = HoldsWord(_code, "InGameAudioType::" + name);
            const bool byTemplate = GivesValue(templates, name);
            if (byCode || byTemplate) {
                Reached(name);
            } else {
                Unreached(name, "the audio table gives it sounds, but no code and no template plays it");
            }
        }
    }

    // Compares both ways: an advert view needs a row for its building, and a row needs a view. The
    // first pass fills the set that the last loop tests, so their order matters.
    void CheckAdverts() {
        const auto params = FromParsedJson<ParamsWrapper>(_check.Load<Configuration>().Document());
        std::set<BuildingType> shown;
        ForEachShipped<BuildingAdBehaviour>([&](const std::string& file, const BuildingAdBehaviour& ads) {
            const auto building = ads.Owner().GetComponentInParent<BuildingBehaviour>(Inactive::Include);
            const auto views = ads.Owner().GetComponentsInChildren<BaseCollectableView>(Inactive::Include);
            // Without a building above it or a view below it the behaviour shows nothing, so it
            // does not count for any row.
            if (!building || views.empty()) return;
            // The type is entered before its row is looked for, because the set records where
            // views stand, whether or not a row names them.
            shown.insert(building->Type());
            const auto rows = OrBlank(params->Collectables).Ads;
            if (!Any(rows, [&](const Shared<FreeCollectable>& row) { return row->BuildingType == building->Type(); })) {
                _check.Add(file, ads.Owner().Path(),
                           "offers adverts, but no row of collectables.ads names " + NameOf(building->Type()));
            }
        });
        // The train's adverts hang on its own component, so its type is entered directly, and only
        // when that component lists some.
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
            // Find shows both outcomes: while no quest is of that kind, its exception keeps the
            // check quiet; once the line holds one, Reached asks for the exception to be removed.
            if (Any(quests, [&](const Shared<QuestValue>& quest) { return quest->ActionType == kind; })) {
                Reached(name);
            } else {
                Unreached(name, "no quest of the line is of this kind");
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
    // Points into the instances owned by _templates and holds none of them itself.
    std::vector<const Templates::Instance*> _shipped;
    std::string _code;
};

void CheckReach(Check& check) {
    ReachCheck{check}.Run();
}

// Defining this object is what enrols the rule; nothing else in the file calls CheckReach.
const Registered<Rule> rule{{.Name = "reach", .Run = CheckReach}};

}  // namespace
}  // namespace Tools
