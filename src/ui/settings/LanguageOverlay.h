#pragma once

#include "framework/overlays/BaseOverlay.h"
#include "framework/settings/ISettingsService.h"
#include "model/common/UnitRef.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Borea {

class IBufferedStorageService;

/// Chooses the language of the texts, from every language the game speaks, each named in itself, the one in use marked.
/// The choice is stored and the game closes, so that the next start reads it.
class LanguageOverlay final : public BaseOverlay<UnitRef> {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(UnitRef) override { return {}; }

    void OnLocaleChanged(LocaleType type);

    /// The language whose texts are shown: the stored choice, or else the device's.
    static LocaleType LocaleInUse(const ISettingsService& settings);

private:
    Ref<Button> _closeButton;
    Ref<Text> _noticeText;
    Ref<Text> _titleText;
    Ref<Button> _enButton;
    Ref<Button> _frButton;
    Ref<Button> _geButton;
    Ref<Button> _itButton;
    Ref<Button> _esButton;
    Ref<Button> _ptButton;
    Ref<Button> _ruButton;
    Ref<Button> _jpButton;
    Ref<Button> _ukButton;
    Ref<Button> _plButton;
    Service<IBufferedStorageService> _storageService;
};

}  // namespace Borea
