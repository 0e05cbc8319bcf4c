#pragma once

#include "engine/platform/IUrlOpener.h"

namespace Engine {

/// Hands web and mail addresses, and nothing else, to the desktop's default application.
class SystemUrlOpener : public IUrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace Engine
