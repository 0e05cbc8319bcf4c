#pragma once

#include <vector>

#include "framework/Framework.h"
#include "presentation/quality/QualityAsset.h"

namespace Tarnis {
class EditorLaunchService;
class SharedEventSystemBehaviour;
class BoreaUiService;
class LocalStorageService;
}  // namespace Tarnis

namespace Borea {

class MultiChannelAudioService;
class SharedAssetsService;
class SharedCollectableService;
class SharedCutscenesService;
class SharedOffersUiServiceBehaviour;
class SharedRenderService;

/// The components of the root scene that the container hands out as services.
struct RootServices {
    void Describe(Fields& field);

    Ref<SharedEventSystemBehaviour> Input;
    Ref<LocalStorageService> Storage;
    Ref<BoreaUiService> Ui;
    Ref<MultiChannelAudioService> Audio;
    Ref<SharedAssetsService> Assets;
    Ref<SharedCollectableService> Collectables;
    Ref<SharedRenderService> Render;
    Ref<SharedCutscenesService> Cutscenes;
    Ref<SharedOffersUiServiceBehaviour> OffersUi;
    std::vector<QualityAsset> QualityAssets;

    /// Not registered: a released game is always launched in the ordinary way.
    Ref<EditorLaunchService> Launch;
};

}  // namespace Borea
