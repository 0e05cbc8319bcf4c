#include "engine/ui/Sprite.h"

#include <fmt/format.h>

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
    std::optional<Bitmap> Pixels;
    /// In pixels, kept when the pixels are let go.
    std::optional<Vector2> PixelSize;

    /// A sprite cooked from vector art has its measures in a file beside it.
    void ReadMeasures() {
        const auto file = App().Assets().Read(FileOf(Name, "json"));
        if (!file) return;
        const Json measures = ParseJson(*file);
        const Json& border = measures.at("border");
        PixelsPerUnit = measures.at("pixelsPerUnit");
        Border = {border.at(0), border.at(1), border.at(2), border.at(3)};
    }
};

/// The cooked sprites asked for so far. The atlas keeps what is shown, scaled, so when a scene closes the decoded
/// pixels of cooked sprites are let go, and read again if the atlas needs them once more.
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
        const Bitmap& pixels = Pixels();
        source.PixelSize = Vector2{static_cast<float>(pixels.Width()), static_cast<float>(pixels.Height())};
    }
    return *source.PixelSize;
}

Insets Sprite::Border() const {
    return Present().Border;
}

const Bitmap& Sprite::Pixels() const {
    Source& source = Present();
    if (!source.Pixels) source.Pixels = Bitmap::DecodePng(App().Assets().Read(FileOf(source.Name, "png")).value_or(""));
    return *source.Pixels;
}

Sprite::Source& Sprite::Present() const {
    if (!_source) ThrowAbsent("Sprite");
    return *_source;
}

}  // namespace Engine
