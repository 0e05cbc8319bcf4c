#include "app/RootServices.h"

#include "engine/scene/Fields.h"
#include "framework/input/SharedEventSystemBehaviour.h"
#include "framework/launch/EditorLaunchService.h"
#include "framework/overlays/BoreaUiService.h"
#include "framework/storage/LocalStorageService.h"

namespace Borea {

void RootServices::Describe(Fields& field) {
    field("inputService", Input);
    field("storageService", Storage);
    field("uiService", Ui);
    field("launchService", Launch);
}

}  // namespace Borea
