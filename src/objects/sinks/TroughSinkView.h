#pragma once

#include "objects/sinks/PuffingSinkView.h"

namespace Borea {

/// A sink whose trough fills up.
class TroughSinkView final : public PuffingSinkView {
public:
    void Describe(Fields& field) override;

    void Render(const Sink& sink) override;

private:
    Ref<SceneObject> _progress;
};

}  // namespace Borea
