#pragma once

#include <string>

namespace Engine {

/// The system's clipboard: `Instance<IClipboard>()`.
class IClipboard {
public:
    virtual ~IClipboard() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace Engine
