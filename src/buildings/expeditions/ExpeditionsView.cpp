/*
 * Shows the expeditions button and decides whether its mark is lit. The button starts hidden with
 * the mark off, and SetActive brings it in or takes it away. The mark is worked out anew when the
 * active quest changes and whenever the button is shown, so other changes, such as a new
 * expedition of the user, show up only at one of those moments.
 */
#include "buildings/expeditions/ExpeditionsView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/common/RecordChanges.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "world/IExpeditionsService.h"

namespace Borea {

namespace {

/// The localities that an expedition from the cities goes to, in the order they are asked.
constexpr LocalityType ExpeditionLocalities[] = {LocalityType::ForestSteams, LocalityType::AbandonedMines,
                                                 LocalityType::MountainPass, LocalityType::MountainCamp};

}  // namespace

void ExpeditionsView::Describe(Fields& field) {
    field("button", _button);
    field("buttonText", _buttonText);
    field("attentionObject", _attentionObject);
    field.Inject("_expeditionsService", _expeditionsService);
}

void ExpeditionsView::OnInjectComplete() {
    _buttonText->SetText(Localization().GetString("expeditions.title"));
    _button->ClickListener().Subscribe(this, [this] { _onClickSubject.OnNext(Unit{}); });
    _attentionObject->SetActive(false);
    Owner().SetActive(false);
}

void ExpeditionsView::OnInitialized() {
    Observe([](const World& world) { return OrBlank(world.Journal).ActiveQuestId; }).Subscribe(this, [this] {
        OnJournalUpdated();
    });
}

void ExpeditionsView::SetActive(bool isActive) {
    if (!isActive) return HideBounce(Owner());
    // Refreshed before the button appears, so that it does not come in with an outdated mark.
    OnJournalUpdated();
    ShowBounce(Owner());
}

bool ExpeditionsView::HasAttention() const {
    // The mark object itself holds the answer; there is no second flag to keep in step with it.
    return _attentionObject->ActiveSelf();
}

void ExpeditionsView::OnJournalUpdated() {
    const Shared<IReadOnlyUser> user = User().Latest();
    const List<ExpeditionIndex> expeditions = user ? user->Properties<Properties>()->Expeditions : nullptr;
    // Quests are looked for only in the localities of the user's own expeditions, while goods and
    // hurdles are looked for in the four fixed localities, whether or not the user has an
    // expedition there.
    const bool hasQuest = Any(expeditions, [this](const Shared<ExpeditionIndex>& expedition) {
        return static_cast<bool>(_expeditionsService->TryGetQuest(expedition->Locality));
    });
    const bool hasGoods = std::ranges::any_of(ExpeditionLocalities, [this](LocalityType locality) {
        return _expeditionsService->TryGetCollectables(locality) != nullptr;
    });
    const bool hasHurdles = std::ranges::any_of(ExpeditionLocalities, [this](LocalityType locality) {
        return _expeditionsService->TryGetHurdles(locality) != nullptr;
    });
    _attentionObject->SetActive(hasQuest || hasGoods || hasHurdles);
}

}  // namespace Borea
