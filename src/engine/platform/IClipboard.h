#pragma once

#include <string>

namespace Engine {

/// The system's clipboard: `Instance<IClipboard>()`.
class IClipboard {
public:
    virtual ~IClipboard() = default;

    virtual std::string Text() const = 0;
    /// Whether the text is on the clipboard now. A failure is a warning in the console too.
    virtual bool SetText(const std::string& text) = 0;
};

}  // namespace Engine
