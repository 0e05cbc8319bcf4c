#pragma once

#include <vector>

#include "objects/sinks/PuffingSinkView.h"

namespace Borea {

/// A sink whose goods appear one by one as it fills.
class ProvisionSinkView final : public PuffingSinkView {
public:
    void Describe(Fields& field) override;

    void Render(const Sink& sink) override;
    Task<> DestroyAsync() override;

private:
    std::vector<Ref<SceneObject>> _progressItems;
    /// Switched off as the puff starts.
    std::vector<Ref<SceneObject>> _disabledItems;
};

}  // namespace Borea
