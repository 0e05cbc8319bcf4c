#pragma once

#include <string>
#include <vector>

#include "model/objects/Sink.h"
#include "objects/RenderableBehaviour.h"
#include "presentation/audio/InGameAudioType.h"
#include "world/store/StoreBehaviour.h"

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

/// Bars a way until the goods configured for its type have been delivered to a hidden sink of its own. It opens once.
class BlockerBehaviour : public RenderableBehaviour<StoreBehaviour, ObjectType::Blocker, IRenderBlocker> {
public:
    void Describe(Fields& field) override;

    std::string Id() const final { return _id; }
    /// As the configuration and the objectives name it.
    std::string Type() const final { return _type; }
    bool Unblocked() const final { return _unblocked; }
    /// Where the player stands to deliver what opens it.
    virtual std::vector<Ref<SceneObject>> SinkPoints() const = 0;

protected:
    /// The key of its sink's title.
    explicit BlockerBehaviour(std::string titleKey) : _titleKey(std::move(titleKey)) {}

    /// For the kinds that start afresh in every run.
    void MakeNewId();
    std::string SinkId() const { return _id + Sink::AppendPostfix; }
    void AddSink(std::string id, const SceneObject& point);
    /// Fires once, when any of its sinks is completed; the blocker counts as unblocked from then on.
    Observable<> CompletionListener();
    void ReportUnblocked();

    IMultiChannelAudioService& Sounds() const { return *_audioService; }
    void PlayVariantOf(InGameAudioType sound, const Ref<SceneObject>& followTarget = {}) const;

    std::string _id;

private:
    std::string _type;
    /// Where delivered goods fly.
    Ref<SceneObject> _sinkTarget;
    Service<IMultiChannelAudioService> _audioService;

    std::string _titleKey;
    bool _unblocked = false;
};

}  // namespace Borea
