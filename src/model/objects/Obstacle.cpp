/*
 * Packs tiles into one save text and back. The name of the compression stands before the '!', and
 * reading goes by that name, so texts saved with another type still load.
 */
#include "model/objects/Obstacle.h"

#include <fmt/compile.h>

#include <cmath>

#include "base/Sequences.h"
#include "base/Text.h"
#include "model/converters/CompactItem.h"

namespace Borea {
namespace {

/// One decimal, with halves away from zero. A save holds a great many, so this keeps to whole numbers.
std::string HeightText(float height) {
    // 0.25 becomes 2.5, then 3 after adding the half, and is written "0.3".
    const int tenths = TruncateToInt(std::abs(height) * 10.0 + 0.5);
    // The sign needs a nonzero result, so -0.04 is written "0.0".
    return fmt::format(FMT_COMPILE("{}{}.{}"), height < 0 && tenths > 0 ? "-" : "", tenths / 10, tenths % 10);
}

std::string TileText(const Shared<ObstacleIndex>& tile) {
    // A separator within the id would split the tile wrongly when read back.
    tile->CheckStorable();
    return tile->Id + ':' + Join(tile->Points, ",", HeightText);
}

Shared<ObstacleIndex> ParseTile(std::string_view text) {
    const CompactItem item{text};
    // A tile without points must not hand an empty item to the number parser.
    return Share(ObstacleIndex{item[0], item[1].empty() ? std::vector<float>() : Map(Split(item[1], ','), ParseFloat)});
}

std::string PayloadOf(std::string_view text) {
    const std::vector<std::string> fields = Split(text, '!');
    // Without a '!' the text is the uncompressed payload.
    if (fields.size() == 1) return fields[0];
    const auto type = ParseEnum<CompressType>(fields[0]);
    return type == CompressType::None ? fields[1] : Compress::FromString(fields[1], type);
}

}  // namespace

void ObstacleIndex::CheckStorable() const {
    RejectSeparators(Id, ":;");
}

std::string TileIndicesConverter::Write(const List<ObstacleIndex>& tiles) {
    return NameOf(DefaultCompressType) + '!' + Compress::AsString(Join(tiles, ";", TileText), DefaultCompressType);
}

List<ObstacleIndex> TileIndicesConverter::Read(std::string_view text) {
    const std::string payload = PayloadOf(text);
    if (payload.empty()) return List<ObstacleIndex>::Empty();
    return Map(Split(payload, ';'), ParseTile);
}

}  // namespace Borea
