#include "sdk/SdkComponents.h"

namespace Borea {

void RegisterSdkComponents([[maybe_unused]] Engine::ComponentRegistry& registry) {
    // TODO(sdk): the folder's components.
}

}  // namespace Borea
