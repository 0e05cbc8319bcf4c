#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/scene/templates/Template.h"
#include "model/objects/Sink.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class MarkerBehaviour;
class SinkBehaviour;
struct UnlockedObject;

/// Keeps a component for each open sink of the locality, and turns every completed sink into what it unlocks.
class SinksBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

private:
    void OnInjectComplete() override;
    void OnInitialized() override;

    void OnSinksChanged();
    void ForgetRemoved(const World& world);
    void Show(const Sink& sink);

    void OnSinkCompleted(const Shared<Sink>& sink);
    Task<> RemoveNextFrameAsync(std::string id);
    void UnlockBuilding(const UnlockedObject& entry);
    void UnlockSource(const UnlockedObject& entry);
    static Ref<MarkerBehaviour> FindMarker(const std::string& id);

    Ref<SceneObject> _sinksParent;
    std::map<SinkType, Template> _sinkTemplates;

    std::map<std::string, Ref<SinkBehaviour>> _views;
    /// The completed sinks whose unlocks have been applied and that are still in the world.
    std::set<std::string> _rewarded;
};

}  // namespace Borea
