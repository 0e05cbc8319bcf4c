/*
 * Cuts the height at the covers' lower and upper edges, sweeps each band from left to right for
 * the gaps between covers, and then stacks gaps of equal place and width. A cover of 40 by 50 at
 * (20, 30) in a picture of 100 by 100 leaves four rectangles: one below, one on either side and
 * one above.
 */
#include "engine/render/passes/Uncovered.h"

#include <algorithm>

namespace Engine {

using namespace Base;

std::vector<Rect> Uncovered(std::span<const Rect> covers, int width, int height) {
    const auto right = static_cast<float>(width);
    const auto top = static_cast<float>(height);
    std::vector<float> cuts{0, top};
    for (const Rect& cover : covers) {
        cuts.push_back(std::clamp(cover.Y, 0.f, top));
        cuts.push_back(std::clamp(cover.Max().Y, 0.f, top));
    }
    std::ranges::sort(cuts);
    // Without equal cuts no band has zero height, and a picture of zero height has no band.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::vector<Rect> open;
    std::vector<std::pair<float, float>> spans;
    for (size_t band = 0; band + 1 < cuts.size(); ++band) {
        const float low = cuts[band], high = cuts[band + 1];
        // Within a band every cover reaches either across all of it or not at all.
        spans.clear();
        for (const Rect& cover : covers) {
            if (cover.Width <= 0 || cover.Y > low || cover.Max().Y < high) continue;
            spans.emplace_back(std::clamp(cover.X, 0.f, right), std::clamp(cover.Max().X, 0.f, right));
        }
        std::ranges::sort(spans);
        float from = 0;
        for (const auto& [begin, end] : spans) {
            if (begin > from) open.push_back(Rect::Between({from, low}, {begin, high}));
            // A cover may end inside an earlier, wider one, so the sweep must not step back.
            from = std::max(from, end);
        }
        if (from < right) open.push_back(Rect::Between({from, low}, {right, high}));
    }
    // A band's rectangles that run on into the next one's, alike, are one.
    std::vector<Rect> joined;
    for (const Rect& rect : open) {
        const auto below = std::ranges::find_if(joined, [&](const Rect& other) {
            return other.X == rect.X && other.Width == rect.Width && other.Max().Y == rect.Y;
        });
        // The joined rectangle grows, so the next band's piece is compared with its new upper
        // edge.
        if (below != joined.end()) {
            below->Height += rect.Height;
        } else {
            joined.push_back(rect);
        }
    }
    return joined;
}

}  // namespace Engine
