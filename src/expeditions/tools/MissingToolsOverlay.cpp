/*
 * Lists the tools a player lacks or has at too low a level, one row for each, and reports which
 * one was chosen. A row compares the tool asked for with what the character holds in the given
 * store. Its button reports the tool to the overlay, which passes it on through its own subject,
 * so a listener subscribes once to the overlay and not to each row.
 */
#include "expeditions/tools/MissingToolsOverlay.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/localization/LnExtensions.h"
#include "framework/utilities/TransformExtensions.h"
#include "model/activities/ActivityType.h"
#include "model/world/World.h"
#include "presentation/catalogues/IAssetsService.h"

namespace Borea {

void MissingToolView::Describe(Fields& field) {
    field("actionButton", _actionButton);
    field("actionButtonText", _actionButtonText);
    field("currentToolIcon", _currentToolIcon);
    field("currentLevelText", _currentLevelText);
    field("descriptionNeedText", _descriptionNeedText);
    field("requiredLevelText", _requiredLevelText);
    field("toolNameText", _toolNameText);
    field.Inject("_assetsService", _assetsService);
}

void MissingToolView::OnInjectComplete() {
    _actionButtonText->SetText(Localization().GetString("show"));
    _descriptionNeedText->SetText(Localization().GetString("ui.need"));
    // The tool is read when the tap comes, so the row reports the one last rendered, and nothing
    // before the first Render.
    _actionButton->ClickListener().Subscribe(this, [this] {
        if (_tool) _onActionButtonClick.OnNext(_tool);
    });
}

// The store, its state and the character must all exist, as they are dereferenced straight away.
void MissingToolView::Render(Shared<Tool> tool, const WorldStore& store) {
    const Character& character = *store->State()->Character;
    // A tool the character does not hold counts as level 0, for both the icon and the level text.
    const int current = character.HasTool(tool->Type) ? character.ToolLevel(tool->Type) : 0;
    _tool = tool;
    _currentToolIcon->SetSprite(_assetsService->ToolIcon(tool->Type, current));
    _currentLevelText->SetText(Format(Localization().GetString("hint.level"), current));
    _requiredLevelText->SetText(Format(Localization().GetString("hint.level.full"), tool->Level));
    // Named, in the player's language, as the line above it goes on.
    _toolNameText->SetText(LnExtensions::ToolTitleIn(Localization(), "ui.need", tool->Type));

    // Levels mean something only for a tool that can be upgraded, so such a row shows current and
    // required level, and any other shows the tool's name instead. All three texts are filled
    // beforehand; only their visibility differs, and each is set both ways so that a row can be
    // rendered again.
    const bool hasUpgrades = HasUpgrades(tool->Type);
    _currentLevelText->Owner().SetActive(hasUpgrades);
    _requiredLevelText->Owner().SetActive(hasUpgrades);
    _toolNameText->Owner().SetActive(!hasUpgrades);
}

void MissingToolsOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("titleText", _titleText);
    field("viewsRoot", _viewsRoot);
    field("viewTemplate", _viewTemplate);
    field("closeButton", _closeButton);
}

void MissingToolsOverlay::OnInjectComplete() {
    _closeButton->ClickListener().Subscribe(this, &MissingToolsOverlay::CloseAsync);
}

Task<> MissingToolsOverlay::RenderAsync(MissingToolsOverlayContext args) {
    // Rows of an earlier call are removed first, so the list holds only the tools of this one.
    Clear(_viewsRoot);
    for (const Shared<Tool>& tool : args.Tools) {
        const auto view = _viewTemplate.Instantiate<MissingToolView>(_viewsRoot);
        view->Render(tool, args.Store);
        view->ActionClickListener().Subscribe(
            this, [this](const Shared<Tool>& chosen) { _onActionButtonClick.OnNext(chosen); });
    }
    // One upgradable tool is enough for the general header. The "buy" header appears when none can
    // be upgraded, which includes an empty list.
    const bool anyUpgrades = Any(args.Tools, [](const Shared<Tool>& tool) { return HasUpgrades(tool->Type); });
    _titleText->SetText(Localization().GetString(anyUpgrades ? "missingtools.header" : "missingtools.header.buy"));
    co_return;
}

}  // namespace Borea
