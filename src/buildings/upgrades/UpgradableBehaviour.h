#pragma once

#include "buildings/views/UpgradeViewContext.h"
#include "model/activities/Activity.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class ActivityView;
class BuildingBehaviour;
class IVirtualTimeService;
class UpgradeQuery;
class UpgradeView;
struct IUnlockLevel;

/// What the bonfire, the smithy, the hunters' lodge and the dormitories share: a panel whose click the HUD pays for,
/// and the countdown of that upgrade with its skip and its claim.
class UpgradableBehaviour : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// Each press of the panel's button. A late subscriber hears the earlier ones too.
    Observable<UpgradeViewContext> UpgradeClickedListener() const;

    const Ref<UpgradeView>& Panel() const { return _upgradeView; }

protected:
    explicit UpgradableBehaviour(UpgradeType type) : _type(type) {}

    /// Call it from `OnInitialized`. An upgrade that is over and needs no tap is completed before it returns.
    void FollowActivity();

    /// Applies the level. The activity has just been removed.
    virtual void OnUpgradeCompleted() = 0;

    BuildingBehaviour& Host() const { return *_buildingBehaviour; }
    IVirtualTimeService& Time() const { return *_timeService; }

    /// The upgrade's activity, or none.
    Shared<Activity> RunningActivity() const;
    bool InProgress() const;

    /// The next level, or the first while the thing is locked or not owned.
    int TargetLevel() const;

    void ShowPanel();
    void HidePanel();

private:
    UpgradeQuery Query() const;

    /// Blank when the configuration lacks the target level.
    Shared<IUnlockLevel> TargetEntry() const;
    void OnActivityUpdated(const Shared<Activity>& activity);
    void OnActivitySkip(int skipSeconds);
    void OnActivityComplete();

    UpgradeType _type;
    Ref<BuildingBehaviour> _buildingBehaviour;
    Ref<UpgradeView> _upgradeView;
    Ref<ActivityView> _activityView;
    Service<IVirtualTimeService> _timeService;
};

}  // namespace Borea
