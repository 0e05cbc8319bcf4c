/*
 * Runs the map screen: it prepares the place views from the saved progress, pops them in one after
 * another, and scrolls to the place that most needs the player. Subscriptions are made once on
 * injection, while RenderAsync stores the world store that later taps and the energy view depend
 * on. Scroll changes are passed to the views, except during the automatic scroll, which ends with
 * one update of its own. Home and quest taps leave as events, and a tap on a locality opens its
 * level screen directly.
 */
#include "expeditions/map/ExpeditionsOverlay.h"

#include <algorithm>

#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "expeditions/map/ExpeditionsMapItemView.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/AsyncExtensions.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "ui/collectables/CollectableRecoveryView.h"
#include "world/IExpeditionsService.h"

namespace Borea {

void ExpeditionsOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("titleText", _titleText);
    field("backButton", _backButton);
    field("backText", _backText);
    field("energyView", _energyView);
    field("locationViews", _locationViews);
    field("canvasGroup", _canvasGroup);
    field.Optional("uiObjects", _uiObjects);
    field("scrollRect", _scrollRect);
    field("viewportRect", _viewportRect);
    field("contentRect", _contentRect);
    field.Inject("_expeditionsService", _expeditionsService);
}

void ExpeditionsOverlay::OnInjectComplete() {
    _titleText->SetText(Localization().GetString("expeditions.title"));
    _backText->SetText(Localization().GetString("back"));

    const auto isLevelScreen = [](const Ref<IOverlayBase>& overlay) { return overlay.As<ExpeditionOverlay>(); };
    // The energy view has to follow the level screen both when it opens and when it closes, hence
    // the pair of subscriptions; other screens are ignored.
    Ui().OpenListener().Subscribe(this, [this, isLevelScreen](const Ref<IOverlayBase>& overlay) {
        if (isLevelScreen(overlay)) RefreshEnergyView();
    });
    Ui().CloseListener().Subscribe(this, [this, isLevelScreen](const Ref<IOverlayBase>& overlay) {
        if (isLevelScreen(overlay)) RefreshEnergyView();
    });

    for (const auto& view : _locationViews) {
        if (const auto home = view.As<ExpeditionsMapDefaultView>()) {
            home->ClickListener().Subscribe(this, &ExpeditionsOverlay::OnHomeClick);
        } else if (const auto location = view.As<ExpeditionsMapLocationView>()) {
            location->SelectListener().Subscribe(this, &ExpeditionsOverlay::OnExpeditionClick);
            location->QuestListener().Subscribe(this, &ExpeditionsOverlay::OnExpeditionQuestClick);
        }
    }
    _backButton->ClickListener().Subscribe(this, &ExpeditionsOverlay::CloseAsync);
    // The scroll view tells its normalized position; the cards are placed by the content's anchored one.
    _scrollRect->ValueListener().Subscribe(this, [this] { OnScrollRectChanged(_contentRect->AnchoredPosition()); });
}

Task<> ExpeditionsOverlay::RenderAsync(WorldStore args) {
    _worldStore = std::move(args);
    for (const auto& view : _locationViews) {
        // The home view has no saved state to read, so only location views are initialized. This
        // comes before the effects and the scroll, which may already show cards and need to know
        // which places are unlocked.
        if (const auto location = view.As<ExpeditionsMapLocationView>()) location->Initialize();
    }
    RenderEffects();
    // The scroll runs on its own, so rendering completes without waiting for the delay and the
    // movement.
    AutoScrollTo().Forget();
    _energyView->Render(CollectableType::Energy, _worldStore);
    RefreshEnergyView();
    co_return;
}

void ExpeditionsOverlay::RenderEffects() {
    for (const auto& object : _uiObjects) object->SetLocalScale(Vector3::Zero);
    _canvasGroup->SetAlpha(0);
    Tweens::Fade(_canvasGroup, 1, 0.25f);

    // One running delay staggers the whole screen: the places start at 0.15, 0.20, 0.25 and so on,
    // and the other objects carry on where the places stopped. With four places the first of those
    // objects starts at 0.35.
    float delay = BaseDelay;
    for (const auto& view : _locationViews) {
        view->Render(delay);
        delay += 0.05f;
    }
    for (const auto& object : _uiObjects) {
        // The callback runs after the loop has moved on, so it captures its own copy of the
        // reference.
        Tweens::Scale(object, 1.0f, 0.25f).SetEase(Ease::OutBack).SetDelay(delay).OnPlay([object] {
            object->SetLocalScale(Vector3::One * ExpeditionsMapItemView::BaseSize);
        });
        delay += 0.05f;
    }
}

