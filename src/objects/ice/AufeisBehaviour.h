#pragma once

#include <string>
#include <vector>

#include "base/Subject.h"
#include "model/objects/Aufeis.h"
#include "objects/RenderableBehaviour.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Borea {

class ActivityView;
class AufeisHurdleBehaviour;
class ICollectablesCacheService;
class IVirtualTimeService;
class ProgressView;
struct BaseValuesWrapper;

/// A field of ice blocks that the shovel breaks. Once enough are broken the rest are granted, and after a while all
/// grow back. Its own object carries the trigger by which the character notices it.
class AufeisBehaviour final : public RenderableBehaviour<StoreBehaviour, ObjectType::Aufeis> {
public:
    /// Seconds from the last block of a run to its dispatch.
    static constexpr double UpdateDelay = 0.5;

    void Describe(Fields& field) override;

    std::string Id() const override { return _id; }
    const std::vector<Ref<AufeisHurdleBehaviour>>& Hurdles() const { return _hurdles; }
    /// Each block as it is taken.
    Observable<Ref<AufeisHurdleBehaviour>> HurdleListener() const { return _onHurdleSubject; }

    /// Whether the collider's bounds meet those of a standing block.
    bool TryIntersected(const Ref<Collider>& other) const;

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    Shared<Aufeis> Record() const;
    bool IsIn(EmitterState state) const;
    Shared<BaseValuesWrapper> Values() const;
    int CountStored(EmitterState state) const;
    /// The world's blocks, with this field's put in that state.
    List<AufeisHurdle> HurdlesIn(EmitterState state) const;
    void AddRecords();

    void OnAufeisesUpdated();
    void RenderRecovery(const Aufeis& field);
    void RenderProgress();

    void OnHurdleTriggered(const Ref<AufeisHurdleBehaviour>& hurdle);
    bool CanCarryMore() const;
    void OnTakeHurdle(const Ref<AufeisHurdleBehaviour>& hurdle);
    void ApplyChanges();
    void Grant(int amount);

    void OnProcessComplete();
    void OnPrepareComplete();
    void OnActivitySkip(int seconds);
    Task<> UpdateViewsAsync();

    std::string _id;
    Ref<ActivityView> _activityView;
    Ref<ProgressView> _progressView;
    Ref<ParticleSystem> _breakVfx;
    Service<IVirtualTimeService> _timeService;
    Service<ICollectablesCacheService> _cacheService;

    /// The blocks below it.
    std::vector<Ref<AufeisHurdleBehaviour>> _hurdles;
    /// The blocks broken by hand in this cycle, and how many must be before the rest are granted.
    int _takenCount = 0;
    int _autoReceiveCount = 0;
    /// Taken and not yet dispatched.
    std::vector<Shared<AufeisHurdle>> _changes;
    Subscription _recoveryTimer;
    Subscription _batchTimer;
    Subscription _ledger;
    Subject<Ref<AufeisHurdleBehaviour>> _onHurdleSubject;
};

}  // namespace Borea
