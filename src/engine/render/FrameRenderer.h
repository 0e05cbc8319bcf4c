#pragma once

#include <array>
#include <functional>
#include <vector>

#include "base/CallbackList.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameStatistics.h"

namespace Engine {

/// What is drawn over the scene, in this order. `Ground` comes before the particles, and is tested against the depth.
enum class OverlayStage { Ground, World, Screen };

/// Draws the running game: `App().Instance<FrameRenderer>()`. Only `Draw` needs a graphics device.
class FrameRenderer {
public:
    /// Draws the main camera's view and then the overlays into framebuffer 0, which has the size of the `Screen`, and
    /// hands it all to the device, which may still be drawing when this returns. `showLast`, if given, is called once
    /// what the frame holds has been worked out and before anything is drawn: the loop shows the last frame there, so
    /// that the device finishes its last pixels while this one is prepared.
    void Draw(const std::function<void()>& showLast = {});
    /// Returns when the device has finished what it was given. Reading the framebuffer waits for it too.
    void WaitUntilDrawn() const;

    /// Has `draw` called in every frame, with the framebuffer bound, the viewport set, and depth testing, culling and
    /// blending off. It counts its draws in the statistics.
    Base::Subscription AddOverlay(OverlayStage stage, std::function<void(FrameStatistics&)> draw);
    /// Has `collect` called in every frame before anything is drawn, to add the rectangles of whole pixels, from the
    /// screen's lower left corner, that a `Screen` overlay will cover with opaque pixels in that frame. The scene is
    /// not drawn beneath them.
    Base::Subscription AddCovers(std::function<void(std::vector<Base::Rect>&)> collect);

    /// Of the last frame.
    const FrameStatistics& Statistics() const { return _statistics; }

private:
    void DrawFrame(const std::function<void()>& showLast);
    void DrawScene(const Viewpoint& viewpoint, const std::function<void()>& showLast);
    void DrawOverlays(OverlayStage stage) { _overlays[static_cast<size_t>(stage)].Invoke(); }

    DrawList _list;
    FrameStatistics _statistics;
    std::array<Base::CallbackList<>, 3> _overlays;
    Base::CallbackList<std::function<void(std::vector<Base::Rect>&)>> _coverers;
    std::vector<Base::Rect> _covers;
};

}  // namespace Engine
