/*
 * Fills and runs the upgrade panel. Render reads the current and next level through a query,
 * remembers the store and the subject, and draws either a step with its requirements, costs and
 * details or the notice of the maximum. It then watches the store, so that the panel hides once
 * the upgrade starts and the costs are coloured again when the goods held change. Presses and taps
 * on costs leave through two subjects, and the panel itself pays for nothing. Render must have run
 * before anything that reads the remembered store.
 */
#include "buildings/upgrades/UpgradeView.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/localization/LnExtensions.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/TransformExtensions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/UpgradeQuery.h"
#include "model/world/World.h"
#include "objects/timers/ActivityRules.h"
#include "presentation/catalogues/IAssetsService.h"
#include "ui/collectables/CollectableCostView.h"
#include "ui/widgets/WorldViews.h"

namespace Borea {

namespace {

// A tool with upgrades must be held at the level or above: level 2 meets 1 and 2 but not 3. For
// tools without upgrades the level is ignored, and only the shovel has to be held, while the
// others count as owned.
bool OwnsTool(const Character& character, ToolType tool, int level) {
    if (HasUpgrades(tool)) return character.HasTool(tool) && character.ToolLevel(tool) >= level;
    return tool != ToolType::Shovel || character.HasTool(tool);
}

}  // namespace

void UpgradeView::Describe(Fields& field) {
    field("titleText", _titleText);
    field("icon", _iconImage);
    field("actionButton", _actionButton);
    field("actionText", _actionText);
    field("lockButton", _lockButton);
    field("lockText", _lockText);
    field("detailsParent", _detailsParent);
    field("detailsCell", _detailsCellPrefab);
    field("costParent", _costParent);
    field("costCell", _costCellPrefab);
    field("showTrack", _showTrackType);
    field("hideTrack", _hideTrackType);
    field.Inject("_assetsService", _assetsService);
    field.Inject("_audioService", _audioService);
}

void UpgradeView::OnInjectComplete() {
    // The button still answers while the panel shrinks away.
    _actionButton->ClickListener().Subscribe(this, [this] {
        // The store is empty until the first Render, and IsUpgrading dereferences it, so this
        // check must come first. The second check drops presses made after the upgrade has
        // started.
        if (_lastRenderStore && !IsUpgrading()) _onClickSubject.OnNext(_subject);
    });
    HudEnabledListener(*this).Subscribe(this, [this](bool isEnabled) {
        if (!isEnabled) HideAtOnce(Owner());
    });
}

bool UpgradeView::IsUpgrading() const {
    return FindActivity(*_lastRenderStore->State(), AsActivityType(_subject.Type), _subject.Id) != nullptr;
}

void UpgradeView::Show() {
    // A panel shown again while it is closing must be able to close again, and Hide returns early
    // as long as this flag is set.
    _isHiding = false;
    SetShown(Owner(), true);
}

void UpgradeView::Hide() {
    // The exchange sets the flag on the first call for an active panel. Further calls while it
    // shrinks return here, so the closing sound plays once.
    if (!Owner().ActiveSelf() || std::exchange(_isHiding, true)) return;
    EnsureInjected();
    _audioService->PlayTrack(_hideTrackType);
    SetShown(Owner(), false);
}

void UpgradeView::Render(WorldStore store, UpgradeType type, std::string id) {
    EnsureInjected();
    const auto params = Params().Current<ParamsWrapper>();
    const UpgradeQuery query{type, id, store->State(), *params};
    const Shared<IUnlockLevel> current = query.Current();
    const Shared<IUnlockLevel> next = query.NextOpt();
    // Without a current level the panel stays as it was, with its earlier store, subject and
    // watch.
    if (!current) return;

    // The store and the id are moved into members here, so the code below must read the members
    // and not the parameters.
    _lastRenderStore = std::move(store);
    _subject = {type, std::move(id)};
    Clear(_costParent, true);
    // These entries refer to the cells just cleared from the parent, so both have to be emptied
    // together.
    _costCells.clear();
    _audioService->PlayTrack(_showTrackType);
    // The icon shows what the upgrade leads to, or the current level when there is nothing above
    // it.
    _iconImage->SetSprite(_assetsService->UpgradeIcon(type, (next ? next : current)->Level));

    const ILocalizationService& texts = Localization();
    if (!query.Unlocked()) {
        const std::string title =
            Format(texts.GetString("upgrade.title.create"), LnExtensions::UpgradeTitle(texts, type));
        // A locked thing pays for its current entry, not the next: creating it is what brings it
        // to that level.
        RenderStep(query, *current, title, "upgrade.button.create");
    } else if (next) {
        RenderStep(query, *next, Format(texts.GetString("upgrade.title.upgrade"), next->Level),
                   "upgrade.button.upgrade");
    } else {
        RenderMaximum();
    }

    // The old watch goes first, so repeated renders do not pile up callbacks. The new one starts
    // last, when the cells and the subject that it reads are in place.
    _activityWatch.Dispose();
    _activityWatch = _lastRenderStore->Subscribe(this, [this] {
        if (!Owner().ActiveSelf()) return;
        if (IsUpgrading()) return Hide();
        ColourCosts();
    });
}

void UpgradeView::RenderStep(const UpgradeQuery& query, const IUnlockLevel& level, std::string_view title,
                             std::string_view actionKey) {
    const Shared<World> world = _lastRenderStore->State();
    _titleText->SetText(title);
    // Both buttons carry the same label, since just one of them is visible at a time.
    for (const auto& label : {_actionText, _lockText}) label->SetText(Localization().GetString(actionKey));

    bool isAllowed = true;
    // The operator does not short-circuit, so a cell is added for each requirement even after one
    // has failed. If the first is unmet and the second met, both are drawn and the panel is
    // locked.
    for (const auto& required : level.RequiredObjects()) isAllowed &= AddRequirement(*required, *world);

    // A lack of goods does not lock the button: the HUD offers to sell them.
    _actionButton->Owner().SetActive(isAllowed);
    _lockButton->SetActive(!isAllowed);

    for (const auto& cost : level.Collectables) _costCells.emplace_back(Ref{&AddCostCell()}, cost);
    // Forced, because the cells are new and still undrawn. If the goods held were the same as at
    // the last colouring, an unforced call would leave them so.
    ColourCosts(true);
    // Also brings the row back after the maximum had hidden it.
    _costParent->SetActive(_costParent->ChildCount() > 0);
    RenderDetails(query);
}

void UpgradeView::RenderMaximum() {
    _titleText->SetText(Localization().GetString("upgrade.max"));
    for (const auto& part : {_costParent, _detailsParent, _lockButton}) part->SetActive(false);
    _actionButton->Owner().SetActive(false);
}

bool UpgradeView::AddRequirement(const UnlockedObject& required, const World& world) {
    // A postfix of "3" asks for level 3. One that is no number gives 0, which asks for possession
    // without a minimum level.
    const int level = TryParseInt(required.Postfix).value_or(0);
    CollectableCostView& cell = AddCostCell();
    bool isMet = true;
    if (required.Type == ObjectType::Tool) {
        const auto tool = ParseEnum<ToolType>(required.Id);
        isMet = OwnsTool(OrBlank(world.Character), tool, level);
        cell.Render(tool, level, isMet);
    } else if (required.Type == ObjectType::Building) {
        const Shared<Building> building = world.FindBuilding(required.Id);
        // An unlocked building of level 2 meets a demand for 2 but not for 3. A missing building
        // fails, and its cell is drawn with a blank building's type.
        isMet = building && building->State != BuildingState::Locked && building->Level >= level;
        cell.Render(OrBlank(building).Type, level, isMet);
    }
    return isMet;
}

void UpgradeView::ColourCosts(bool force) {
    const Shared<World> world = _lastRenderStore->State();
    auto held = std::pair{world->Collectables, world->Character ? world->Character->Collectables : List<Collectable>{}};
    // The store also reports changes that have nothing to do with goods. Comparing both lists with
    // those of the last colouring avoids redrawing the cells for them.
    if (!force && held == _heldWhenColoured) return;
    _heldWhenColoured = std::move(held);
    const CompositeCollectable inventory = CombinedInventory(*world);
    for (const auto& [cell, cost] : _costCells) {
        // Holding exactly the amount is enough: a cost of 10 is covered by 10 and not by 9. An
        // entry whose cell is gone is skipped.
        if (cell) cell->Render(*cost, inventory.Safe(cost->Type) >= cost->Amount, world);
    }
}

CollectableCostView& UpgradeView::AddCostCell() {
    const auto cell = _costCellPrefab.Instantiate<CollectableCostView>(_costParent);
    cell->ClickListener().Subscribe(cell.Get(),
                                    [this](const FocusTarget& target) { _onCostClickSubject.OnNext(target); });
    return *cell;
}

void UpgradeView::RenderDetails(const UpgradeQuery& query) {
    Clear(_detailsParent, true);
    // The cast yields nothing at the top level or for another kind of level, so each block fills
    // rows just for its own kind. A tool gets no rows, and the area is hidden below. A missing
    // current level has already made Render return.
    if (const auto next = query.NextOpt().As<BuildingLevel>()) {
        const auto current = query.Current().As<BuildingLevel>();
        AddDetails(UpgradeDetailsType::People, static_cast<float>(current->MaxNpc), static_cast<float>(next->MaxNpc));
        AddDetails(UpgradeDetailsType::Soft, static_cast<float>(current->MaxCollectables),
                   static_cast<float>(next->MaxCollectables));
    }
    if (const auto next = query.NextOpt().As<BonfireLevel>()) {
        const auto current = query.Current().As<BonfireLevel>();
        AddDetails(UpgradeDetailsType::Radius, current->RadiusUnits, next->RadiusUnits);
        AddDetails(UpgradeDetailsType::People, current->NpcCount, next->NpcCount);
    }
    _detailsParent->SetActive(_detailsParent->ChildCount() > 0);
}

void UpgradeView::AddDetails(UpgradeDetailsType type, float oldValue, float newValue) {
    _detailsCellPrefab.Instantiate<UpgradeDetailsCell>(_detailsParent)->Render(type, oldValue, newValue);
}

}  // namespace Borea
