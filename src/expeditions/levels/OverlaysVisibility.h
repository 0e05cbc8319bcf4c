#pragma once

#include "framework/overlays/IUiService.h"

namespace Borea {

/// Hides or shows every open screen, so that the camera can show the world behind them.
inline void SetOverlaysActive(IUiService& ui, bool isActive) {
    for (const Ref<IOverlayBase>& overlay : ui.Overlays()) {
        if (const auto component = overlay.As<Component>()) component->Owner().SetActive(isActive);
    }
}

}  // namespace Borea
