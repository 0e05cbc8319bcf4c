#pragma once

#include <vector>

#include "base/Subject.h"
#include "model/expeditions/Expedition.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Borea {

class IExpeditionsService;
class ObjectiveView;

/// The list of the running expedition's objectives. It lays out a row for each objective of the level, as far as
/// it has rows, keeps them up to date, reports the progress and tells once when every objective is met.
class ObjectivesBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// Once, when the objectives are all met; nothing afterwards.
    Observable<Unit> CompleteListener() const { return _onCompleteSubject; }
    /// The tracked level, when the objectives are met by force, so that its hurdles can be cleared.
    Observable<Shared<ExpeditionLevel>> ClearAreaFromHurdlesListener() const { return _clearAreaFromHurdlesSubject; }

    /// Meets every objective at once.
    void Complete();

    /// The level whose objectives are tracked; none before the first expedition record or when none is configured.
    const Shared<ExpeditionLevel>& Level() const { return _cachedLevel; }

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void OnExpeditionUpdated(const Shared<Expedition>& expedition);
    void LayOut(const Expedition& expedition);

    Ref<Text> _noticeText;
    std::vector<Ref<ObjectiveView>> _views;
    Service<IExpeditionsService> _expeditionsService;
    float _latestProgress = 0;
    bool _hasLevel = false;
    Shared<ExpeditionLevel> _cachedLevel;
    std::vector<std::pair<Shared<IAmountable>, Ref<ObjectiveView>>> _viewContexts;
    SubscriptionGroup _disposables;
    Subject<Unit> _onCompleteSubject;
    Subject<Shared<ExpeditionLevel>> _clearAreaFromHurdlesSubject;
};

}  // namespace Borea
