#pragma once

#include <string>

#include "model/common/Kinds.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class BuildingBehaviour;
class IRenderService;
class SourceView;
class TransportTriggerBehaviour;
struct Building;
struct Source;

/// The pier: the fish pile that the boat fills, the rings for boarding and landing, and the moored boat.
class PierBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// The pile that the drop ring at the pier fills.
    std::string SourceId() const;

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void OnBuildingUpdated(const Shared<Building>& building);
    void OnSourceUpdated(const Shared<Source>& source);
    void RenderTransport(TransportType transport);
    Task<> OnChangeTransport(TransportType transport);

    Ref<SceneObject> _boatObject;
    Ref<SceneObject> _sourceParent;
    Ref<SourceView> _sourceView;
    Ref<TransportTriggerBehaviour> _enterTrigger;
    Ref<TransportTriggerBehaviour> _exitTrigger;
    Ref<BuildingBehaviour> _building;
    Service<IRenderService> _renderService;
};

}  // namespace Borea
