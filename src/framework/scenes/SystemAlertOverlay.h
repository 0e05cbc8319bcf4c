#pragma once

#include <exception>
#include <string>

#include "framework/overlays/BaseOverlay.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tarnis {

BOREA_ENUM(AlertRenderType, None, Exception, Update);

struct SystemAlertOverlayContext {
    Tarnis::AlertRenderType AlertRenderType{};
    /// Null in the update form.
    std::exception_ptr RenderException;
    /// Shown under the failure's details.
    std::string Version;
};

/// Tells the player that the game cannot go on: it has failed, or needs an update. No button closes it.
class SystemAlertOverlay final : public BaseOverlay<SystemAlertOverlayContext> {
public:
    /// The characters of a failure's message that are shown.
    static constexpr std::size_t ErrorLength = 64;
    static constexpr auto ErrorFmt = "{0}\n\n<size=36><color=\"grey\">{1}</size></color>";

    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(SystemAlertOverlayContext args) override;

private:
    void RenderException(const SystemAlertOverlayContext& args);
    void RenderUpdate();
    void ShowButtons(bool withAction);
    /// The failure may have come before the strings, so each text has an English stand-by.
    std::string TextOr(std::string_view key, std::string_view standBy) const;
    void OpenStorePage();

    Ref<Text> _titleText;
    Ref<Text> _messageText;
    Ref<Button> _actionButton;
    Ref<Text> _actionText;
    Ref<Button> _cancelButton;
    Ref<Text> _cancelText;
    Ref<Button> _supportButton;
    Ref<Text> _supportText;
};

}  // namespace Tarnis
