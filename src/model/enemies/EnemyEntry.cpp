/*
 * Turns the compact texts of an enemy's configuration into typed settings, afresh on each call and
 * with nothing cached. Attack and escape share one three-part parser, while detection and poises
 * read pairs of their own. An empty text is caught before any field is read.
 */
#include "model/enemies/EnemyEntry.h"

#include "base/Sequences.h"
#include "base/Text.h"
#include "model/converters/CompactItem.h"

namespace Borea {

std::tuple<bool, int, float> EnemyEntry::AsValues(std::string_view text) {
    // The empty braces give {false, 0, 0}, so an absent text means disabled; "true:0:1.5" gives
    // {true, 0, 1.5}.
    if (text.empty()) return {};
    const CompactItem fields{text};
    return {ParseBool(fields[0]), ParseInt(fields[1]), ParseFloat(fields[2])};
}

EnemyAttack EnemyEntry::Attack() const {
    const auto [enabled, value, seconds] = AsValues(AttackText);
    return {enabled, value, seconds};
}

EnemyEscape EnemyEntry::Escape() const {
    const auto [enabled, health, distance] = AsValues(EscapeText);
    return {enabled, health, distance};
}

EnemyDetect EnemyEntry::Detect() const {
    if (DetectText.empty()) return {};
    const CompactItem fields{DetectText};
    return {ParseBool(fields[0]), ParseFloat(fields[1])};
}

std::optional<ParsedItems<EnemyPoise>> EnemyEntry::Poises() const {
    // No poises is nullopt and not an empty list, so callers must test the result before reading
    // it.
    if (PoisesText.empty()) return std::nullopt;
    return ParsedItems<EnemyPoise>{PoisesText, [](std::string_view item) {
                                       const CompactItem fields{item};
                                       return EnemyPoise{ParseFloat(fields[0]), ParseFloat(fields[1])};
                                   }};
}

std::vector<std::string> EnemyAreaEntry::EnemyIds() const {
    if (EnemyIdsText.empty()) return {};
    // Ids are trimmed, so a space after a comma does not become part of an id.
    return Map(Split(EnemyIdsText, ','), [](std::string_view id) { return std::string{Trim(id)}; });
}

}  // namespace Borea
