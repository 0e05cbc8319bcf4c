/*
 * Stores hurdles as text, with ";" between hurdles, ":" between fields and "," inside tags and
 * indices. Complete() selects a short form of id and tags; other hurdles get all seven fields. The
 * reader tells the forms apart by the number of fields.
 */
#include "model/objects/Hurdle.h"

#include <fmt/format.h>

#include "base/Sequences.h"
#include "base/Text.h"
#include "model/converters/CompactItem.h"

namespace Borea {
namespace {

List<std::string> ParseTags(std::string_view text) {
    // Tags are lowered on reading, so capitals do not survive a round trip.
    return Split(ToLowerAscii(text), ',');
}

Hurdle ParseHurdle(std::string_view text) {
    const CompactItem item{text};
    // Short form: "a1:big,old" gives the id "a1" and two tags, and "a1" alone gives none.
    if (item.Count() < 3) {
        return {.Id = item[0], .Tags = item.Count() == 2 ? ParseTags(item[1]) : List<std::string>::Empty()};
    }
    // These positions must stay in step with the order in ToString.
    Hurdle hurdle{.Id = item[0], .Type = item[1], .LatestHit = ParseInt(item[3]), .LatestHealth = ParseInt(item[4])};
    if (!item[2].empty()) hurdle.StartLevel = ParseInt(item[2]);
    if (!item[5].empty()) hurdle.Tags = ParseTags(item[5]);
    if (!item[6].empty()) hurdle.EmitIndices = Map(Split(item[6], ','), ParseInt);
    return hurdle;
}

}  // namespace

std::string Hurdle::ToString() const {
    return fmt::format("{}:{}:{}:{}:{}:{}:{}", Id, Type, StartLevel ? std::to_string(*StartLevel) : "", LatestHit,
                       LatestHealth, fmt::join(Tags, ","), fmt::join(EmitIndices, ","));
}

std::string Hurdle::ToShortString() const {
    return Tags.empty() ? Id : Id + ':' + Join(Tags, ",");
}

// The format has no escaping, so a separator inside a value would shift the fields on reading;
// tags must also avoid the comma.
void Hurdle::CheckStorable() const {
    RejectSeparators(Id, ":;");
    RejectSeparators(Type, ":;");
    for (const std::string& tag : Tags) RejectSeparators(tag, ":;,");
}

std::string HurdlesConverter::Write(const List<Hurdle>& hurdles) {
    return Join(hurdles, ";", [](const Shared<Hurdle>& hurdle) {
        hurdle->CheckStorable();
        return hurdle->Complete() ? hurdle->ToShortString() : hurdle->ToString();
    });
}

List<Hurdle> HurdlesConverter::Read(std::string_view text) {
    return Map(Split(text, ';'), [](const std::string& part) { return Share(ParseHurdle(part)); });
}

}  // namespace Borea
