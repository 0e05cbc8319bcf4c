/*
 * Draws the places of the expedition map and turns taps on them into events for the owner to
 * handle. The base class holds the title, the pop-in and the card that bounces in or out as the
 * place scrolls through view. The home view is unlocked from the start, while a location view has
 * to run Initialize first, since that reads the saved progress and decides between hidden, locked,
 * quest mode and progress mode. Scroll updates then use that unlocked state to decide whether the
 * card may show.
 */
#include "expeditions/map/ExpeditionsMapItemView.h"

#include <set>

#include "base/Format.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/effects/Shine.h"
#include "engine/ui/widgets/Button.h"
#include "expeditions/progress/ExpeditionProgress.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "ui/widgets/ContextButtonBehaviour.h"
#include "world/IExpeditionsService.h"

namespace Borea {

void ExpeditionsMapItemView::Describe(Fields& field) {
    field.Required("locality", _locality);
    field("viewLayout", _viewLayout);
    field("titleText", _titleText);
}

void ExpeditionsMapItemView::OnInjectComplete() {
    const std::string title = Localization().GetString(Format("expeditions.map.{0}", NameOf(_locality)));
    _titleText->SetText(MoveLastWordToNewLine(title));
}

// Cancels the bounce that may still be running, since it works on the card of an item that is
// going away.
void ExpeditionsMapItemView::OnDestroy() {
    if (_source) _source->Cancel();
}

void ExpeditionsMapItemView::Render(float delay) {
    // Clearing the flag together with the card keeps both in step, so the next scroll update that
    // finds the item in view counts as a change and shows the card.
    _latestActive = false;
    _viewLayout->SetActive(false);
    Owner().SetLocalScale(Vector3::Zero);
    // The item waits at zero scale through the delay; the play callback then puts it at BaseSize,
    // 0.65, on its way to full size.
    Tweens::Scale(Ref<SceneObject>(Owner()), 1.0f, 0.25f).SetEase(Ease::OutBack).SetDelay(delay).OnPlay([this] {
        Owner().SetLocalScale(Vector3::One * BaseSize);
    });
}

bool ExpeditionsMapItemView::IsInView(float itemY, float scrollY) {
    // The lower bound is inclusive and the upper one exclusive. With scrollY at -500 the band runs
    // from 500 up to but not including 1800, so an item at 500 is in view and one at 1800 is not.
    return itemY >= -scrollY && itemY - MinOffset < -scrollY;
}

Task<> ExpeditionsMapItemView::UpdateScrollPosition(Vector2 position) {
    const bool inView = IsInView(Owner().LocalPosition().Y, position.Y);
    // Scrolling calls this very often, so nothing happens until the item crosses the edge of the
    // band; otherwise each call would restart the bounce.
    if (inView == _latestActive) co_return;
    _latestActive = inView;
    // A quick scroll can reverse the direction in mid-bounce. The old animation is cancelled
    // before the new one gets its own token, so that the two don't fight over the same card.
    if (_source) _source->Cancel();
    _source = std::make_shared<CancellationSource>();
    const CancellationToken token = _source->Token();
    // A locked place takes the hide branch even in view. The flag above records the view state and
    // not the card, so a later unlock shows the card after the place has left the band and come
    // back.
    if (inView && Unlocked()) {
        co_await ShowBounceAsync(_viewLayout, token);
    } else {
        co_await HideBounceAsync(_viewLayout, token);
    }
}

void ExpeditionsMapDefaultView::Describe(Fields& field) {
    ExpeditionsMapItemView::Describe(field);
    field("homeButton", _homeButton);
    field("homeText", _homeText);
}

void ExpeditionsMapDefaultView::OnInjectComplete() {
    ExpeditionsMapItemView::OnInjectComplete();
    _homeText->SetText(Localization().GetString("expeditions.map.home"));
    _homeButton->ClickListener().Subscribe(this, [this] { _onClickSubject.OnNext(); });
}

void ExpeditionsMapLocationView::Describe(Fields& field) {
    ExpeditionsMapItemView::Describe(field);
    field.Optional("selectShiny", _selectShiny);
    field("selectButton", _selectButton);
    field("selectText", _selectText);
    field("goButton", _goButton);
    field("goText", _goText);
    field("lockLayout", _lockLayout);
    field("unlockLayout", _unlockLayout);
    field("attentionLayout", _attentionLayout);
    field("progressLayout", _progressLayout);
    field("progressFill", _progressFill);
    field("progressText", _progressText);
    field("questLayout", _questLayout);
    field("questText", _questText);
    field.Inject("_expeditionsService", _expeditionsService);
}

void ExpeditionsMapLocationView::OnInjectComplete() {
    ExpeditionsMapItemView::OnInjectComplete();
    _selectText->SetText(Localization().GetString("expeditions.map.select"));
    _goText->SetText(Localization().GetString("expeditions.map.go"));
    _questText->SetText(Localization().GetString("expeditions.map.quest"));
    _selectButton->ClickListener().Subscribe(this, [this] { _onSelectSubject.OnNext(_locality); });
    // The quest id is read at the moment of the tap, so the button follows whatever the last
    // Initialize stored.
    _goButton->ClickListener().Subscribe(this, [this] { _onQuestSubject.OnNext(_currentQuestId); });
}

void ExpeditionsMapLocationView::Initialize() {
    const auto params = Params().Current<ParamsWrapper>();
    // Levels that belong to a quest are left out, so they count neither for the place being on the
    // map nor for the total of the progress bar.
    const int levels = CountIf(params->Expeditions->Levels, [&](const Shared<ExpeditionLevel>& level) {
        return level->Locality == _locality && level->ExpeditionQuestId.empty();
    });
    if (levels == 0) {
        // A place with nothing to play is not on the map at all.
        _viewLayout->SetActive(false);
        _unlocked = false;
        Owner().SetActive(false);
        return;
    }

    const auto record = FindExpeditionProgress(User().Latest(), _locality);
    // A saved record for the locality is what unlocks it, even if that record holds no levels yet.
    _unlocked = record != nullptr;
    _lockLayout->SetActive(!_unlocked);
    _unlockLayout->SetActive(_unlocked);
    if (!_unlocked) return;

    Shared<ExpeditionQuest> quest;
    // The first open quest that is configured for this locality wins, whatever its target type;
    // the type decides afterwards whether the card goes into quest mode.
    for (const auto& index : record->Quests) {
        if (!index || index->Completed) continue;
        const auto found = FirstOrDefault(params->Expeditions->Quests, Where(&ExpeditionQuest::Id, index->Id));
        if (found && found->Locality == record->Locality) {
            quest = found;
            break;
        }
    }
    const bool isQuestMode = quest && quest->TargetType == ExpeditionQuestType::Quest;

    // A set of level numbers counts a level once even if the record lists it twice: completed
    // entries 1, 2 and 2 out of five levels give "2/5".
    std::set<int> completed;
    for (const auto& index : record->Levels) {
        if (index->State == ExpeditionLevelState::Completed) completed.insert(index->Level);
    }
    const bool attention = static_cast<bool>(_expeditionsService->TryGetQuest(_locality)) ||
                           _expeditionsService->TryGetCollectables(_locality) != nullptr ||
                           _expeditionsService->TryGetHurdles(_locality) != nullptr;
    _currentQuestId = quest ? quest->Id : "";

    _selectButton->Owner().SetActive(!isQuestMode);
    _progressLayout->SetActive(!isQuestMode);
    _goButton->Owner().SetActive(isQuestMode);
    _questLayout->SetActive(isQuestMode);
    _attentionLayout->SetActive(attention);
    if (isQuestMode) return;

    _selectButton->RenderEffects(attention, false);
    if (_selectShiny) {
        if (attention) {
            _selectShiny->Play();
        } else {
            _selectShiny->Stop();
        }
    }
    RenderProgress(static_cast<int>(completed.size()), levels);
}

void ExpeditionsMapLocationView::RenderProgress(int current, int max) {
    _progressText->SetText(Format("{0}/{1}", current, max));
    // The cast keeps the fraction, so 2 of 5 fills 0.4 where integer division would give 0. A
    // maximum of zero gives an empty bar instead of a division by zero.
    _progressFill->SetFill(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f);
}

}  // namespace Borea
