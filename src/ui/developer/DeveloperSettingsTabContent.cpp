/*
 * Forwards Initialize and Render to each developer view of the page, and makes sure of its own
 * injection before the first view is rendered.
 */
#include "ui/developer/DeveloperSettingsTabContent.h"

#include "engine/scene/Fields.h"
#include "ui/developer/BaseDeveloperTabView.h"

namespace Borea {

void DeveloperSettingsTabContent::Describe(Fields& field) {
    field("views", _views);
}

void DeveloperSettingsTabContent::Initialize() {
    for (const Ref<BaseDeveloperTabView>& view : _views) view->Initialize();
}

void DeveloperSettingsTabContent::Render(WorldStore worldStore) {
    EnsureInjected();
    for (const Ref<BaseDeveloperTabView>& view : _views) view->Render(worldStore);
}

}  // namespace Borea
