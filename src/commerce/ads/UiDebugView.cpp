/*
 * Shows debug texts for the active quest, the adverts and the offer countdowns, and is active only
 * in debug environments. `OnInjectComplete` subscribes each part to its own source: the store, the
 * advert service, the offers behaviour and the user. `_countdowns` lets the newest countdown take
 * over the one text that they all write to.
 */
#include "commerce/ads/UiDebugView.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "commerce/adoffers/AdOffersBehaviour.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Text.h"
#include "framework/ads/IAdsAfterDelayService.h"
#include "framework/context/IEnvironmentService.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/Properties.h"
#include "model/world/World.h"

namespace Borea {

void UiDebugView::Describe(Fields& field) {
    field.Optional("adsText", _adsText);
    field("currentQuestText", _currentQuestText);
    field("offersText", _offersText);
    field("offersLayout", _offersLayout);
    field.Optional("adOffersBehaviour", _adOffersBehaviour);
    field.Inject("_adsAfterDelayService", _adsAfterDelayService);
}

void UiDebugView::OnInjectComplete() {
    // Outside debug nothing is subscribed, so the inactive view does no work.
    if (!Environment().Debug()) return;
    Observe([](const World& world) {
        return world.Journal ? world.Journal->ActiveQuestId : "";
    }).Subscribe(this, &UiDebugView::RenderQuest);
    _adsAfterDelayService->DebugTextRefreshListener().Subscribe(this, [this](const std::string& text) {
        if (_adsText) _adsText->SetText(text);
    });
    if (_adOffersBehaviour) {
        _adOffersBehaviour->DebugTextRefreshListener().Subscribe(
            this,
            [this](const std::pair<std::string, float>& entry) { return CountDownAsync(entry.first, entry.second); });
    }
    User().UpdateListener().Subscribe(this, &UiDebugView::RenderUser);
}

void UiDebugView::OnInitialized() {
    EnsureInjected();
    Owner().SetActive(Environment().Debug());
}

void UiDebugView::RenderQuest(const std::string& questId) {
    // The id is also empty when the world has no journal.
    if (questId.empty()) return _currentQuestText->SetText("All quests completed");
    // The position comes from the order of the configured quests and is padded to three digits, so
    // 7 is shown as `007` before the id.
    const int position =
        FindIndex(Params().Current<ParamsWrapper>()->Progress->Quests, Where(&QuestValue::Id, questId));
    _currentQuestText->SetText(Format("Quest:\n{0:D3}-{1}", position, questId));
}

void UiDebugView::RenderUser(const Shared<IReadOnlyUser>& user) {
    const Shared<DevelopSettings> settings = user->Properties<Properties>()->DevelopSettings;
    _offersLayout->SetActive(settings && settings->ShowAdsOfferDebugText);
}

Task<> UiDebugView::CountDownAsync(std::string name, float seconds) {
    // Each call takes the next number, and an older loop ends once it sees that the number has
    // moved on. If `Delay` runs as 1 and `Timeout` starts as 2, the first loop stops at its next
    // check instead of writing over the second.
    const int countdown = ++_countdowns;
    while (seconds > 0 && countdown == _countdowns) {
        seconds -= GameTime().Delta;
        _offersText->SetText(Format("{0}: {1:F1}s", name, seconds));
        co_await NextFrame();
    }
}

}  // namespace Borea
