#pragma once

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "engine/platform/web/WebTransfer.h"

namespace Engine {

/// One transfer while libcurl runs it. Private to `CurlTransport` and its thread.
class CurlExchange {
public:
    CurlExchange(CURLM* multi, std::shared_ptr<WebTransfer> transfer, std::chrono::milliseconds stallTimeout);
    CurlExchange(const CurlExchange&) = delete;
    ~CurlExchange();

    CURL* Handle() const { return _handle; }
    bool IsOver() const { return _transfer->IsFinished() || _transfer->IsAborted; }

    void Finish(CURLcode result);
    /// Fails the exchange once nothing has moved for `stallTimeout`, or once it has run past its own time limit.
    void FailIfOverdue(std::chrono::milliseconds stallTimeout);

private:
    using Clock = std::chrono::steady_clock;

    void SetPolicy();
    void SetSpeedFloor(std::chrono::milliseconds stallTimeout);
    void SetCallbacks();
    void SetVerbAndBody();
    void SetHeaders();
    void FinishWith(std::string networkError);
    std::string TooLarge() const;

    static std::size_t OnHeaderLine(char* data, std::size_t, std::size_t size, CurlExchange* self);
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, CurlExchange* self);
    static int OnProgress(CurlExchange* self, curl_off_t downloadSize, curl_off_t downloaded, curl_off_t uploadSize,
                          curl_off_t uploaded);

    CURLM* _multi;
    std::shared_ptr<WebTransfer> _transfer;
    CURL* _handle = curl_easy_init();
    curl_slist* _headerLines = nullptr;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    WebResponse _response;
    curl_off_t _bytesMoved = 0;
    std::size_t _headerBytes = 0;
    /// Why the exchange was broken off from a callback, which libcurl reports only as a write error.
    std::string _refusal;
    const Clock::time_point _started = Clock::now();
    Clock::time_point _lastActivity = _started;
};

}  // namespace Engine
