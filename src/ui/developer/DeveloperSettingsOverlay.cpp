/*
 * Builds the developer menu's tabs, hands them the world store and blocks input for a short delay
 * after each render. RenderAsync does not wait for that delay. It reaches just the pages
 * CreateTabs has made by then.
 */
#include "ui/developer/DeveloperSettingsOverlay.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/widgets/Button.h"

namespace Borea {

void DeveloperSettingsOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("closeButton", _closeButton);
    field("tabs", _tabs);
    field("inputBlockDelay", _inputBlockDelay);
    field("inputBlock", _inputBlock);
}

void DeveloperSettingsOverlay::OnInjectComplete() {
    _closeButton->ClickListener().Subscribe(this, &DeveloperSettingsOverlay::CloseAsync);
    _tabs->CreateTabs().Forget();
}

Task<> DeveloperSettingsOverlay::RenderAsync(WorldStore store) {
    _tabs->RenderAsync(store);
    // Restart gives this wait its own token, so an earlier wait cannot lift the block of a later
    // render too soon.
    BlockInputAsync(_inputBlockSource.Restart()).Forget();
    co_return;
}

Task<> DeveloperSettingsOverlay::BlockInputAsync(CancellationToken token) {
    _inputBlock->SetActive(true);
    // A cancelled wait ends the flow quietly, and its successor shows the block.
    co_await Delay(_inputBlockDelay, token);
    _inputBlock->SetActive(false);
}

void DeveloperSettingsOverlay::OnDestroy() {
    _inputBlockSource.Cancel();
    _tabs->DestroyTabs();
}

}  // namespace Borea
