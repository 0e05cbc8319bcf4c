#pragma once

#include <string>

#include "model/objects/Emitter.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Animator;
}

namespace Borea {

class HurdleBehaviour;

/// One plant of a field: a growing model, and the hurdle that takes its place when it is ripe.
class EmitterHurdleBehaviour final : public StoreBehaviour {
public:
    /// The growth animation's parameter, from 0 to 1.
    static constexpr std::string_view PercentKey = "Percent";

    void Describe(Fields& field) override;

    /// New for each plant.
    std::string HurdleId() const;
    Observable<Ref<HurdleBehaviour>> DestroyListener() const;
    const Ref<HurdleBehaviour>& Hurdle() const { return _hurdle; }

    void SetState(EmitterState state);
    /// From 0 to 1; it shows only while the plant grows.
    void SetProgress(float progress);
    /// How far the growing plant is shown.
    float Progress() const;

private:
    void OnInitialized() override;

    Ref<Animator> _animator;
    Ref<HurdleBehaviour> _hurdle;
};

}  // namespace Borea
