#pragma once

#include "engine/animation/cameras/ICameraSource.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Moves the `Camera` on its object to its source's shot, in the `Cameras` phase of every frame.
class CameraDriver final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetSource(Ref<ICameraSource> source) { _source = std::move(source); }

private:
    void OnEnable() override;
    void OnDisable() override { _tick.Dispose(); }

    void Drive();

    Ref<ICameraSource> _source;
    Subscription _tick;
};

}  // namespace Engine
