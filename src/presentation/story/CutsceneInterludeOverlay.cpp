/*
 * Shows the localized caption for a key and starts a timer that closes the card after three
 * seconds.
 */
#include "presentation/story/CutsceneInterludeOverlay.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"

namespace Borea {

void CutsceneInterludeOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("text", _text);
}

Task<> CutsceneInterludeOverlay::RenderAsync(std::string key) {
    _text->SetText(Localization().GetString(key));
    Timer(Duration).Subscribe(this, &CutsceneInterludeOverlay::CloseAsync);
    // Rendering completes at once, so awaiting it does not wait for the close.
    return {};
}

}  // namespace Borea
