#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The text of a disk cache's journal: five header lines, then one record to a line.
namespace Pluvo::JournalFormat {

inline constexpr std::string_view Magic = "pluvo.io.JournalLruCache";
inline constexpr std::string_view Version1 = "1";
inline constexpr std::string_view LegalKeyPattern = "^[a-z0-9_-]{1,120}$";

enum class Flag { Clean, Dirty, Remove, Read };

struct Record {
    JournalFormat::Flag Flag;
    std::string Key;
    /// One for each value in a `Clean` record; none in the others.
    std::vector<std::int64_t> Lengths;
};

struct Contents {
    std::vector<Record> Records;
    /// The text ended in the middle of a record, which was left out.
    bool IsTorn = false;
};

/// Keys name files, so they are held to `LegalKeyPattern`.
bool IsLegalKey(std::string_view key);

std::string HeaderText(int appVersion, int valueCount);
std::string RecordText(const Record& record);

/// Throws an `IoError` for another header or a line that is no record.
Contents Parse(std::string_view text, int appVersion, int valueCount);

}  // namespace Pluvo::JournalFormat
