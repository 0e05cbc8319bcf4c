#pragma once

#include "base/Enum.h"
#include "framework/overlays/BaseOverlay.h"
#include "framework/overlays/IUiService.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

BOREA_ENUM(FailureNotice, NoAdvert, AdvertFailed, PurchaseFailed);

/// Tells the player that what a tap asked for did not happen, and that nothing was spent: no advert was ready to be
/// watched, the advert could not be played, or the purchase did not go through. What the player chose, a cancelled
/// payment or an advert closed early, is no failure and is never told here.
class FailureNoticeOverlay final : public BaseOverlay<FailureNotice> {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(FailureNotice notice) override;

    /// Opens the notice over what is open, unless one stands open already: taps in a row are told once.
    static void Tell(IUiService& ui, FailureNotice notice);
    /// Tells that the advert could not be played, unless the flow only ended with its screen.
    static void TellAdvertFailure(IUiService& ui, const std::exception_ptr& failure);

private:
    /// The start of the keys of the notice's texts.
    static std::string KeyOf(FailureNotice notice);

    Ref<Image> _signImage;
    Ref<Text> _titleText;
    Ref<Text> _messageText;
    Ref<Text> _okText;
    Ref<Button> _okButton;
    Ref<Button> _closeButton;
};

}  // namespace Borea
