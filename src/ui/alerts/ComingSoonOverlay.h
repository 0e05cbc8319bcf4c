#pragma once

#include "framework/overlays/BaseOverlay.h"
#include "model/common/UnitRef.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Borea {

/// The notice for content that is not there yet.
class ComingSoonOverlay final : public BaseOverlay<UnitRef> {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(UnitRef) override { return {}; }

private:
    Ref<Text> _titleText;
    Ref<Button> _closeButton;
};

}  // namespace Borea
