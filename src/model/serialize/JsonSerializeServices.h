#pragma once

#include "model/serialize/ISerializeService.h"

namespace Tarnis {

/// A serialize service under one fixed set of settings.
template <Base::JsonSettings Settings>
class JsonSerializeService final : public ISerializeService {
protected:
    std::string Write(const Base::ValueCodec& codec, const void* value) const override {
        return Base::JsonWriter::TextOf(codec, value, Settings);
    }

    void Read(std::string_view text, const Base::ValueCodec& codec, void* value) const override {
        Base::JsonReader::ReadDocument(text, codec, value, Settings);
    }
};

/// The game's serialize service.
using ConverterJsonSerializeService = JsonSerializeService<Base::JsonSettings::Service>;

/// An alternative that writes plain fields only: enumerations as numbers, and no dictionaries.
using NativeJsonSerializeService = JsonSerializeService<Base::JsonSettings{.PlainFieldsOnly = true}>;

}  // namespace Tarnis
