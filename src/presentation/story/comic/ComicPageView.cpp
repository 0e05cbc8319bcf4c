/*
 * Reveals a page's slides strictly one after another, and hides them all together.
 */
#include "presentation/story/comic/ComicPageView.h"

#include "engine/scene/Fields.h"

namespace Borea {

void ComicPageView::Describe(Fields& field) {
    field.Required("slides", _slides);
}

Task<> ComicPageView::RenderAsync(CancellationToken token) {
    // Cancelling does not break this loop, since a slide absorbs its own cancellation; the
    // caller's next wait on the token ends the sequence.
    for (const Ref<ComicSlideView>& slide : _slides) co_await slide->RenderAsync(token);
}

void ComicPageView::Hide() {
    for (const Ref<ComicSlideView>& slide : _slides) slide->Hide();
}

}  // namespace Borea
