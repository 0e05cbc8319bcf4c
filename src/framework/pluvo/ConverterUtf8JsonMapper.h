#pragma once

#include "http/mappers/IMapper.h"

namespace Tarnis {

/// Writes and reads the bodies of JSON requests under the service settings. Only a record can be sent.
class ConverterUtf8JsonMapper final : public Pluvo::IMapper {
public:
    Pluvo::ByteArray AsBody(const std::any& value, const Pluvo::ValueType& type) const override;
    std::any FromResult(std::any result, const Pluvo::ValueType& type) const override;
};

}  // namespace Tarnis
