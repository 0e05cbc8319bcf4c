#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/web/IWebTransport.h"

namespace Engine {

/// HTTP and HTTPS over libcurl, on a thread of its own. Verifies certificates, follows redirects and decodes
/// compressed bodies, and keeps each transfer to its message's size and time limits.
class CurlTransport final : public IWebTransport {
public:
    /// A transfer fails once no byte has moved for `stallTimeout`, name look-up and connecting included, and once it
    /// has moved fewer than 64 bytes a second for that long.
    explicit CurlTransport(std::chrono::milliseconds stallTimeout = std::chrono::seconds(8));
    ~CurlTransport() override;

    void Start(std::shared_ptr<WebTransfer> transfer) override;

private:
    void Run(const std::stop_token& stop);
    std::vector<std::shared_ptr<WebTransfer>> TakeWaiting();

    std::chrono::milliseconds _stallTimeout;
    /// libcurl's multi handle.
    void* _multi;
    std::mutex _mutex;
    std::vector<std::shared_ptr<WebTransfer>> _waiting;
    std::jthread _thread;
};

}  // namespace Engine
