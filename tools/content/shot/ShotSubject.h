#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/Command.h"
#include "engine/platform/Bitmap.h"
#include "engine/platform/Screen.h"

namespace Tools {

/// One picture of a sheet.
struct Shot {
    std::string Label;
    Engine::Bitmap Picture;
};

/// What `borea-content shot` was asked for.
struct ShotRequest {
    const Tools::Project& Project;
    const Tools::Arguments& Arguments;
    /// The operands after the kind.
    std::vector<std::string> Names;

    /// The names, with each folder of templates among them replaced by what it holds.
    std::vector<std::string> TemplatePaths() const;
    /// The value of `--size`, or the usual one.
    Engine::PixelSize Size(Engine::PixelSize usual) const;
    float Number(std::string_view option, float fallback) const;
    /// An option's numbers, which commas or an x separate. Empty when it is not given.
    std::vector<float> Numbers(std::string_view option) const;
};

/// A kind of thing that `borea-content shot` can draw. Add one as a `Registered<ShotSubject>`.
struct ShotSubject {
    std::string Name;
    std::function<std::vector<Shot>(const ShotRequest&)> Take;
};

}  // namespace Tools
