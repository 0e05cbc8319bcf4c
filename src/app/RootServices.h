#pragma once

#include "framework/Framework.h"

namespace Engine {
class Fields;
}

namespace Tarnis {
class EditorLaunchService;
class SharedEventSystemBehaviour;
}  // namespace Tarnis

namespace Borea {

class BoreaUiService;
class LocalStorageService;

/// The components of the root scene that the container hands out as services.
struct RootServices {
    void Describe(Fields& field);

    Ref<SharedEventSystemBehaviour> Input;
    Ref<LocalStorageService> Storage;
    Ref<BoreaUiService> Ui;
    // TODO(presentation): audioService.

    // TODO(presentation): assetsService, collectableService, renderService, cutscenesService, qualityAssets.

    /// Not registered: a released game is always launched in the ordinary way.
    Ref<EditorLaunchService> Launch;
    // TODO(commerce): offersUiService.
};

}  // namespace Borea
