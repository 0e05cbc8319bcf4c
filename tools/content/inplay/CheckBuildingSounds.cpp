// A building whose audio row names sounds has what plays them.
#include "base/Sequences.h"
#include "buildings/audio/CommonBuildingAudioBehaviour.h"
#include "buildings/audio/SmithyAudioBehaviour.h"
#include "buildings/core/BuildingBehaviour.h"
#include "content/inplay/InPlay.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "presentation/audio/MultiChannelAudioService.h"

namespace Tools {

using namespace Borea;

namespace {

/// Whether an animator on or under the object plays a clip that sends the event to a listener of the class: the
/// event goes to the listeners of the nearest object, from the animator's up, that has any.
template <class Listener>
bool SendsEventTo(const SceneObject& object, std::string_view event) {
    const auto reaches = [](const Ref<Animator>& animator) {
        // The climb ends at the first object that has any listener, whatever its class: a
        // different listener on the animator's own object hides a matching one on its parent.
        for (Ref<SceneObject> node = &animator->Owner(); node; node = node->Parent()) {
            const auto listeners = node->GetComponents<Engine::IAnimationEventListener>();
            if (!listeners.empty())
                return Any(listeners, [](const auto& listener) { return listener.template As<Listener>().IsSet(); });
        }
        return false;
    };
    return Any(object.GetComponentsInChildren<Animator>(Inactive::Include), [&](const Ref<Animator>& animator) {
        const auto sends = [&](const std::shared_ptr<const Engine::AnimationClip>& clip) {
            return Any(clip->Events,
                       [&](const Engine::AnimationEvent& sent) { return sent.Name == event && sent.Node == "."; });
        };
        // The controller is tested first, since the clips are read through it and an animator
        // without one sends nothing.
        return animator->Controller() && Any(animator->Controller()->Clips, sends) && reaches(animator);
    });
}

}  // namespace

// For each building type with a sound in the audio table, gathers what the shipped buildings of
// that type can play, then reports the sounds left without a player. With no audio table there is
// nothing to compare, so that is the single finding.
void CheckBuildingSounds(const InPlay& inPlay) {
    const InGameAudioConfig* config = inPlay.AudioConfig();
    if (!config)
        return inPlay.Check().Add("content/templates", "MultiChannelAudioService", "no shipped template has it");
    const BuildingAudioConfig& sounds = config->Building();
    for (const BuildingType type : EnumValues<BuildingType>()) {
        const bool hasAny = sounds.TryGetBuildSoundType(type) || sounds.TryGetIdleAudio(type) ||
                            sounds.TryGetWorkingSoundType(type) || sounds.TryGetWorkOnceSoundType(type);
        if (!hasAny) continue;
        // The three flags start afresh for each type and are joined over all its shipped
        // buildings, so one building with the right component is enough for the type.
        bool loops = false;
        bool strokes = false;
        bool hasAudio = false;
        inPlay.ForEachShipped<BuildingBehaviour>([&](const std::string&, const BuildingBehaviour& building) {
            if (building.Type() != type) return;
            const SceneObject& owner = building.Owner();
            for (const auto& audio : owner.GetComponentsInChildren<BuildingAudioBehaviour>(Inactive::Include)) {
                hasAudio = true;
                const bool common = audio.As<CommonBuildingAudioBehaviour>().IsSet();
                loops |= common;
                // A smithy component counts by itself, a common one only with a clip that reaches
                // it. A type whose sole audio component is a smithy one that is not also a common
                // one ends with `strokes` true and `loops` false: its one-shot sounds pass, while
                // a work loop is reported.
                strokes |= audio.As<SmithyAudioBehaviour>().IsSet() ||
                           (common && SendsEventTo<CommonBuildingAudioBehaviour>(owner, "PlayAudioOnce"));
            }
        });
        const std::string name = NameOf(type);
        // A type without an audio component gets this finding alone; the two checks below require
        // `hasAudio`, so the same lack is not reported again.
        if (!hasAudio) inPlay.Unmet(name, "its sounds are named, but no building of the kind has an audio component");
        if (hasAudio && sounds.TryGetWorkingSoundType(type) && !loops) {
            inPlay.Unmet(name, "its work loop is named, but only a CommonBuildingAudioBehaviour plays one");
        }
        if (hasAudio && sounds.TryGetWorkOnceSoundType(type) && !strokes) {
            inPlay.Unmet(name,
                         "its one-shot work sounds are named, but no clip of the building sends \"PlayAudioOnce\"");
        }
    }
}

}  // namespace Tools
