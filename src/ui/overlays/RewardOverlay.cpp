#include "ui/overlays/RewardOverlay.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/logger/ILoggerService.h"
#include "ui/overlays/RewardCellView.h"

namespace Borea {
namespace {

int RewardsCountOf(const RewardOverlayContext& context) {
    return context.Collectables.IsPresent() ? context.Collectables.Count() : 1;
}

std::string TitleKeyOf(const RewardOverlayContext& context) {
    if (!context.Collectables.IsPresent()) return ToLowerAscii(NameOf(context.ToolType));
    return context.Collectables.Count() == 1 ? ToLowerAscii(NameOf(context.Collectables[0]->Type)) : "resources";
}

}  // namespace

void RewardOverlay::Data::Describe(Fields& field) {
    field.Required("rewardsCount", RewardsCount);
    field("cellsRoot", CellsRoot);
    field("cellAppearDuration", CellAppearDuration);
    field("cellsAppearInterval", CellsAppearInterval);
}

void RewardOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("shade", _shade);
    field("titleText", _titleText);
    field("title", _title);
    field("tapToContinueText", _tapToContinueText);
    field("tapToContinue", _tapToContinue);
    field("closeButton", _closeButton);
    field("rareGroup", _rareGroup);
    field("rareAnimation", _rareAnimation);
    field("layouts", _layouts);
}

void RewardOverlay::OnInjectComplete() {
    _tapToContinueText->SetText(Localization().GetString("reward.taptocontinue"));
}

Task<> RewardOverlay::RenderAsync(RewardOverlayContext context) {
    // A reward screen with nothing on it would say that something was given: it is not shown, and the log says why.
    if (context.Collectables.IsPresent() &&
        !Any(context.Collectables, [](const Shared<Collectable>& reward) { return reward->Amount > 0; })) {
        Logger().Warning(Format("[RewardOverlay]: No rewards to show in {0}", Owner().Name()));
        co_return co_await CloseAsync();
    }
    _title->SetActive(false);
    _tapToContinue->SetActive(false);
    _rareGroup->SetAlpha(0);
    // A reward given on a screen, as a trade's or a purchase's is, stands alone.
    if (_shade && Ui().Overlays().size() > 1) _shade->SetAlpha(1);
    if (context.RareReward) _rareAnimation.Play([this](float alpha) { _rareGroup->SetAlpha(alpha); }, this);

    const Data layout = ChooseLayout(RewardsCountOf(context));
    if (!layout.CellsRoot) co_return;
    for (const Data& each : _layouts) each.CellsRoot->SetActive(each.CellsRoot == layout.CellsRoot);

    _titleText->SetText(Localization().GetString(TitleKeyOf(context)));
    co_await RevealAsync(layout, RenderCells(layout, context));
    if (IsAlive()) _closeButton->ClickListener().Subscribe(this, &RewardOverlay::CloseAsync);
}

RewardOverlay::Data RewardOverlay::ChooseLayout(int rewardsCount) const {
    if (const auto layout = FindFirst(_layouts, Where(&Data::RewardsCount, rewardsCount))) return *layout;
    Logger().Warning(
        Format("No data found for rewardsCount={0} in {1}. Got last possible", rewardsCount, Owner().Name()));
    return _layouts.empty() ? Data{} : _layouts.back();
}

RewardOverlay::Cells RewardOverlay::RenderCells(const Data& layout, const RewardOverlayContext& context) {
    Cells shown;
    for (const auto& cell : layout.CellsRoot->GetComponentsInChildren<RewardCellView>()) {
        if (std::ssize(shown) == RewardsCountOf(context)) {
            cell->Owner().SetActive(false);
            continue;
        }
        if (context.Collectables.IsPresent()) {
            cell->Render(*context.Collectables[std::ssize(shown)], context.RareReward);
        } else {
            cell->Render(context.ToolType, context.RareReward);
        }
        shown.push_back(cell);
    }
    return shown;
}

/// Ends without a failure when the screen is closed meanwhile, so that its opener goes on.
Task<> RewardOverlay::RevealAsync(Data layout, Cells cells) {
    co_await ShowBounceAsync(_title);

    float delay = 0;
    for (const auto& cell : cells) {
        Timer(delay).Subscribe(this, [cell, duration = layout.CellAppearDuration] { cell->ShowBounce(duration); });
        delay += layout.CellsAppearInterval;
    }
    co_await Delay(layout.CellAppearDuration + delay);

    if (IsAlive()) co_await ShowBounceAsync(_tapToContinue);
}

}  // namespace Borea
