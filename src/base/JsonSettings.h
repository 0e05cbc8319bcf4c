#pragma once

namespace Base {

/// How records become JSON. Absent members are left out under all settings.
struct JsonSettings {
    /// Members that are false, zero, enumerator 0 or the zero date are neither written nor assigned when read.
    bool OmitsDefaults = false;
    /// Every object begins with a "$type" member, which is checked when read.
    bool TagsTypes = false;
    /// Enumerations are written as numbers and dictionaries are left out.
    bool PlainFieldsOnly = false;
    /// A number that is not finite (NaN or an infinity) fails the read and the write.
    bool FiniteNumbers = false;
    /// A text longer than this many bytes fails the read; 0 lets any through.
    unsigned MostTextBytes = 0;

    /// For the configuration, HTTP responses and log lines.
    static const JsonSettings Service;
    /// For the saved blob.
    static const JsonSettings Save;
    /// For the localised texts.
    static const JsonSettings Strings;
};

inline constexpr JsonSettings JsonSettings::Service{};
inline constexpr JsonSettings JsonSettings::Save{
    .OmitsDefaults = true, .TagsTypes = true, .FiniteNumbers = true, .MostTextBytes = 4u << 20};
inline constexpr JsonSettings JsonSettings::Strings{.OmitsDefaults = true};

}  // namespace Base
