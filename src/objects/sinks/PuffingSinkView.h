#pragma once

#include "objects/sinks/DefaultSinkView.h"

namespace Engine {
class ParticleSystem;
}

namespace Borea {

/// A panel with a prop that shows what has been delivered, and that leaves in a puff.
class PuffingSinkView : public DefaultSinkView, public ISinkDestroyable {
public:
    void Describe(Fields& field) override;

    Task<> DestroyAsync() override;

private:
    Ref<ParticleSystem> _puffVfx;
};

}  // namespace Borea
