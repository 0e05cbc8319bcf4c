#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "model/collectables/CollectableType.h"
#include "world/store/IStore.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class ICollectablesService;
class IVirtualTimeService;
struct Activity;
struct CollectableValue;

/// The counter of a kind that refills over time, with the countdown to the next refill.
class CollectableRecoveryView final : public InjectContextBehaviour {
public:
    /// Its height without and with the countdown.
    static constexpr float MinHeight = 100;
    static constexpr float MaxHeight = 125;
    static constexpr double LoopDelay = 0.5;

    void Describe(Fields& field) override;

    /// Follows the store from now on.
    void Render(CollectableType type, const WorldStore& store);

private:
    void RenderAmount(int amount);
    void RenderActivity(const Shared<Activity>& activity);
    void Tick(const Activity& activity);
    void SetActivity(bool isRunning);

    Ref<Image> _icon;
    Ref<Text> _amountText;
    Ref<SceneObject> _recoveryGroup;
    Ref<Text> _recoveryAmountText;
    Ref<Text> _timeText;
    bool _withMaximum = false;
    Service<IVirtualTimeService> _timeService;
    Service<ICollectablesService> _collectablesService;
    /// Absent for a kind that the configuration does not refill.
    Shared<CollectableValue> _recovery;
    Subscription _amounts;
    Subscription _activities;
    Subscription _timer;
};

}  // namespace Borea
