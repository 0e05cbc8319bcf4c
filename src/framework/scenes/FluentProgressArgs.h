#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Enum.h"
#include "framework/scenes/ILoadingRenderer.h"
#include "model/Model.h"

namespace Tarnis {

/// A template being read, a bundle being opened from the device's cache, or one being downloaded.
BOREA_ENUM(ResourceType, Asset, Local, Remote);

/// What a loader is working on, for the text under the loading bar.
struct FluentProgressArgs {
    ResourceType Type = ResourceType::Asset;
    std::string ResourceId;
    /// In bytes; 0 unless it is a download.
    std::int64_t ContentLength = 0;

    /// These notes as the `Args` of a progress.
    decltype(FluentProgress::Args) AsArgs() const;

    /// "1.25 MB/2.5 MB (50%)" for a download and "50%" for anything else.
    std::string AsSliderString(const FluentProgress& progress) const;
};

inline namespace FluentProgressArgsExtensions {

/// A loader's notes, if the progress carries them.
std::optional<FluentProgressArgs> AsFluentProgressArgs(const FluentProgress& progress);

}  // namespace FluentProgressArgsExtensions

}  // namespace Tarnis
