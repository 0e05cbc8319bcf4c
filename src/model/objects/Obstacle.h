#pragma once

#include <string>
#include <string_view>

#include "base/Compress.h"
#include "model/Model.h"

namespace Borea {

BOREA_ENUM(ObstacleType, None, Base, Avalanche, Complete);

/// One tile of an obstacle.
struct ObstacleIndex {
    std::string Id;
    /// The height of each vertex, saved to one decimal.
    List<float> Points;

    /// Throws `ContentError` when the id holds a separator of the saved text.
    void CheckStorable() const;

    static void Fields(auto&& field) {
        field("id", &ObstacleIndex::Id);
        field("points", &ObstacleIndex::Points);
    }
};

/// "Gzip!" and the base64 of the compressed text "id:0.5,1.0;id:...". That text is also read as it stands.
struct TileIndicesConverter {
    static constexpr std::string_view LoggedName = "IEnumerable<TileIndex>";
    static constexpr CompressType DefaultCompressType = CompressType::Gzip;

    static std::string Write(const List<ObstacleIndex>& tiles);
    static List<ObstacleIndex> Read(std::string_view text);
};

/// A field of snow tiles that the character ploughs through.
struct Obstacle {
    using Builder = RecordBuilder<Obstacle>;

    std::string Id;
    /// A reset of the field is pending.
    bool Clean = false;
    ObstacleType Type = ObstacleType::None;
    List<ObstacleIndex> Indices;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &Obstacle::Id);
        field("clean", &Obstacle::Clean);
        field("type", &Obstacle::Type);
        field("indices", &Obstacle::Indices, TileIndicesConverter{});
    }
};

}  // namespace Borea
