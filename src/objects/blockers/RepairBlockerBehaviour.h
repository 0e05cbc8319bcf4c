#pragma once

#include <vector>

#include "engine/scene/templates/Template.h"
#include "objects/blockers/BlockerBehaviour.h"

namespace Engine {
class MeshRenderer;
}

namespace Borea {

class ICollectablesCacheService;

/// One piece of a rebuilt structure, with the sound of its going up.
struct BlockerRendererData {
    Ref<MeshRenderer> Renderer;
    InGameAudioType BuildSfx = InGameAudioType::None;

    void Describe(Fields& field);
};

/// Something broken that is rebuilt piece by piece as the goods arrive.
class RepairBlockerBehaviour : public BlockerBehaviour {
public:
    std::vector<Ref<SceneObject>> SinkPoints() const override { return {_sinkPoint}; }
    void Describe(Fields& field) override;

protected:
    using BlockerBehaviour::BlockerBehaviour;

    void OnInitialized() override;

private:
    void ShowRepaired(bool repaired);
    void RenderProgress();
    void RenderVfx(const BlockerRendererData& piece);

    Template _puffTemplate;
    std::vector<BlockerRendererData> _pieces;
    /// The broken state, with the pieces, and the repaired one.
    Ref<SceneObject> _locked;
    Ref<SceneObject> _idle;
    Ref<SceneObject> _sinkPoint;
    Service<ICollectablesCacheService> _cacheService;

    /// The game time from which the next building sound may play.
    double _nextSoundAt = 0;
};

/// A broken bridge.
class BridgeBlockerBehaviour final : public RepairBlockerBehaviour {
public:
    BridgeBlockerBehaviour() : RepairBlockerBehaviour("sink.bridge-blocker") {}
};

/// A broken ladder. One that is switched off when the world opens takes no part in it.
class LadderBlockerBehaviour final : public RepairBlockerBehaviour {
public:
    LadderBlockerBehaviour() : RepairBlockerBehaviour("sink.ladder-blocker") {}

private:
    void OnInitialized() override {
        if (Owner().ActiveInHierarchy()) RepairBlockerBehaviour::OnInitialized();
    }
};

}  // namespace Borea
