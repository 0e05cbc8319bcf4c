#pragma once

#include "presentation/story/comic/ComicSlideView.h"

namespace Borea {

/// The slides that are on the screen together.
class ComicPageView final : public Component {
public:
    void Describe(Fields& field) override;

    /// Reveals them in order.
    Task<> RenderAsync(CancellationToken token);
    void Hide();

private:
    std::vector<Ref<ComicSlideView>> _slides;
};

}  // namespace Borea
