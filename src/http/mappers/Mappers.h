/*
 * Declares mappers that carry no state, so one instance can serve many requests. The first three
 * work in both directions; the header mappers define FromResult alone, and their inherited AsBody
 * throws an InvalidCastError.
 */
#pragma once

#include "http/mappers/IMapper.h"

namespace Pluvo {

/// Hands bytes through.
class NopMapper final : public IMapper {
public:
    ByteArray AsBody(const std::any& value, const ValueType& type) const override;
    std::any FromResult(std::any result, const ValueType& type) const override;
};

// Takes and gives std::string whatever the ValueType says, as that argument is ignored.
class Utf8TextMapper final : public IMapper {
public:
    ByteArray AsBody(const std::any& value, const ValueType& type) const override;
    std::any FromResult(std::any result, const ValueType& type) const override;
};

/// JSON of plain fields, with enumerations as numbers. The game installs its own mapper instead.
class Utf8EngineJsonMapper final : public IMapper {
public:
    ByteArray AsBody(const std::any& value, const ValueType& type) const override;
    std::any FromResult(std::any result, const ValueType& type) const override;
};

// Gives an empty std::any when the response had a body, since the bytes then arrive instead of the
// headers.
class HeadersMapper final : public IMapper {
public:
    std::any FromResult(std::any result, const ValueType& type) const override;
};

class ContentLengthMapper final : public IMapper {
public:
    std::any FromResult(std::any result, const ValueType& type) const override;
};

class ContentTypeMapper final : public IMapper {
public:
    std::any FromResult(std::any result, const ValueType& type) const override;
};

}  // namespace Pluvo
