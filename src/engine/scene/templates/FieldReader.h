#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"

namespace Engine {

/// Sets the members that a `Describe` lists from the values it was given.
class FieldReader final : public Fields {
public:
    /// The name must outlive the reader.
    void Give(std::string_view name, FieldValue value) { _given.push_back({name, value}); }

    /// Throws when a value was given that nothing asked for.
    void RejectUnknown() const;

    bool IsReading() const override { return true; }

private:
    struct Given {
        std::string_view Name;
        FieldValue Value;
        bool IsUsed = false;
    };

    void Visit(std::string_view name, bool required, void* member, Reader read) override;

    std::vector<Given> _given;
};

}  // namespace Engine
