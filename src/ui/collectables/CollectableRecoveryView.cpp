/*
 * Shows the held amount of one kind and, while its refill activity exists, a countdown. Render
 * looks up the refill settings and then subscribes to the store twice, for the amount and for the
 * activity. RenderActivity starts a repeating timer, whose Tick rewrites the time left until it
 * runs out.
 */
#include "ui/collectables/CollectableRecoveryView.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

// The id must be the lower-case name of the kind, as Render builds it. The result is empty when no
// such activity exists.
Shared<Activity> FindRecovery(const World& world, const std::string& id) {
    return FirstOrDefault(world.Activities, [&](const Shared<Activity>& activity) {
        return activity->Type == ActivityType::Collectable && activity->Id == id;
    });
}

}  // namespace

void CollectableRecoveryView::Describe(Fields& field) {
    field("icon", _icon);
    field("amountText", _amountText);
    field("recoveryGroup", _recoveryGroup);
    field("recoveryAmountText", _recoveryAmountText);
    field("timeText", _timeText);
    field("withMaximum", _withMaximum);
    field.Inject("_timeService", _timeService);
    field.Inject("_collectablesService", _collectablesService);
}

void CollectableRecoveryView::Render(CollectableType type, const WorldStore& store) {
    EnsureInjected();
    // Set before the subscriptions, because RenderAmount and Tick read it.
    _recovery =
        FirstOrDefault(Params().Current<ParamsWrapper>()->Collectables->Values, Where(&CollectableValue::Type, type));
    _icon->SetSprite(_collectablesService->FindSprite(type));
    _recoveryAmountText->SetText(_recovery ? Format("+{0}", _recovery->AmountPerTime) : "+");

    // Dropping the old subscription lets Render be called again for another kind without the
    // former one still writing the text.
    _amounts.Dispose();
    _amounts = store->Observe([type](const World& world) { return CombinedInventory(world).Safe(type); })
                   .Subscribe(this, &CollectableRecoveryView::RenderAmount);
    _activities.Dispose();
    _activities =
        store->Observe([id = ToLowerAscii(NameOf(type))](const World& world) { return FindRecovery(world, id); })
            .Subscribe(this, &CollectableRecoveryView::RenderActivity);
}

void CollectableRecoveryView::RenderAmount(int amount) {
    _amountText->SetText(_withMaximum && _recovery ? Format("{0}/{1}", amount, _recovery->MaxAmount) : ToText(amount));
}

void CollectableRecoveryView::RenderActivity(const Shared<Activity>& activity) {
    _timer.Dispose();
    if (activity) {
        // The timer is stored before the direct Tick, so that Tick can dispose it if the time is
        // already up. That call also fills the text without waiting for the first interval.
        _timer = Interval(LoopDelay).Subscribe(this, [this, activity] { Tick(*activity); });
        Tick(*activity);
    }
    SetActivity(static_cast<bool>(activity));
}

void CollectableRecoveryView::Tick(const Activity& activity) {
    const float duration = _recovery ? _recovery->AmountTimeSeconds : 0;
    // A refill of 300 s that started 120 s ago leaves 180 s. At 0 just the timer stops; the group
    // stays visible until the activity changes.
    const float left = duration - static_cast<float>(_timeService->Since(activity.StartedAt).TotalSeconds());
    if (left <= 0) return _timer.Dispose();
    _timeText->SetText(_timeService->DefaultFormat(TimeSpan::FromSeconds(left)));
}

void CollectableRecoveryView::SetActivity(bool isRunning) {
    _recoveryGroup->SetActive(isRunning);
    RectTransform& rectangle = RectTransform::Of(Owner());
    rectangle.SetSize(LayoutAxis::Vertical, isRunning ? MaxHeight : MinHeight);
    rectangle.RebuildLayout();
}

}  // namespace Borea
