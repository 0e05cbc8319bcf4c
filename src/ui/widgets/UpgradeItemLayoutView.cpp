/*
 * Looks up the current upgrade of one type in the given world and shows its icon and level.
 * Nothing is subscribed to, so the caller must render again after the world changes.
 */
#include "ui/widgets/UpgradeItemLayoutView.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/UpgradeQuery.h"
#include "presentation/catalogues/IAssetsService.h"

namespace Borea {

void UpgradeItemLayoutView::Describe(Fields& field) {
    field("icon", _icon);
    field("levelText", _levelText);
    field.Inject("_assetsService", _assetsService);
}

void UpgradeItemLayoutView::Render(const Shared<World>& world, UpgradeType type) {
    // Must come first, as the assets service used below is an injected field.
    EnsureInjected();
    const auto current = UpgradeQuery{type, {}, world, *Params().Current<ParamsWrapper>()}.Current();
    // Without a current upgrade both the icon and the text use level 0.
    const int level = current ? current->Level : 0;
    _icon->SetSprite(_assetsService->UpgradeIcon(type, level));
    _levelText->SetText(ToUpper(Format(Localization().GetString("lvl"), level)));
}

}  // namespace Borea
