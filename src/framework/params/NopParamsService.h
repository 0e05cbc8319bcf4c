#pragma once

#include "framework/params/IParamsService.h"

namespace Tarnis {

/// Has no configuration.
class NopParamsService final : public IParamsService {
private:
    AnyValue Loaded() const override { return {}; }
};

}  // namespace Tarnis
