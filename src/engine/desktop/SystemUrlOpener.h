#pragma once

#include <chrono>
#include <string>

#include "engine/platform/IUrlOpener.h"

namespace Engine {

/// Hands web and mail addresses, and nothing else, to the desktop's opener (xdg-open), and waits a moment for its
/// answer: an opener that ends at once without success found nothing to open the address with. One still running
/// after the wait has handed the address to a browser that it keeps in the foreground, which counts as opened.
class SystemUrlOpener : public IUrlOpener {
public:
    explicit SystemUrlOpener(std::string program = "xdg-open",
                             std::chrono::milliseconds patience = std::chrono::seconds(1))
        : _program(std::move(program)), _patience(patience) {}

    bool Open(const std::string& url) override;

private:
    std::string _program;
    std::chrono::milliseconds _patience;
};

}  // namespace Engine
