#pragma once

#include <optional>

#include "engine/platform/Bitmap.h"
#include "engine/platform/OffscreenSurface.h"
#include "engine/render/passes/ScenePainter.h"

namespace Engine {
struct Model;
}

namespace Tools {

/// Takes pictures of single models, with no display and no scene.
class Studio {
public:
    struct Setup {
        Engine::PixelSize Size{256, 256};
        float Yaw = 0;
        float Pitch = 30;
        /// How much of the picture the subject fills.
        float Fill = 0.9f;
        /// What to frame instead of the whole model.
        std::optional<Base::Bounds> Focus;
    };

    /// The model as the game shows it, standing on snow.
    Engine::Bitmap OnSnow(const Engine::Model& model, const Setup& setup);
    /// The model alone, in a bright and neutral light, on a clear background.
    Engine::Bitmap CutOut(const Engine::Model& model, const Setup& setup);

private:
    Engine::Bitmap Paint(const Engine::RenderSettings& settings, const Engine::ScenePainter::Options& options);

    Engine::OffscreenSurface _surface{{1, 1}};
    Engine::ScenePainter _painter;
    Engine::DrawList _list;
};

}  // namespace Tools
