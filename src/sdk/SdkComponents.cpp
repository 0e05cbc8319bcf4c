/*
 * Adds the advert card and the payment sheet to the registry's component types.
 */
#include "sdk/SdkComponents.h"

#include "sdk/publisher/SimulatedAdvertCard.h"
#include "sdk/purchasing/PaymentSheet.h"

namespace Borea {

void RegisterSdkComponents(Engine::ComponentRegistry& registry) {
    registry.Add<SimulatedAdvertCard>();
    registry.Add<PaymentSheet>();
}

}  // namespace Borea
