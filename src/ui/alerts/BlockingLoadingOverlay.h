#pragma once

#include "framework/overlays/BaseOverlay.h"
#include "model/common/UnitRef.h"

namespace Engine {
class Text;
}

namespace Borea {

/// Keeps the player waiting, without a button, until its opener closes it.
class BlockingLoadingOverlay final : public BaseOverlay<UnitRef> {
public:
    void Describe(Fields& field) override;
    Task<> RenderAsync(UnitRef) override;

private:
    Ref<Text> _noticeText;
};

}  // namespace Borea
