#pragma once

#include "engine/platform/IClipboard.h"

namespace Engine {

/// The desktop's clipboard. It needs an open window.
class SystemClipboard : public IClipboard {
public:
    std::string Text() const override;
    bool SetText(const std::string& text) override;
};

}  // namespace Engine
