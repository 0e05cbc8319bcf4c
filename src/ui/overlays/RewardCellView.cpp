#include "ui/overlays/RewardCellView.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "presentation/catalogues/IAssetsService.h"
#include "presentation/catalogues/ICollectablesService.h"

namespace Borea {

void RewardCellView::Describe(Fields& field) {
    field("root", _root);
    field("rareMark", _rareMark);
    field("icon", _icon);
    field("amountText", _amountText);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_assetsService", _assetsService);
}

void RewardCellView::OnInjectComplete() {
    _root->SetActive(false);
    _rareMark->SetActive(false);
}

void RewardCellView::Render(const Collectable& collectable, bool rare) {
    _icon->SetSprite(_collectablesService->FindSprite(collectable.Type));
    _amountText->SetText(ToText(collectable.Amount));
    _showsAmount = collectable.Amount > 1;
    _rareMark->SetActive(rare);
}

void RewardCellView::Render(ToolType tool, bool rare) {
    _icon->SetSprite(_assetsService->ToolIcon(tool, 0));
    _rareMark->SetActive(rare);
}

void RewardCellView::ShowBounce(float duration) {
    _amountText->Owner().SetActive(_showsAmount);
    SceneObjectExtensions::ShowBounce(_root, duration);
}

}  // namespace Borea
