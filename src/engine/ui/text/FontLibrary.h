#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <set>

#include "engine/ui/text/TextStyle.h"

namespace Engine {

class FontFace;

/// The game's fonts, each opened at its first use.
class FontLibrary {
public:
    /// Reads the fonts of the asset folder.
    FontLibrary();
    ~FontLibrary();

    /// Where each font is installed, for the cook step that copies them into the assets.
    static std::set<std::filesystem::path> InstalledFiles();

    /// The first face that has the character: the typeface's own, then the sans, then the one for Japanese.
    /// Null when none has it.
    const FontFace* Find(char32_t codePoint, Typeface typeface, bool bold);

private:
    static constexpr std::size_t FaceCount = 6;

    const FontFace& Open(std::size_t index);

    std::filesystem::path _folder;
    std::array<std::unique_ptr<FontFace>, FaceCount> _faces;
};

}  // namespace Engine
