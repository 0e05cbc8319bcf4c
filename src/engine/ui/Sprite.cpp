#include "engine/ui/Sprite.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/Errors.h"
#include "base/Json.h"
#include "engine/platform/Bitmap.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"

namespace Engine {
namespace {

std::string FileOf(std::string_view name, std::string_view extension) {
    return fmt::format("sprites/{}.{}", name, extension);
}

}  // namespace

struct Sprite::Source {
    std::string Name;
    float PixelsPerUnit = 1;
    Insets Border;
    Insets Frame;
    std::optional<Bitmap> Pixels;
    /// In pixels, kept when the pixels are let go.
    std::optional<Vector2> PixelSize;

    /// The cooked picture's file, as it is stored.
    std::string Packed() const { return App().Assets().Read(FileOf(Name, "png")).value_or(""); }

    /// A sprite cooked from vector art has its measures in a file beside it.
    void ReadMeasures() {
        const auto file = App().Assets().Read(FileOf(Name, "json"));
        if (!file) return;
        const Json measures = ParseJson(*file);
        const Json& border = measures.at("border");
        PixelsPerUnit = measures.at("pixelsPerUnit");
        Border = {border.at(0), border.at(1), border.at(2), border.at(3)};
        if (const auto frame = measures.find("frame"); frame != measures.end())
            Frame = {frame->at(0), frame->at(1), frame->at(2), frame->at(3)};
    }
};

/// The cooked sprites asked for so far. The atlas keeps what is shown, scaled, from pixels that it reads without
/// keeping them; what keeps them (a picture on the ground) has them let go when a scene closes, and read again if it
/// needs them once more.
struct Sprite::Cache {
    Cache()
        : OnSceneClosed(App().SceneClosedListener().Subscribe([this] {
              for (auto& [name, sprite] : ByName) sprite._source->Pixels.reset();
          })) {}

    std::map<std::string, Sprite, std::less<>> ByName;
    Subscription OnSceneClosed;
};

Sprite::Sprite(Bitmap pixels) : _source(std::make_shared<Source>(Source{.Pixels = std::move(pixels)})) {}

Sprite Sprite::Find(std::string_view name) {
    auto& known = App().Instance<Cache>().ByName;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    if (!App().Assets().Exists(FileOf(name, "png"))) return {};

    Sprite sprite;
    sprite._source = std::make_shared<Source>(Source{.Name = std::string(name)});
    sprite._source->ReadMeasures();
    return known.emplace(name, sprite).first->second;
}

Sprite Sprite::Load(std::string_view name) {
    Sprite sprite = Find(name);
    if (!sprite) throw ContentError(fmt::format("there is no sprite \"{}\"", name));
    return sprite;
}

const std::string& Sprite::Name() const {
    return Present().Name;
}

Vector2 Sprite::Size() const {
    return PixelSize() / Present().PixelsPerUnit;
}

Vector2 Sprite::PixelSize() const {
    Source& source = Present();
    if (!source.PixelSize) {
        // The header tells, without the pixels being unpacked and kept.
        const auto [width, height] = source.Pixels ? std::array{source.Pixels->Width(), source.Pixels->Height()}
                                                   : Bitmap::SizeOfPng(source.Packed());
        source.PixelSize = Vector2{static_cast<float>(width), static_cast<float>(height)};
    }
    return *source.PixelSize;
}

Insets Sprite::Border() const {
    return Present().Border;
}

Insets Sprite::Frame() const {
    return Present().Frame;
}

const Bitmap& Sprite::Pixels() const {
    Source& source = Present();
    if (!source.Pixels) source.Pixels = Bitmap::DecodePng(source.Packed());
    return *source.Pixels;
}

Bitmap Sprite::CopyOfPixels() const {
    const Source& source = Present();
    return source.Pixels ? *source.Pixels : Bitmap::DecodePng(source.Packed());
}

Sprite::Source& Sprite::Present() const {
    if (!_source) ThrowAbsent("Sprite");
    return *_source;
}

}  // namespace Engine
