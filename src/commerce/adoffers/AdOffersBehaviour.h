#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Subject.h"
#include "engine/scene/templates/Template.h"
#include "model/ads/AdOfferTrigger.h"
#include "ui/alerts/TappedAdvert.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class AdOfferView;
class ICollectablesUiService;

/// Offers a collectable for a rewarded advert on the home HUD, now and then: after a quiet delay, a time-out, a new
/// quest or a sink that lacked something may bring a bubble, which favours what the quest needs.
class AdOffersBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// The developer HUD's countdowns: "Delay", "Timeout" and "Display Delay", in seconds.
    Observable<std::pair<std::string, float>> DebugTextRefreshListener() const { return _debugTextRefreshSubject; }

private:
    void OnInitialized() override;
    void OnDestroy() override;

    void StartDelay();
    void ActivateTriggers();
    void StartTimeOut();
    Task<> TimeoutExpired();
    Task<> OnQuestChanged();
    Task<> OnNotEnough(List<Collectable> missing);
    Task<> TriggerNext(AdOfferTriggerType type, std::vector<CollectableType> requiredCollectables);
    std::vector<CollectableType> FetchQuestRequiredCollectables() const;
    Shared<Collectable> FetchCollectable(const AdOfferTrigger& trigger,
                                         const std::vector<CollectableType>& required) const;
    Task<> ShowOfferAsync(Shared<AdOfferTrigger> trigger, Shared<Collectable> collectable);
    Task<> OnOfferClicked(Ref<AdOfferView> bubble, Shared<Collectable> collectable);
    void OnOfferExpired(const Ref<AdOfferView>& bubble);

    Ref<SceneObject> _adOffersParent;
    Template _adOfferTemplate;
    Service<ICollectablesUiService> _collectablesUiService;

    ReactiveProperty<std::string> _questIdProperty;
    Subject<std::pair<std::string, float>> _debugTextRefreshSubject;
    bool _triggersActive = false;
    /// The advert of a bubble plays: a second tap in the same frame as the first is that tap again.
    TappedAdvert _advert;
    Subscription _delayDisposable;
    Subscription _timeoutDisposable;
};

}  // namespace Borea
