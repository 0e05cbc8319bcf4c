/*
 * Turns journal text into records and back. Parse checks a header of five lines and then reads
 * line by line: a flag word, a key and, for CLEAN, one length per value. A header or whole line
 * that does not fit throws, while an unfinished last line is only reported as torn.
 */
#include "http/caches/disk/JournalFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "base/Errors.h"
#include "base/Text.h"

namespace Pluvo::JournalFormat {
namespace {

// The order must match the values of Flag: a word's index is cast to the flag when reading, and
// the flag is the index when writing.
constexpr std::array<std::string_view, 4> FlagWords{"CLEAN", "DIRTY", "REMOVE", "READ"};
constexpr std::size_t MaxKeyLength = 120;
/// Larger than any real file, and small enough that sums of lengths cannot overflow.
constexpr std::int64_t MaxValueLength = std::int64_t{1} << 38;

/// Cuts the first line off the text. Gives none when no line end is left.
std::optional<std::string_view> TakeLine(std::string_view& text) {
    const auto end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    // A CR LF pair counts as one line end: from "a\r\nb" three characters are cut and "b" stays,
    // while a lone CR or LF takes one character with it.
    text.remove_prefix(end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
    return line;
}

void ReadHeader(std::string_view& text, int appVersion, int valueCount) {
    std::array<std::optional<std::string_view>, 5> lines;
    // A header that is cut short leaves the remaining lines without a value. That equals no
    // expected text, not even the blank one, so the header is rejected.
    for (auto& line : lines) line = TakeLine(text);
    const auto& [magic, version, writtenAppVersion, writtenValueCount, blank] = lines;
    if (magic == Magic && version == Version1 && writtenAppVersion == std::to_string(appVersion) &&
        writtenValueCount == std::to_string(valueCount) && blank == "") {
        return;
    }
    throw Base::IoError(fmt::format("unexpected journal header: [{}, {}, {}, {}", magic.value_or(""),
                                    version.value_or(""), writtenValueCount.value_or(""), blank.value_or("")));
}

std::vector<std::int64_t> ParseLengths(std::span<const std::string> parts, int valueCount) {
    std::vector<std::int64_t> lengths;
    // A part that is not a number becomes -1, so the range check below rejects it just like a
    // negative length.
    for (const std::string& part : parts) lengths.push_back(Base::TryParseLong(part).value_or(-1));
    const auto isLength = [](std::int64_t length) { return length >= 0 && length <= MaxValueLength; };
    if (std::ssize(lengths) != valueCount || !std::ranges::all_of(lengths, isLength)) {
        throw Base::IoError("unexpected journal line: [" + Base::Join(parts, ", ") + "]");
    }
    return lengths;
}

Record ParseRecord(std::string_view line, int valueCount) {
    const std::vector<std::string> fields = Base::Split(line, ' ');
    const auto word = std::ranges::find(FlagWords, fields.front());
    if (word != FlagWords.end() && fields.size() >= 2 && IsLegalKey(fields[1])) {
        const auto flag = static_cast<Flag>(word - FlagWords.begin());
        const auto lengths = std::span(fields).subspan(2);
        // With a value count of 2, "CLEAN k1 10 20" gives the lengths 10 and 20, and "CLEAN k1 10"
        // throws in ParseLengths. "CLEAN k1" without lengths and "DIRTY k1 10" with one both fall
        // through to the throw below.
        if (flag == Flag::Clean && !lengths.empty()) return {flag, fields[1], ParseLengths(lengths, valueCount)};
        if (flag != Flag::Clean && lengths.empty()) return {flag, fields[1]};
    }
    throw Base::IoError(fmt::format("unexpected journal line: {}", line));
}

}  // namespace

bool IsLegalKey(std::string_view key) {
    // Spaces separate the fields of a line and line ends separate records, so a key that held
    // either could not be read back.
    const auto isLegal = [](char c) { return Base::IsAsciiLower(c) || Base::IsAsciiDigit(c) || c == '_' || c == '-'; };
    return !key.empty() && key.size() <= MaxKeyLength && std::ranges::all_of(key, isLegal);
}

std::string HeaderText(int appVersion, int valueCount) {
    return fmt::format("{}\n{}\n{}\n{}\n\n", Magic, Version1, appVersion, valueCount);
}

std::string RecordText(const Record& record) {
    std::string line = fmt::format("{} {}", FlagWords[static_cast<std::size_t>(record.Flag)], record.Key);
    for (const std::int64_t length : record.Lengths) line += fmt::format(" {}", length);
    return line + '\n';
}

Contents Parse(std::string_view text, int appVersion, int valueCount) {
    ReadHeader(text, appVersion, valueCount);
    Contents contents;
    while (const auto line = TakeLine(text)) contents.Records.push_back(ParseRecord(*line, valueCount));
    // TakeLine leaves text without a line end untouched, so what remains is a record cut off in
    // writing. With a value count of 1, "CLEAN k1 5\nDIR" gives one record and counts as torn.
    contents.IsTorn = !text.empty();
    return contents;
}

}  // namespace Pluvo::JournalFormat
