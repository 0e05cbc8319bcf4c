/*
 * Plays the comic's pages one after another, then starts the sounds, records the comic as seen and
 * closes the overlay. RenderAsync lets PlayAsync run on its own; the pages share one cancellation
 * token, and after each page a completion source waits for the next button. Skipping cancels the
 * token and finishes directly, so the page loop and the skip handler both lead to FinishComic,
 * where a flag lets only the first through.
 */
#include "presentation/story/comic/ComicOverlay.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/analytics/ITutorialService.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/common/RecordChanges.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "presentation/audio/InGameAudioConfig.h"
#include "presentation/story/comic/ComicPageView.h"

namespace Borea {

void ComicOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("helpDadText", _helpDadText);
    field.Required("pages", _pages);
    field("nextButton", _nextButton);
    field("nextText", _nextText);
    field("skipButton", _skipButton);
    field("skipText", _skipText);
    field.Inject("_tutorialService", _tutorialService);
}

void ComicOverlay::OnInjectComplete() {
    _nextText->SetText(Localization().GetString("comic.next"));
    _skipText->SetText(Localization().GetString("comic.skip"));
    _helpDadText->SetText(Localization().GetString("comic.help-father"));
    _nextButton->ClickListener().Subscribe(this, &ComicOverlay::OnNextClicked);
    _skipButton->ClickListener().Subscribe(this, &ComicOverlay::OnSkipClicked);
}

void ComicOverlay::OnDestroy() {
    _loopTweener.Kill();
    _tokenSource.Cancel();
}

Task<> ComicOverlay::RenderAsync(UnitRef) {
    PlayAsync().Forget();
    return {};
}

Task<> ComicOverlay::PlayAsync() {
    // The label and the pages are hidden before the first await, so nothing shows ahead of its
    // turn while the tutorial event is pending.
    HideNext();
    for (const Ref<ComicPageView>& page : _pages) page->Hide();
    co_await _tutorialService->EventAsync(TutorialStepType::StoryStarted);
    // Settled turns a failed or cancelled page into a normal return, so the finish below is still
    // reached.
    co_await ShowPagesAsync(_tokenSource.Token()).Settled();
    co_await FinishComic();
}

Task<> ComicOverlay::ShowPagesAsync(CancellationToken token) {
    for (const Ref<ComicPageView>& page : _pages) {
        co_await page->RenderAsync(token);
        co_await WaitForNextAsync(token);
        page->Hide();
    }
}

Task<> ComicOverlay::WaitForNextAsync(CancellationToken token) {
    // Each page needs a fresh source, made before the button is enabled: the one from the previous
    // page is already completed and would let this page pass without a click.
    _nextSource = CompletionSource<>{this};
    co_await Delay(NextDelay, token);
    co_await ShowBounceAsync(_nextText->Owner(), token);
    _nextButton->SetInteractable(true);
    _loopTweener = LoopBounceTweener(_nextText->Owner());
    co_await _nextSource.Task();
    HideNext();
}

void ComicOverlay::HideNext() {
    _nextButton->SetInteractable(false);
    _nextText->Owner().SetActive(false);
    _loopTweener.Kill();
}

void ComicOverlay::OnNextClicked() {
    _nextSource.TrySetResult();
}

Task<> ComicOverlay::OnSkipClicked() {
    _tokenSource.Cancel();
    // The page loop may be waiting for the next button, and that wait is not given the token, so
    // finishing cannot be left to PlayAsync.
    return FinishComic();
}

// The flag is set before any await, so a skip that coincides with the end of the last page cannot
// record the story twice.
Task<> ComicOverlay::FinishComic() {
    // At shutdown the save has been written, and the services are on their way out.
    if (std::exchange(_finished, true) || Runtime::Current().IsShuttingDown()) co_return;
    co_await RecordAndCloseAsync().Settled();
}

Task<> ComicOverlay::RecordAndCloseAsync() {
    const auto seen = With(User().Latest()->Properties<Properties>(), &Properties::ComicViewed, true);
    // Both sounds start before the first await, so a slow or failing save does not keep them
    // silent.
    EnsurePlaying(AudioTrackType::AmbientWind);
    EnsurePlaying(_audioService->InGameAudioConfig().World().GetMusicTrack(LocalityType::Home));
    co_await User().UpdateAsync(seen);
    co_await _tutorialService->EventAsync(TutorialStepType::StoryCompleted);
    co_await CloseAsync();
}

void ComicOverlay::EnsurePlaying(AudioTrackType track) {
    if (!_audioService->Active(track)) _audioService->PlayTrackLooped(track);
}

}  // namespace Borea
