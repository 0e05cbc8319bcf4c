#include "sdk/SdkComponents.h"

#include "sdk/publisher/SimulatedAdvertCard.h"

namespace Borea {

void RegisterSdkComponents(Engine::ComponentRegistry& registry) {
    registry.Add<SimulatedAdvertCard>();
}

}  // namespace Borea
