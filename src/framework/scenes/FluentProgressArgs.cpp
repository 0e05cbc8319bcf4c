/*
 * Carries a loader's notes inside the untyped arguments of a progress, and makes the slider text
 * from them. Writing and reading use the same key, so a progress without it, or with another type
 * under it, gives no notes.
 */
#include "framework/scenes/FluentProgressArgs.h"

#include "base/Format.h"
#include "base/Math.h"
#include "base/Text.h"

namespace Tarnis {
namespace {

constexpr const char* ArgsKey = "_fp_args";

}  // namespace

decltype(FluentProgress::Args) FluentProgressArgs::AsArgs() const {
    return {{ArgsKey, *this}};
}

std::string FluentProgressArgs::AsSliderString(const FluentProgress& progress) const {
    const float percent = progress.Value * 100;
    if (Type != ResourceType::Remote) return Format("{0}%", RoundToInt(percent));
    const auto total = static_cast<double>(ContentLength);
    // Truncated where the other kinds round: at 0.999 a download still shows 99%, while an asset
    // shows 100%.
    return Format("{0}/{1} ({2}%)", FormatMegabytes(progress.Value * total), FormatMegabytes(total),
                  TruncateToInt(percent));
}

std::optional<FluentProgressArgs> FluentProgressArgsExtensions::AsFluentProgressArgs(const FluentProgress& progress) {
    const auto entry = progress.Args.find(ArgsKey);
    if (entry == progress.Args.end()) return std::nullopt;
    const auto* args = std::any_cast<FluentProgressArgs>(&entry->second);
    return args ? std::optional(*args) : std::nullopt;
}

}  // namespace Tarnis
