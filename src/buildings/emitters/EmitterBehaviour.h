#pragma once

#include <string>
#include <vector>

#include "model/objects/Emitter.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class ActivityView;
class BuildingBehaviour;
class BuildingEffectsBehaviour;
class EmitterTileBehaviour;
class IVirtualTimeService;
class ProgressView;
struct Building;

/// A building's bed of crops, which grows on a stored timer, is harvested tile by tile and then grows again.
class EmitterBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// Its building's.
    std::string Id() const;
    const std::vector<Ref<EmitterTileBehaviour>>& Tiles() const { return _tiles; }

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void OnDestroy() override;

    Shared<Emitter> Record() const;
    Shared<EmitterValue> Value() const;
    /// Of its configuration, 0 without one.
    double ProcessingSeconds() const;
    /// A copy whose growth starts now.
    Shared<Emitter> Restarted(const Emitter& emitter) const;
    float HarvestedShare(const Emitter& emitter) const;
    void HideViews();
    void StopCheck();

    void OnBuilderUpdated(const Shared<Building>& building);
    void OnBrokenUpdated(const Emitter& emitter);
    Task<> OnEmitterUpdated(Shared<Emitter> emitter);
    /// The record to go on with: a copy whose growth starts once the building's effects are over.
    Task<Shared<Emitter>> UpdateAfterEffectAsync(Shared<Emitter> emitter);
    void RenderGrowth(const Emitter& emitter);
    void RenderRipe(const Emitter& emitter);
    void StartNextGrowth();

    void RenderTimer(const Emitter& emitter);
    void OnPrepareComplete(const Shared<Emitter>& emitter);
    void OnTileCompleted(const Ref<EmitterTileBehaviour>& tile);
    void OnActivitySkip(int seconds);

    Ref<BuildingBehaviour> _buildingBehaviour;
    Ref<BuildingEffectsBehaviour> _effectsBehaviour;
    Ref<ActivityView> _activityView;
    Ref<ProgressView> _progressView;
    Service<IVirtualTimeService> _timeService;

    /// The tiles below it.
    std::vector<Ref<EmitterTileBehaviour>> _tiles;
    /// The state last taken up.
    EmitterState _currentState = EmitterState::None;
    /// Ends the wait for the building's effects when another state comes first.
    CancellationSource _takingUp;
    Subscription _timerDisposable;
};

}  // namespace Borea
