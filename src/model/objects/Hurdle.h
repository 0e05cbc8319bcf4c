#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Model.h"

namespace Borea {

/// The saved state of something that the character breaks with a tool.
struct Hurdle {
    using Builder = RecordBuilder<Hurdle>;

    std::string Id;
    /// Matched against the configured kinds in any letter case.
    std::string Type;
    /// The display level that it starts at, when that is not the top one.
    std::optional<int> StartLevel;
    /// The damage of the last hit.
    int LatestHit = 0;
    int LatestHealth = 0;
    List<std::string> Tags;
    /// The emissions already given.
    List<int> EmitIndices;

    bool Complete() const { return LatestHealth <= 0; }

    /// "id:type:startLevel:hit:health:tags:emitIndices".
    std::string ToString() const;
    /// "id" or "id:tags": all that is kept of a complete hurdle.
    std::string ToShortString() const;

    /// Throws `ContentError` when the id, the type or a tag holds a separator of the saved text.
    void CheckStorable() const;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &Hurdle::Id);
        field("type", &Hurdle::Type);
        field("startLevel", &Hurdle::StartLevel);
        field("latestHit", &Hurdle::LatestHit);
        field("latestHealth", &Hurdle::LatestHealth);
        field("tags", &Hurdle::Tags, Compare::ByItems{});
        field("emitIndices", &Hurdle::EmitIndices, Compare::ByItems{});
    }
};

/// The hurdles' texts joined by semicolons. Tags read back in lower case.
struct HurdlesConverter {
    static constexpr std::string_view LoggedName = "IEnumerable<Hurdle>";

    static std::string Write(const List<Hurdle>& hurdles);
    static List<Hurdle> Read(std::string_view text);
};

}  // namespace Borea
