/*
 * Runs a timed full-screen card. Play stores the callback and stops game time, Update counts the
 * seconds and redraws the progress, and Close restores the time scale, destroys the card's object
 * and reports whether the full time was watched. The stored callback is what marks the card as
 * playing, so Update does nothing before Play or after Close.
 */
#include "sdk/publisher/SimulatedAdvertCard.h"

#include "base/Format.h"
#include "engine/platform/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarnis {

using namespace Engine;

void SimulatedAdvertCard::Describe(Fields& field) {
    field("progress", _progress);
    field("countdown", _countdown);
    field("rewardNotice", _rewardNotice);
    field("closeButton", _closeButton);
    field("interstitialSeconds", _interstitialSeconds);
    field("rewardedSeconds", _rewardedSeconds);
}

void SimulatedAdvertCard::Play(AdvertKind kind, std::function<void(bool)> onClosed) {
    _onClosed = std::move(onClosed);
    _duration = kind == AdvertKind::Rewarded ? _rewardedSeconds : _interstitialSeconds;
    _rewardNotice->SetActive(kind == AdvertKind::Rewarded);
    // Taking the counts here keeps a press made before the card opened from closing it.
    _pressesSeen = App().Instance<Input>().PressCount();
    _backPressesSeen = App().Instance<Input>().BackPressCount();
    // Read before the scale is set to 0, or Close would restore 0 and leave the game stopped.
    _gameTimeScale = GameTime().Scale;
    App().SetTimeScale(0);
    ShowProgress();
}

void SimulatedAdvertCard::Update() {
    if (!IsPlaying()) return;
    // The scaled delta would stay at 0 while the card holds game time still.
    _elapsed += GameTime().UnscaledDelta;
    ShowProgress();
    const bool watched = _elapsed >= _duration;
    if (watched || TakeClosePress()) Close(watched);
}

void SimulatedAdvertCard::ShowProgress() {
    _progress->SetFill(_elapsed / _duration);
    // Rounds up: at 0.2 of 5 seconds the 4.8 left reads 5, and 0 appears only when the time is
    // over.
    _countdown->SetText(ToText(CeilToInt(_duration - _elapsed)));
}

bool SimulatedAdvertCard::TakeClosePress() {
    const Input& input = App().Instance<Input>();
    // Both counts are taken on each call, so a press beside the button is used up and not judged
    // again in the next frame.
    const bool isNew = std::exchange(_pressesSeen, input.PressCount()) != input.PressCount();
    const bool isBack = std::exchange(_backPressesSeen, input.BackPressCount()) != input.BackPressCount();
    return isBack || (isNew && _closeButton->WorldRect().Contains(input.LastPressPosition()));
}

void SimulatedAdvertCard::Close(bool watched) {
    App().SetTimeScale(_gameTimeScale);
    Owner().Destroy();
    // The member is emptied before the call, so IsPlaying is already false inside the callback.
    std::exchange(_onClosed, nullptr)(watched);
}

}  // namespace Tarnis
