/*
 * Frames the inherited timeline with caption cards, waiting for each card to close before going
 * on.
 */
#include "presentation/story/cutscenes/CaptionedCutsceneBehaviour.h"

#include "framework/overlays/IUiService.h"
#include "presentation/story/CutsceneInterludeOverlay.h"

namespace Borea {

Task<> CaptionedCutsceneBehaviour::RenderAsync() {
    co_await ShowCardAsync(_openingKey);
    co_await CutsceneBehaviour::RenderAsync();
    if (!_closingKey.empty()) co_await ShowCardAsync(_closingKey);
}

Task<> CaptionedCutsceneBehaviour::ShowCardAsync(std::string key) {
    const auto card = co_await Ui().OpenOverlayAsync<CutsceneInterludeOverlay>(key);
    // The token ends the wait if the card is destroyed without reporting a close.
    co_await card->CloseListener().FirstAsync(card->DestroyToken());
}

}  // namespace Borea
