/*
 * Plays a list of lines one at a time, showing the speaker on the left or right side. Rendering
 * stores the lines, hides the HUD and shows the first one. Each tap then kills the running
 * appearance and asks for the next line, and when none is left the overlay closes. The busy flag
 * keeps two lines from playing at once, and a second flag remembers whether this dialog still owes
 * the HUD its return.
 */
#include "presentation/story/DialogOverlay.h"

#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/utilities/AsyncExtensions.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/common/RecordChanges.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "presentation/catalogues/IAssetsService.h"

namespace Borea {
namespace {

constexpr float AppearDuration = 0.2f;
constexpr float PanelDelay = 0.1f;
constexpr float SwayDistance = -15;
constexpr float SwayDuration = 0.5f;

}  // namespace

void DialogOverlay::Side::Describe(Fields& field) {
    field("group", Group);
    field("arrow", Arrow);
    field("nameText", NameText);
    field("icon", Icon);
}

void DialogOverlay::Side::SetActive(bool isActive) const {
    Group->Owner().SetActive(isActive);
    Arrow->SetActive(isActive);
}

void DialogOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field.Required("left", _left);
    field.Required("right", _right);
    field("dialogText", _dialogText);
    field("dialogIconImage", _dialogIconImage);
    field("dialogRoot", _dialogRoot);
    field("dialogBackgroundImage", _dialogBackgroundImage);
    field("button", _button);
    field("arrowObject", _arrowObject);
    field.Inject("_assetsService", _assetsService);
}

void DialogOverlay::OnInjectComplete() {
    _button->ClickListener().Subscribe(this, &DialogOverlay::OnButtonClick);
}

void DialogOverlay::OnDisable() {
    // The sway loops without end, so it has to be killed here.
    Tweens::Kill(_arrowObject);
}

void DialogOverlay::OnDestroy() {
    // Covers a dialog destroyed without a normal close. After a normal one the HUD is already back
    // and the call does nothing. Nobody can await it here, so the task is let go.
    if (!Runtime::Current().IsShuttingDown()) OnHudEnabledToggle(true).Forget();
}

Task<> DialogOverlay::RenderAsync(DialogOverlayContext args) {
    _linesBuffer = std::move(args.Lines);
    _currentLine = 0;
    // The marker moves 15 units to the left of its place in half a second and then back, over and
    // over.
    Tweens::LocalMove(_arrowObject, Axis::X, SwayDistance, SwayDuration)
        .SetRelative()
        .SetLoops(EndlessLoops, LoopType::Yoyo);
    _audioService->PlayTrack(AudioTrackType::DialogScreenShow);
    co_await OnHudEnabledToggle(false);
    co_await NextLineAsync();
}

Task<> DialogOverlay::OnButtonClick() {
    // This ends a line that is still appearing, so the tap goes on to the next.
    std::exchange(_animationSeq, {}).Kill();
    return NextLineAsync();
}

Task<> DialogOverlay::NextLineAsync() {
    if (_isBusy) return {};
    // The index moves on before the line plays, so a line cut short is not shown again. An empty
    // list closes the overlay straight away.
    return _currentLine < std::ssize(_linesBuffer) ? RenderLineAsync(_linesBuffer[_currentLine++]) : CloseAsync();
}

// The line is taken by value because it is still needed after the animation has been awaited.
Task<> DialogOverlay::RenderLineAsync(DialogLineData lineData) {
    const bool playerSpeaks = lineData.Author == NpcType::None;
    const Side& side = playerSpeaks ? _left : _right;
    _dialogText->SetText(Localization().GetString(lineData.LocalizationKey));
    _left.SetActive(playerSpeaks);
    _right.SetActive(!playerSpeaks);
    // Hides the picture of the line before, which would otherwise stay up beside this text.
    _dialogRoot->SetActive(false);
    side.Icon->SetSprite(GetAvatar(lineData.Author));
    side.NameText->SetText(GetName(lineData.Author));

    _animationSeq = Appear(side);
    _isBusy = true;
    // The flag stays set until the picture has bounced in too, so a tap during the bounce is
    // ignored.
    const Finally idle([this] { _isBusy = false; });
    // A killed animation settles with an error, which marks the line as cut short. Its picture is
    // then skipped, as the next line is about to take the panel.
    const bool wasCutShort = static_cast<bool>(co_await AsTask(_animationSeq).Settled());
    if (!wasCutShort && lineData.QuestImage) co_await ShowPictureAsync(lineData);
}

// The speaker grows and fades in from 0 to 0.2 seconds and the panel from 0.1 to 0.3, so the whole
// entrance takes 0.3. Both are set to nothing first, or they would show at full size for a moment.
Tween DialogOverlay::Appear(const Side& side) {
    const Ref<SceneObject> panel = _dialogBackgroundImage->Owner();
    const Ref<SceneObject> speaker = side.Group->Owner();
    panel->SetLocalScale(Vector3::Zero);
    speaker->SetLocalScale(Vector3::Zero);
    side.Group->SetAlpha(0);
    return Tweens::NewSequence(this)
        .Append(Tweens::Scale(speaker, 1, AppearDuration).SetEase(Ease::Linear))
        .Join(Tweens::Fade(side.Group, 1, AppearDuration))
        .Insert(PanelDelay, Tweens::Scale(panel, 1, AppearDuration).SetEase(Ease::OutBack));
}

Task<> DialogOverlay::ShowPictureAsync(const DialogLineData& lineData) {
    _dialogIconImage->SetSprite(lineData.QuestImage);
    _dialogIconImage->Owner().SetLocalScale(lineData.QuestImageIconScale);
    return ShowBounceAsync(_dialogRoot);
}

std::string DialogOverlay::GetName(NpcType npcType) const {
    // A settler's key is built from the name of its type in lower case, so the localization keys
    // have to follow those names.
    return Localization().GetString(npcType == NpcType::None ? "player.name" : "npc." + ToLowerAscii(NameOf(npcType)));
}

Sprite DialogOverlay::GetAvatar(NpcType npcType) const {
    return npcType == NpcType::None ? _assetsService->PlayerIcon() : _assetsService->NpcIcon({}, npcType);
}

Task<> DialogOverlay::OnHudEnabledToggle(bool value) {
    // The flag changes before the wait, so a second request to show the HUD finds nothing to do
    // and does not save the user again. Hiding always saves.
    const bool wasHiding = std::exchange(_hidesHud, !value);
    if (value && !wasHiding) co_return;
    co_await User().UpdateAsync(With(User().Latest()->Properties<Properties>(), &Properties::HudEnabled, value));
}

bool IsTalkOpen(const IUiService& ui) {
    // Tells a dialog by its class among the overlays the service lists.
    return Any(ui.Overlays(),
               [](const Ref<IOverlayBase>& overlay) { return static_cast<bool>(overlay.As<DialogOverlay>()); });
}

}  // namespace Borea
