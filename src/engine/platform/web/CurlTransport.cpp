/*
 * Runs all transfers on one thread, which owns the exchanges and drives libcurl's multi handle.
 * Other threads only queue a transfer under the mutex and wake the poll. Each round of `Run`
 * adopts the queue, lets libcurl move data, hands over results, fails overdue exchanges and drops
 * those that are over.
 */
#include "engine/platform/web/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <utility>

#include "base/Errors.h"
#include "engine/platform/web/CurlExchange.h"

namespace Engine {
namespace {

/// Running transfers are checked for stalls and aborts at least this often.
constexpr int BusyPollMilliseconds = 50;
// Can be long because both `Start` and the destructor wake the poll.
constexpr int IdlePollMilliseconds = 60'000;

void FinishEnded(CURLM* multi, std::list<CurlExchange>& exchanges) {
    int messagesLeft = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &messagesLeft)) {
        const auto exchange = std::ranges::find(exchanges, message->easy_handle, &CurlExchange::Handle);
        if (message->msg == CURLMSG_DONE && exchange != exchanges.end()) exchange->Finish(message->data.result);
    }
}

}  // namespace

CurlTransport::CurlTransport(std::chrono::milliseconds stallTimeout) : _stallTimeout(stallTimeout) {
    _multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (!_multi) throw Base::IoError("cannot start the network library");
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

// The thread is joined before the multi handle is cleaned up, since the exchanges in `Run` detach
// from that handle as they are destroyed.
CurlTransport::~CurlTransport() {
    _thread.request_stop();
    curl_multi_wakeup(_multi);
    _thread.join();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void CurlTransport::Start(std::shared_ptr<WebTransfer> transfer) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(transfer));
    curl_multi_wakeup(_multi);
}

void CurlTransport::Run(const std::stop_token& stop) {
    // A list, because libcurl's callbacks hold each exchange's address, which must not change as
    // others come and go.
    std::list<CurlExchange> exchanges;
    while (!stop.stop_requested()) {
        for (auto& transfer : TakeWaiting()) exchanges.emplace_back(_multi, std::move(transfer), _stallTimeout);
        int running = 0;
        curl_multi_perform(_multi, &running);
        FinishEnded(_multi, exchanges);
        // Comes after `FinishEnded`, so a transfer that has just completed is not failed as
        // overdue.
        for (CurlExchange& exchange : exchanges) exchange.FailIfOverdue(_stallTimeout);
        exchanges.remove_if([](const CurlExchange& exchange) { return exchange.IsOver(); });
        curl_multi_poll(_multi, nullptr, 0, exchanges.empty() ? IdlePollMilliseconds : BusyPollMilliseconds, nullptr);
    }
}

std::vector<std::shared_ptr<WebTransfer>> CurlTransport::TakeWaiting() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_waiting, {});
}

}  // namespace Engine
