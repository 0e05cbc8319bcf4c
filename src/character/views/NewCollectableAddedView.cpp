/*
 * Plays one gain as a single sequence that grows, rises and fades in, stays, then fades out.
 * HideForce replaces the rest of that sequence with a jump to the shown pose and a fade of its
 * own. Both ways end in FadeOut, which destroys the object.
 */
#include "character/views/NewCollectableAddedView.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/Text.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "model/collectables/Collectable.h"
#include "presentation/audio/AudioTrackTypeExtensions.h"
#include "presentation/catalogues/ICollectablesService.h"

namespace Borea {
namespace {

// An amount of 5 reads +5.
constexpr std::string_view NewCollectableFormat = "+{0}";
constexpr float ShownScale = 1.5f;
constexpr float ShownHeight = 150;
constexpr float GrowDuration = 0.35f;
constexpr float RiseDuration = 0.25f;
constexpr float FadeDuration = 0.2f;
constexpr float StayDuration = 1;

}  // namespace

void NewCollectableAddedView::Describe(Fields& field) {
    field("text", _newCollectableText);
    field("image", _newCollectableImage);
    field("canvasGroup", _canvasGroup);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_audioService", _audioService);
}

void NewCollectableAddedView::Render(const Collectable& collectable) {
    // It has not woken when the character's interface is hidden.
    if (Injected() != InjectedType::Fields) return Owner().Destroy();
    _newCollectableText->SetText(Format(NewCollectableFormat, collectable.Amount));
    _newCollectableImage->SetSprite(_collectablesService->FindSprite(collectable.Type));
    _audioService->PlayTrack(GetResourcesNumberAppearSound());
    PlayAnimation();
}

void NewCollectableAddedView::PlayAnimation() {
    // The tweens start from the current values, so scale and alpha must be at zero before the
    // sequence is built.
    Owner().SetLocalScale(Vector3::Zero);
    _canvasGroup->SetAlpha(0);
    _sequence.Kill();
    // The joined tweens start together and the longest sets the pace: grown at 0.35 seconds, held
    // until 1.35, gone at 1.55.
    _sequence = Tweens::NewSequence(this)
                    .Append(Tweens::Scale(Owner(), ShownScale, GrowDuration).SetEase(Ease::OutBack))
                    .Join(Tweens::LocalMove(Owner(), Axis::Y, ShownHeight, RiseDuration))
                    .Join(Tweens::Fade(_canvasGroup, 1, FadeDuration))
                    .AppendInterval(StayDuration)
                    .Append(FadeOut());
}

void NewCollectableAddedView::HideForce() {
    // Also makes a second call harmless, since the first has killed the sequence.
    if (!_sequence.IsPlaying()) return;
    // Left running, the sequence would overwrite the pose and alpha set below.
    _sequence.Kill();
    Owner().SetLocalPose(Vector3::Up * ShownHeight, Quaternion::Identity, Vector3::One * ShownScale);
    _canvasGroup->SetAlpha(1);
    FadeOut();
}

Tween NewCollectableAddedView::FadeOut() const {
    // Destruction hangs on the fade's completion, so whoever kills the fade early must start
    // another or the object stays.
    return Tweens::Fade(_canvasGroup, 0, FadeDuration).OnComplete([this] { Owner().Destroy(); });
}

}  // namespace Borea
