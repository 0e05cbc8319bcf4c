/*
 * Adds the story's component types to the registry it is given, in one call each for overlays,
 * comic parts, cutscene behaviours and the remaining scene helpers.
 */
#include "presentation/story/StoryComponents.h"

#include "engine/scene/templates/ComponentRegistry.h"
#include "presentation/story/CutsceneInterludeOverlay.h"
#include "presentation/story/DialogOverlay.h"
#include "presentation/story/HungerTutorialOverlay.h"
#include "presentation/story/PrototypeController.h"
#include "presentation/story/comic/ComicOverlay.h"
#include "presentation/story/comic/ComicPageView.h"
#include "presentation/story/cutscenes/BlizzardCutsceneBehaviour.h"
#include "presentation/story/cutscenes/CaptionedCutsceneBehaviour.h"
#include "presentation/story/cutscenes/DefaultCutsceneBehaviour.h"
#include "presentation/story/cutscenes/HorsesResqueCutsceneBehaviour.h"
#include "presentation/story/cutscenes/IntroduceCutsceneBehaviour.h"
#include "presentation/story/cutscenes/LineFromToBehaviour.h"
#include "presentation/story/cutscenes/PlayerViewCamera.h"

namespace Borea {

void RegisterStoryComponents(Engine::ComponentRegistry& registry) {
    registry.Add<CutsceneInterludeOverlay, DialogOverlay, HungerTutorialOverlay>();
    // ComicSlideView has no include of its own here; its header comes in through ComicPageView.h.
    registry.Add<ComicOverlay, ComicPageView, ComicSlideView>();
    // CaptionedCutsceneBehaviour itself is not listed: its constructor is protected and needs a
    // key, while its three final subclasses here can be built without arguments.
    registry.Add<BlizzardCutsceneBehaviour, BurnVaradaCutsceneBehaviour, DadArrivalCutsceneBehaviour,
                 DefaultCutsceneBehaviour, HorsesResqueCutsceneBehaviour, IntroduceCutsceneBehaviour,
                 TrainRobberyCutsceneBehaviour>();
    registry.Add<LineFromToBehaviour, PlayerViewCamera, PrototypeController>();
}

}  // namespace Borea
