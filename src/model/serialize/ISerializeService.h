#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/RecordJson.h"

namespace Tarnis {

/// Turns records into JSON and back. A record comes back shared; a failure to read is a `Base::FormatError`.
class ISerializeService {
public:
    virtual ~ISerializeService() = default;

    template <class T>
    std::string AsString(const T& value) const {
        return Write(Base::CodecOf<T>, &value);
    }

    template <class T>
    Base::ReadResult<T> FromString(std::string_view text) const {
        Base::ReadResult<T> value{};
        Read(text, Base::CodecOf<Base::ReadResult<T>>, &value);
        return value;
    }

    template <class T>
    std::vector<std::uint8_t> AsBytes(const T& value) const {
        const std::string text = AsString(value);
        return {text.begin(), text.end()};
    }

    template <class T>
    Base::ReadResult<T> FromBytes(std::span<const std::uint8_t> bytes) const {
        return FromString<T>({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }

    /// For log lines, whose form nothing may rely on.
    template <class T>
    std::string AsStringUnsafe(const T& value) const {
        return AsString(value);
    }

    template <class T>
    Base::ReadResult<T> FromStringUnsafe(std::string_view text) const {
        return FromString<T>(text);
    }

protected:
    virtual std::string Write(const Base::ValueCodec& codec, const void* value) const = 0;
    virtual void Read(std::string_view text, const Base::ValueCodec& codec, void* value) const = 0;
};

}  // namespace Tarnis
