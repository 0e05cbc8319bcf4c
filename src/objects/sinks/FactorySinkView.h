#pragma once

#include "objects/sinks/BaseSinkView.h"

namespace Borea {

class ICutscenesService;

/// Shows nothing, since its building does. It takes goods except around a cutscene.
class FactorySinkView final : public BaseSinkView {
public:
    void Describe(Fields& field) override;

private:
    void OnInjectComplete() override;
    void PlayingUpdated(bool playing);

    Service<ICutscenesService> _cutscenesService;
};

}  // namespace Borea