int ExpeditionsOverlay::AutoScrollIndex() const {
    const auto params = Params().Current<ParamsWrapper>();
    const auto user = User().Latest();
    const auto properties = user ? user->Properties<Properties>() : nullptr;
    const List<ExpeditionIndex> records = properties ? properties->Expeditions : nullptr;

    // Gives the position of the first record whose locality matches, skipping empty records, or -1
    // so that the next rule gets its turn.
    const auto find = [&](auto&& matches) -> int {
        for (int i = 0; i < records.Count(); ++i) {
            if (records[i] && matches(records[i]->Locality)) return i;
        }
        return -1;
    };
    // The rules run from most to least urgent: a running quest of the Quest type, then
    // collectables waiting, then hurdles, then a running quest of any type. An earlier rule wins
    // even when a later one would match a record nearer the start of the list.
    int index = find([&](LocalityType locality) {
        const RunningQuest quest = _expeditionsService->TryGetQuest(locality);
        return quest && quest.Index && quest.Index->Type == ExpeditionQuestType::Quest;
    });
    if (index < 0) index = find([&](LocalityType l) { return _expeditionsService->TryGetCollectables(l) != nullptr; });
    if (index < 0) index = find([&](LocalityType l) { return _expeditionsService->TryGetHurdles(l) != nullptr; });
    if (index < 0) index = find([&](LocalityType l) { return static_cast<bool>(_expeditionsService->TryGetQuest(l)); });
    if (index < 0) {
        // With nothing waiting, the result is the number of saved places marked FromMap, less one.
        // Three such records give 2, the last of them if they stand first in the list; none gives
        // -1.
        const int fromMap = CountIf(records, [&](const Shared<ExpeditionIndex>& record) {
            return Any(params->Expeditions->Values, [&](const Shared<ExpeditionValue>& value) {
                return value->FromMap && value->Locality == record->Locality;
            });
        });
        index = fromMap - 1;
    }
    return index;
}

Task<> ExpeditionsOverlay::AutoScrollTo() {
    co_await Delay(BaseDelay, DestroyToken());
    // The -1 for no target becomes 0, which means staying at the start.
    const int n = std::max(AutoScrollIndex(), 0);
    const float content = _contentRect->Size().Y;
    const float viewport = _viewportRect->Size().Y;
    const float item =
        _locationViews.empty() ? 0.0f : _locationViews.front()->Owner().GetComponent<RectTransform>()->Size().Y;
    // The index is taken as a number of item heights, limited to the distance the content can
    // travel. With items of 400, content of 2000 and a viewport of 1200, index 3 asks for 1200 but
    // gets 800, so the end is -800. Content shorter than the viewport doesn't move.
    const float end = -std::min(item * static_cast<float>(n), std::max(content - viewport, 0.0f));
    // Index 3 takes 0.75, while index 5 would take 1.25 and is cut to 1.
    const float duration = std::min(static_cast<float>(n) * ScrollItemDuration, ScrollDurationMax);

    // While the flag is set the views get no updates, so cards passed on the way don't bounce in
    // and out. The explicit call afterwards shows the cards at the final position, even when the
    // content didn't have to move.
    _isAutoScroll = true;
    co_await AsTask(Tweens::AnchoredMove(_contentRect, Axis::Y, end, duration).SetEase(Ease::OutCirc), DestroyToken());
    _isAutoScroll = false;
    OnScrollRectChanged(_contentRect->AnchoredPosition());
}

void ExpeditionsOverlay::RefreshEnergyView() {
    // Looks at the screens that are open now and not at which event came, so RenderAsync can call
    // it too.
    const bool isLevelScreenOpen =
        Any(Ui().Overlays(), [](const Ref<IOverlayBase>& overlay) { return overlay.As<ExpeditionOverlay>(); });
    _energyView->Owner().SetActive(!isLevelScreenOpen);
}

void ExpeditionsOverlay::OnScrollRectChanged(Vector2 position) {
    if (_isAutoScroll) return;
    // Each view compares with its own last state, so passing every position to all of them is
    // cheap.
    for (const auto& view : _locationViews) view->UpdateScrollPosition(position).Forget();
}

Task<> ExpeditionsOverlay::OnHomeClick() {
    // The event goes out in a temporary world alone, and before the screen closes; elsewhere the
    // home item just closes the map.
    if (_worldStore && _worldStore->State()->Type == WorldType::Temporary) _onHomeSubject.OnNext();
    co_await CloseAsync();
}

Task<> ExpeditionsOverlay::OnExpeditionClick(LocalityType locality) {
    // The level screen gets the same world store as the map, which isn't closed here.
    co_await Ui().OpenOverlayAsync<ExpeditionOverlay>({locality, _worldStore});
}

void ExpeditionsOverlay::OnExpeditionQuestClick(const std::string& questId) {
    _onQuestSubject.OnNext(questId);
}

}  // namespace Borea
