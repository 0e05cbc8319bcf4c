#pragma once

#include "model/activities/Activity.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class BuildingBehaviour;
class BuildingBuildView;
class IVirtualTimeService;

/// Shows a building's build activity as a scaffold with a countdown, and finishes the building when it has run out.
class BuildingBuildBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;
    void Initialize(WorldStore store, Ref<BuildingBehaviour> building);

    SceneObject& BuildView() const;

    /// Whether the build activity exists and has started.
    bool HasActivity() const;

    /// Shows or hides the construction. `fromStart` is for one that is restored at loading.
    void RefreshVisual(bool fromStart);
    Observable<> RefreshVisualListener() const { return _refreshVisualSubject; }

    /// A construction has ended without changing the building's state, which was not Locked.
    Observable<> RebuiltListener() const { return _rebuiltSubject; }

private:
    void OnInitialized() override;
    Shared<Activity> BuildActivity() const;
    float BuildSeconds() const;
    void OnActivitiesUpdated();
    void OnActivitySkip(int skipSeconds);
    void OnActivityComplete();

    Ref<BuildingBuildView> _buildView;
    Ref<BuildingBehaviour> _buildingBehaviour;
    Service<IVirtualTimeService> _timeService;
    Subject<> _refreshVisualSubject;
    Subject<> _rebuiltSubject;
};

}  // namespace Borea
