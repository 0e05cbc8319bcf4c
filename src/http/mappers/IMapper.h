#pragma once

#include <any>

#include "base/Errors.h"
#include "http/utils/ByteArray.h"

namespace Pluvo {

class ValueType;

/// Turns a typed body into bytes and a raw response into the awaited type. An empty `std::any` stands for none.
class IMapper {
public:
    virtual ~IMapper() = default;

    /// A mapper that serves results only leaves this as it is.
    virtual ByteArray AsBody(const std::any& /*value*/, const ValueType& /*type*/) const {
        throw Base::InvalidCastError("the mapper makes no bodies");
    }

    /// `result` is the `ByteArray` that was downloaded or, when that is empty, the response's `Engine::HeaderMap`.
    virtual std::any FromResult(std::any result, const ValueType& type) const = 0;
};

}  // namespace Pluvo
