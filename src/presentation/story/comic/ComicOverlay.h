#pragma once

#include <vector>

#include "framework/overlays/BaseOverlay.h"
#include "model/common/UnitRef.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tarnis {
class ITutorialService;
}  // namespace Tarnis

namespace Borea {

class ComicPageView;

/// The opening story, page by page. However it ends, it counts as seen and Home's music starts.
class ComicOverlay final : public BaseOverlay<UnitRef> {
public:
    /// Seconds between a page's last slide and the next label.
    static constexpr float NextDelay = 0.25f;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    /// Starts the pages and does not wait for them.
    Task<> RenderAsync(UnitRef) override;

private:
    void OnDestroy() override;

    Task<> PlayAsync();
    Task<> ShowPagesAsync(CancellationToken token);
    Task<> WaitForNextAsync(CancellationToken token);
    void HideNext();
    void OnNextClicked();
    Task<> OnSkipClicked();

    /// Only the first call does anything, and none fails.
    Task<> FinishComic();
    Task<> RecordAndCloseAsync();
    void EnsurePlaying(AudioTrackType track);

    Ref<Text> _helpDadText;
    std::vector<Ref<ComicPageView>> _pages;
    Ref<Button> _nextButton;
    Ref<Text> _nextText;
    Ref<Button> _skipButton;
    Ref<Text> _skipText;
    Service<ITutorialService> _tutorialService;

    /// The pulse of the next label.
    Tween _loopTweener;
    CompletionSource<> _nextSource{this};
    CancellationSource _tokenSource;
    bool _finished = false;
};

}  // namespace Borea
