#pragma once

#include "framework/overlays/BaseOverlay.h"
#include "framework/storage/SaveNotice.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Borea {

/// Tells the player what became of a save that could not be played as it was: that it was lost and a new game began,
/// or that a newer version wrote it, the files kept in the data folder either way. In play it tells that the game
/// cannot be saved, and why, and later that it has been saved again.
class SaveNoticeOverlay final : public BaseOverlay<SaveNotice> {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(SaveNotice notice) override;

private:
    /// The start of the keys of the notice's texts.
    static std::string KeyOf(SaveNoticeType type);

    Ref<Text> _titleText;
    Ref<Text> _messageText;
    Ref<Text> _okText;
    Ref<Button> _okButton;
    Ref<Button> _closeButton;
};

}  // namespace Borea
