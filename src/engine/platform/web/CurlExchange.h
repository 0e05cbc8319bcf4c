#pragma once

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <memory>

#include "engine/platform/web/WebTransfer.h"

namespace Engine {

/// One transfer while libcurl runs it. Private to `CurlTransport` and its thread.
class CurlExchange {
public:
    CurlExchange(CURLM* multi, std::shared_ptr<WebTransfer> transfer);
    CurlExchange(const CurlExchange&) = delete;
    ~CurlExchange();

    CURL* Handle() const { return _handle; }
    bool IsOver() const { return _transfer->IsFinished() || _transfer->IsAborted; }

    void Finish(CURLcode result);
    void FailIfStalled(std::chrono::milliseconds timeout);

private:
    using Clock = std::chrono::steady_clock;

    void SetPolicy();
    void SetCallbacks();
    void SetVerbAndBody();
    void SetHeaders();
    void FinishWith(std::string networkError);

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
    Clock::time_point _lastActivity = Clock::now();
};

}  // namespace Engine
