#pragma once

#include "framework/overlays/BaseOverlay.h"
#include "framework/overlays/IUiService.h"
#include "presentation/story/DialogLineData.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class IAssetsService;

/// Plays a conversation a line to each tap, with the HUD hidden, and closes itself after the last.
class DialogOverlay final : public BaseOverlay<DialogOverlayContext> {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    /// Completes when the first line is up.
    Task<> RenderAsync(DialogOverlayContext args) override;
    /// The HUD is back before anyone hears of the close, so a cutscene that follows can hide it again.
    Task<> AnimateClose() override { return OnHudEnabledToggle(true); }

private:
    /// Where one of the two speakers is shown.
    struct Side {
        Ref<CanvasGroup> Group;
        /// The speech panel's pointer towards the speaker.
        Ref<SceneObject> Arrow;
        Ref<Text> NameText;
        Ref<Image> Icon;

        void Describe(Fields& field);
        void SetActive(bool isActive) const;
    };

    void OnDisable() override;
    void OnDestroy() override;

    Task<> OnButtonClick();
    Task<> NextLineAsync();
    Task<> RenderLineAsync(DialogLineData lineData);
    Tween Appear(const Side& side);
    Task<> ShowPictureAsync(const DialogLineData& lineData);
    std::string GetName(NpcType npcType) const;
    Sprite GetAvatar(NpcType npcType) const;
    /// Shows the HUD only if this dialog is hiding it.
    Task<> OnHudEnabledToggle(bool value);

    /// The player's side and the settler's.
    Side _left, _right;
    Ref<Text> _dialogText;
    Ref<Image> _dialogIconImage;
    /// Holds the line's picture.
    Ref<SceneObject> _dialogRoot;
    Ref<Image> _dialogBackgroundImage;
    Ref<Button> _button;
    /// The swaying marker that invites a tap.
    Ref<SceneObject> _arrowObject;
    Service<IAssetsService> _assetsService;

    bool _isBusy = false;
    bool _hidesHud = false;
    /// The next to show.
    int _currentLine = 0;
    Tween _animationSeq;
    std::vector<DialogLineData> _linesBuffer;
};

/// Whether a talk is on: what opens of itself, an advert or an offer, waits until it has ended, lest a tap meant for
/// the talk land on it.
bool IsTalkOpen(const IUiService& ui);

}  // namespace Borea
