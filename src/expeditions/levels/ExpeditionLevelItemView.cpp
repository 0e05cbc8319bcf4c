/*
 * Shows a tool or collectable as an icon with a short text, and can lead the player to more of a
 * collectable. The plain Render overloads fill the icon and text once; the one with a store also
 * keeps the text in step with the inventory and settles whether the focus button works. That
 * decision and the required collectable are stored for OnFocusClick, which either opens the
 * expeditions overlay or hides the overlays while the scene focuses on a target.
 */
#include "expeditions/levels/ExpeditionLevelItemView.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "expeditions/levels/OverlaysVisibility.h"
#include "expeditions/map/ExpeditionsOverlay.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "model/activities/ActivityType.h"
#include "model/world/World.h"
#include "presentation/catalogues/IAssetsService.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "presentation/render/IRenderService.h"
#include "presentation/render/RenderExtensions.h"
#include "world/IWorldService.h"

namespace Borea {

void ExpeditionLevelItemView::Describe(Fields& field) {
    field("iconImage", _iconImage);
    field("amountText", _amountText);
    field("availableTextColor", _availableTextColor);
    field("notAvailableTextColor", _notAvailableTextColor);
    field.Optional("searchIconLayout", _searchIconLayout);
    field.Optional("focusButton", _focusButton);
    field.Inject("_worldService", _worldService);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_assetsService", _assetsService);
    field.Inject("_renderService", _renderService);
}

void ExpeditionLevelItemView::OnInjectComplete() {
    if (_focusButton) _focusButton->ClickListener().Subscribe(this, &ExpeditionLevelItemView::OnFocusClick);
    // Starts with the button and search icon off, because the plain Render overloads never set
    // them.
    RefreshFocusVisual(false, nullptr, nullptr);
}

void ExpeditionLevelItemView::Render(const ExpeditionItem& item) {
    if (item.Tool) Render(*item.Tool);
    if (item.Collectable) Render(*item.Collectable);
}

void ExpeditionLevelItemView::Render(const Tool& tool) {
    _iconImage->SetSprite(_assetsService->ToolIcon(tool.Type, tool.Level));
    // Level 0 or less reads as "none". Level 1 shows its number only for a type with upgrades, and
    // from level 2 on the number always shows.
    if (tool.Level <= 0) {
        _amountText->SetText(Localization().GetString("none"));
    } else if (tool.Level >= 2 || HasUpgrades(tool.Type)) {
        _amountText->SetText(Format(Localization().GetString("lvl"), tool.Level));
    } else {
        _amountText->SetText("");
    }
}

void ExpeditionLevelItemView::Render(const Collectable& collectable) {
    _iconImage->SetSprite(_collectablesService->FindSprite(collectable.Type));
    _amountText->SetText(Format("{0}", collectable.Amount));
}

void ExpeditionLevelItemView::Render(const Collectable& collectable, const Collectable& required,
                                     const WorldStore& store, bool isFocusAvailable) {
    Render(collectable);
    // The type is copied because the subscription outlives the call, while `collectable` is only a
    // reference.
    const CollectableType type = collectable.Type;
    store->States().Subscribe(this, [this, type](const Shared<World>& world) {
        _amountText->SetText(Format("{0}", CombinedInventory(*world).Safe(type)));
    });
    // Judged once, from the amount passed in. When the inventory grows later the text changes, but
    // the button stays as it is until the next call.
    RefreshFocusVisual(isFocusAvailable, &collectable, &required);
}

void ExpeditionLevelItemView::RefreshAvailability(bool isAvailable) {
    _amountText->SetColor(isAvailable ? _availableTextColor : _notAvailableTextColor);
}

void ExpeditionLevelItemView::RefreshFocusVisual(bool isFocusAvailable, const Collectable* current,
                                                 const Collectable* required) {
    // Keeps its own copy, so the caller's pointer need not outlive the call.
    _required = required ? Share(Collectable{*required}) : nullptr;
    _isFocusAvailable = isFocusAvailable;
    // Without `required` the need is 0. With 3 held of 5 the item can be looked for if focus is
    // available; with 5 of 5 it cannot, and an unknown `current` counts as not enough.
    const bool enough = current && current->Amount >= (required ? required->Amount : 0);
    const bool focusable = !enough && isFocusAvailable;
    if (_focusButton) _focusButton->SetInteractable(focusable);
    if (_searchIconLayout) _searchIconLayout->SetActive(focusable);
}

Task<> ExpeditionLevelItemView::OnFocusClick() {
    if (!_isFocusAvailable || !_required) co_return;
    const ObjectType objectType = AsObjectType(_required);
    if (objectType == ObjectType::None) co_return;

    for (const auto& overlay : Ui().Overlays()) {
        const auto screen = overlay.As<ExpeditionOverlay>();
        if (screen && screen->Arguments().Locality == LocalityType::Mines) {
            // With the mines screen among the overlays, the click leads to the expeditions overlay
            // and returns before any overlay is hidden.
            co_await Ui().OpenOverlayAsync<ExpeditionsOverlay>(_worldService->LatestInflateUnsafe());
            co_return;
        }
    }

    SetOverlaysActive(Ui(), false);
    // The required type itself is the target unless it names a collectable; then AsRenderObject
    // picks the object to look for, which is why id and type are checked again below.
    FocusTarget target{_required->UnsafeType(), objectType};
    if (const auto type = TryParseEnum<CollectableType>(_required->UnsafeType())) {
        const WorldStore latest = _worldService->LatestInflateUnsafe();
        target = AsRenderObject(*type, latest ? latest->State() : nullptr, Context());
    }
    if (!target.Id.empty() && target.Type != ObjectType::None) {
        co_await _renderService->FocusAsync(target.Id, target.Type, true);
    }
    // Outside the check above, so the overlays come back even when there was no target to focus
    // on.
    SetOverlaysActive(Ui(), true);
}

}  // namespace Borea
