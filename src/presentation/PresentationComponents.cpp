/*
 * Adds the component types of the presentation layer to the registry it is given. The calls follow
 * the include folders: audio, catalogues, cutscenes, environment and render. The story types come
 * last through a function of their own, so a new story component goes there and not here.
 */
#include "presentation/PresentationComponents.h"

#include "presentation/audio/AudioSimplePlaySignal.h"
#include "presentation/audio/MultiChannelAudioService.h"
#include "presentation/catalogues/SharedAssetsService.h"
#include "presentation/catalogues/SharedCollectableService.h"
#include "presentation/cutscenes/AnimationParticlePlayer.h"
#include "presentation/cutscenes/AnimationTweenPlayer.h"
#include "presentation/cutscenes/CutsceneBehaviour.h"
#include "presentation/cutscenes/SharedCutscenesService.h"
#include "presentation/environment/EnvironmentBehaviour.h"
#include "presentation/environment/FloatingRenderer.h"
#include "presentation/environment/FogSettingsPlayableTrack.h"
#include "presentation/environment/ReplaceUtil.h"
#include "presentation/environment/SkyboxAmbientPlayableTrack.h"
#include "presentation/environment/VersionsBehaviour.h"
#include "presentation/environment/WeatherBehaviour.h"
#include "presentation/render/RenderObjectBehaviour.h"
#include "presentation/render/SharedRenderService.h"
#include "presentation/story/StoryComponents.h"

namespace Borea {

void RegisterPresentationComponents(Engine::ComponentRegistry& registry) {
    // PooledAudioSource is not in this list: AudioTracksPool puts it on its objects in code with
    // AddComponent.
    registry.Add<AudioSimplePlaySignal, MultiChannelAudioService>();
    registry.Add<SharedAssetsService, SharedCollectableService>();
    registry.Add<AnimationParticlePlayer, AnimationTweenPlayer, CutsceneBehaviour, SharedCutscenesService>();
    registry.Add<EnvironmentBehaviour, FloatingRenderer, FogSettingsPlayableTrack, ReplaceUtil,
                 SkyboxAmbientPlayableTrack, VersionsBehaviour, WeatherBehaviour>();
    registry.Add<RenderObjectBehaviour, SharedRenderService>();
    RegisterStoryComponents(registry);
}

}  // namespace Borea
