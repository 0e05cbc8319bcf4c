/*
 * Ensures injection, then keeps the store for the derived tabs.
 */
#include "ui/developer/BaseDeveloperTabView.h"

namespace Borea {

void BaseDeveloperTabView::Render(WorldStore worldStore) {
    EnsureInjected();
    _worldStore = std::move(worldStore);
}

}  // namespace Borea
