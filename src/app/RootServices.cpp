/*
 * Ties the named fields of the root scene's component to the members of RootServices.
 * RootBehaviour::Describe passes its visitor on to this code, and RegisterServices later reads the
 * filled references.
 */
#include "app/RootServices.h"

#include "commerce/offers/SharedOffersUiServiceBehaviour.h"
#include "engine/scene/Fields.h"
#include "framework/input/SharedEventSystemBehaviour.h"
#include "framework/launch/EditorLaunchService.h"
#include "framework/overlays/BoreaUiService.h"
#include "framework/storage/LocalStorageService.h"
#include "presentation/audio/MultiChannelAudioService.h"
#include "presentation/catalogues/SharedAssetsService.h"
#include "presentation/catalogues/SharedCollectableService.h"
#include "presentation/cutscenes/SharedCutscenesService.h"
#include "presentation/render/SharedRenderService.h"

namespace Borea {

// Each name belongs to the described data, so it can differ from the member, as
// "collectableService" does from Collectables. Renaming a member leaves the data untouched.
void RootServices::Describe(Fields& field) {
    field("inputService", Input);
    field("storageService", Storage);
    field("uiService", Ui);
    field("audioService", Audio);
    field("assetsService", Assets);
    field("collectableService", Collectables);
    field("renderService", Render);
    field("cutscenesService", Cutscenes);
    field("offersUiService", OffersUi);
    field("qualityAssets", QualityAssets);
    field("launchService", Launch);
}

}  // namespace Borea
