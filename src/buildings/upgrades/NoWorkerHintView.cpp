#include "buildings/upgrades/NoWorkerHintView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "model/settlers/Npc.h"
#include "presentation/catalogues/IAssetsService.h"
#include "presentation/render/IRenderService.h"

namespace Borea {

void NoWorkerHintView::Describe(Fields& field) {
    field("nameText", _nameText);
    field("icon", _iconImage);
    field("button", _button);
    field.Inject("_renderService", _renderService);
    field.Inject("_assetsService", _assetsService);
}

void NoWorkerHintView::OnInjectComplete() {
    _button->ClickListener().Subscribe(
        this, [this] { return _renderService->FocusAsync(_latestNpcId, ObjectType::Npc, true); });
}

void NoWorkerHintView::Render(const Npc& npc) {
    EnsureInjected();
    _latestNpcId = npc.Id;
    _iconImage->SetSprite(_assetsService->NpcIcon("", npc.Type));
    // The name goes on from the message, so it takes the case that the message asks for ("Tu brakuje kowala").
    _nameText->SetText(Localization().GetNameFor("hint.no-worker", "npc." + NameOf(npc.Type, Spelling::Lower)));
}

}  // namespace Borea
