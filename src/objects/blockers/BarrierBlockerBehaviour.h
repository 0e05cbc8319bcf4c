#pragma once

#include <vector>

#include "objects/blockers/BlockerBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Borea {

class CountdownView;
class IRenderService;

/// A rockfall that is blown up. It has a sink on each side from which it can be reached, and any one will do.
class BarrierBlockerBehaviour final : public BlockerBehaviour {
public:
    std::vector<Ref<SceneObject>> SinkPoints() const override { return _sinkPoints; }
    BarrierBlockerBehaviour() : BlockerBehaviour("sink.barrier-blocker") {}

    void Describe(Fields& field) override;

private:
    void OnInitialized() override;

    Task<> BlowUpAsync();
    void CompleteParts();
    void HideDynamite();

    Ref<SceneObject> _root;
    std::vector<Ref<SceneObject>> _dynamites;
    Ref<CountdownView> _countdownView;
    Ref<ParticleSystem> _explosionVfx;
    std::vector<Ref<SceneObject>> _sinkPoints;
    Service<IRenderService> _renderService;
};

}  // namespace Borea
