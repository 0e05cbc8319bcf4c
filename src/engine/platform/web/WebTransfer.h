#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

#include "engine/platform/web/HeaderMap.h"

namespace Engine {

/// What goes out.
struct WebMessage {
    /// The most that a response body may decode to unless the request says otherwise.
    static constexpr std::size_t DefaultMaxResponseSize = std::size_t{64} << 20;

    std::string Verb;
    std::string Url;
    HeaderMap Headers;
    std::string Body;
    /// A longer body, after its content encoding is undone, fails the exchange.
    std::size_t MaxResponseSize = DefaultMaxResponseSize;
    /// How long the whole exchange may take; zero for no limit beyond the transport's own.
    std::chrono::milliseconds Timeout{0};
};

/// What came back.
struct WebResponse {
    /// 0 when no answer came.
    int Code = 0;
    HeaderMap Headers;
    /// Without its content encoding.
    std::string Body;
    /// Why the exchange did not run to its end; empty when it did, whatever the code.
    std::string NetworkError;
};

/// One exchange, shared by the web request on the main thread and the transport on any thread.
class WebTransfer {
public:
    explicit WebTransfer(WebMessage message) : Message(std::move(message)) {}

    /// Called once, by the transport.
    void Finish(WebResponse response) {
        _response = std::move(response);
        _isFinished = true;
    }

    bool IsFinished() const { return _isFinished; }
    /// Only once it has finished.
    WebResponse TakeResponse() { return std::move(_response); }

    const WebMessage Message;
    /// From 0 to 1.
    std::atomic<float> UploadProgress = 0;
    std::atomic<float> DownloadProgress = 0;
    /// Nobody waits for the answer any more, so the transport may drop the transfer unfinished.
    std::atomic<bool> IsAborted = false;

private:
    WebResponse _response;
    std::atomic<bool> _isFinished = false;
};

}  // namespace Engine
