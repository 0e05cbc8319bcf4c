/*
 * Chooses a face for a character by trying up to three fonts in turn, opening a file only when the
 * search reaches it. Opened faces stay in the array, so a pointer from Find is good for as long as
 * the library lives.
 */
#include "engine/ui/text/FontLibrary.h"

#include "engine/platform/Files.h"
#include "engine/ui/text/FontFace.h"

namespace Engine {
namespace {

// The order counts twice: each value is an index into FontFiles and `_faces`, and Find takes those
// from SansExtraBold on as heavy.
enum Font : std::size_t { SansSemibold, SansBold, SansExtraBold, Slab, Japanese, JapaneseHeavy };

struct FontFile {
    std::string_view InstalledAt;
    float Thickening = 0;
};

constexpr std::string_view InstalledRoot = "/usr/share/fonts";

/// The Japanese font has one weight only, so it is thickened to match the others.
constexpr FontFile FontFiles[] = {
    {"truetype/open-sans/OpenSans-Semibold.ttf"},         {"truetype/open-sans/OpenSans-Bold.ttf"},
    {"truetype/open-sans/OpenSans-ExtraBold.ttf"},        {"opentype/roboto/slab/RobotoSlab-Bold.otf", 0.012f},
    {"truetype/droid/DroidSansFallbackFull.ttf", 0.022f}, {"truetype/droid/DroidSansFallbackFull.ttf", 0.04f},
};

Font FontOf(Typeface typeface, bool bold) {
    if (typeface == Typeface::Title) return Slab;
    if (typeface == Typeface::Heavy || bold) return SansExtraBold;
    return typeface == Typeface::Light ? SansSemibold : SansBold;
}

}  // namespace

FontLibrary::FontLibrary() : _folder(Files::AssetFolder() / "fonts") {}

FontLibrary::~FontLibrary() = default;

std::set<std::filesystem::path> FontLibrary::InstalledFiles() {
    std::set<std::filesystem::path> files;
    // Both Japanese entries name the same file, which the set holds once: six fonts, five paths.
    for (const FontFile& file : FontFiles) files.insert(std::filesystem::path(InstalledRoot) / file.InstalledAt);
    return files;
}

const FontFace* FontLibrary::Find(char32_t codePoint, Typeface typeface, bool bold) {
    const Font own = FontOf(typeface, bold);
    // A title, for instance, tries Slab, SansBold, then JapaneseHeavy.
    for (const Font font : {own, SansBold, own >= SansExtraBold ? JapaneseHeavy : Japanese}) {
        if (const FontFace& face = Open(font); face.Has(codePoint)) return &face;
    }
    return nullptr;
}

const FontFace& FontLibrary::Open(std::size_t index) {
    static_assert(std::size(FontFiles) == FaceCount);
    if (!_faces[index]) {
        const FontFile& file = FontFiles[index];
        // The asset folder is flat, so only the file name is kept from the installed path.
        const auto name = std::filesystem::path(file.InstalledAt).filename();
        _faces[index] = std::make_unique<FontFace>(_folder / name, file.Thickening);
    }
    return *_faces[index];
}

}  // namespace Engine
