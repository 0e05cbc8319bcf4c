/*
 * Carries one request from creation to an answer in its download handler. `SendAsync` first lets
 * the handler restore the content; failing that, a file URL is read directly and any other URL
 * goes to the transport, whose transfer is checked once a frame. Both kinds of answer pass through
 * `DeliverAsync`, which sorts them into network error, refusal or body. `Dispose` clears
 * `_handler`, which the waiting steps test to notice that the request was given up.
 */
#include "engine/platform/web/WebRequest.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/platform/Files.h"
#include "engine/platform/Frames.h"
#include "engine/platform/web/FileUrl.h"
#include "engine/platform/web/IWebTransport.h"

namespace Engine {
namespace {

constexpr int Ok = 200;
constexpr int NotFound = 404;

// Accepts visible ASCII except the colon, so a verb or header name cannot hold a space or line
// break: "GET" passes, "" and "X:" do not.
bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~' && c != ':'; });
}

// A file whose size cannot be read answers 404, like a server's refusal, while one that fails
// during reading gives a network error. HEAD reports the size without reading the content.
WebResponse AnswerFromFile(const WebMessage& message) {
    const std::filesystem::path path = PathOfFileUrl(message.Url);
    std::error_code missing;
    const auto size = std::filesystem::file_size(path, missing);
    if (missing) return {.Code = NotFound};
    try {
        std::string body = message.Verb == "HEAD" ? "" : Files::ReadRegular(path, message.MaxResponseSize);
        return {.Code = Ok, .Headers = {{"Content-Length", std::to_string(size)}}, .Body = std::move(body)};
    } catch (const Base::IoError& error) {
        return {.NetworkError = error.what()};
    } catch (const Base::FormatError& error) {
        return {.NetworkError = error.what()};
    }
}

void StartOnNetwork(const std::shared_ptr<WebTransfer>& transfer) {
    if (auto* transport = Base::Runtime::Current().Find<IWebTransport>()) {
        transport->Start(transfer);
    } else {
        transfer->Finish({.NetworkError = "Cannot connect to destination host"});
    }
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Create(std::string url, std::string verb,
                                               std::unique_ptr<DownloadHandler> handler) {
    if (!IsToken(verb)) throw Base::ArgumentError("not an HTTP method: " + Base::Quoted(verb));
    if (!handler) throw Base::ArgumentError("a web request needs a download handler");
    std::shared_ptr<WebRequest> request(new WebRequest);
    request->_message = {.Verb = std::move(verb), .Url = std::move(url)};
    request->_handler = std::move(handler);
    return request;
}

void WebRequest::SetRequestHeader(const std::string& name, std::string value) {
    // A line break in the value would start another header line, and a null character would cut
    // the value short as a C string.
    const bool isOneLine = std::ranges::none_of(value, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    if (!IsToken(name) || !isOneLine) throw Base::ArgumentError("invalid characters in header " + Base::Quoted(name));
    _message.Headers[name] = std::move(value);
}

Base::Task<> WebRequest::SendAsync() {
    // The flag is set before the handler is tested, so a second call throws whatever became of the
    // first; so does sending a disposed request.
    if (std::exchange(_isSent, true) || !_handler) throw Base::InvalidOperationError("a web request is sent only once");
    return RunAsync(shared_from_this(), _handler);
}

/// Its arguments keep the request and the handler alive to the end, even when the request is disposed meanwhile.
Base::Task<> WebRequest::RunAsync(std::shared_ptr<WebRequest> self, std::shared_ptr<DownloadHandler> handler) {
    if (co_await handler->TryRestoreAsync()) {
        self->_responseCode = Ok;
    } else {
        co_await self->TransferAsync();
    }
    self->_isDone = true;
}

Base::Task<> WebRequest::TransferAsync() {
    const bool isLocal = IsFileUrl(Url());
    _transfer = std::make_shared<WebTransfer>(_message);
    if (!isLocal && _handler) StartOnNetwork(_transfer);
    // Waits at least one frame, even for a file or a transfer that finished inside `Start`.
    // Disposal ends the wait on the next frame.
    do {
        co_await NextFrame();
    } while (!isLocal && _handler && !_transfer->IsFinished());

    // Tested again because the request may have been disposed during the wait; a file is then not
    // read at all.
    if (_handler) {
        co_await DeliverAsync(isLocal ? AnswerFromFile(_message) : _transfer->TakeResponse());
    } else {
        _networkError = "Request aborted";
    }
}

Base::Task<> WebRequest::DeliverAsync(WebResponse response) {
    _responseCode = response.Code;
    _responseHeaders = std::move(response.Headers);
    _networkError = std::move(response.NetworkError);
    // The network transport keeps to the limit as the body arrives; this holds it for any transport.
    if (!IsNetworkError() && response.Body.size() > _message.MaxResponseSize) {
        _networkError = fmt::format("the answer is larger than {} bytes: {} arrived", _message.MaxResponseSize,
                                    response.Body.size());
    }
    if (IsNetworkError()) co_return;

    // Progress may still be 0 here, as for a file or an answer that declared no length.
    _transfer->UploadProgress = _transfer->DownloadProgress = 1;
    // Integer division keeps the class of the code: 204 gives 2 and is received, 304 gives 3 and
    // is a refusal.
    if (_responseCode / 100 != 2) co_return _handler->ReceiveRefusal(std::move(response.Body));
    // `Settled` yields the handler's failure as a value, so it ends up in `_networkError` instead
    // of being thrown to the sender.
    if (const std::exception_ptr failure = co_await _handler->ReceiveAsync(std::move(response.Body)).Settled()) {
        _networkError = fmt::format("cannot use {}: {}", Url(), Base::MessageOf(failure));
    }
}

// Without a transfer, the request is either still unsent or restoring, which gives 0, or was
// restored by its handler, which gives 1.
float WebRequest::ProgressOf(std::atomic<float> WebTransfer::* progress) const {
    if (_transfer) return *_transfer.*progress;
    return _isDone ? 1.0f : 0.0f;
}

std::string WebRequest::Error() const {
    // A network error takes precedence over the status code; with neither, the text is empty.
    return IsHttpError() && !IsNetworkError() ? fmt::format("HTTP {} for {}", _responseCode, Url()) : _networkError;
}

void WebRequest::Dispose() {
    // The flag lets the transport's thread drop the exchange by itself, so this does not wait for
    // it.
    if (_transfer) _transfer->IsAborted = true;
    _handler = nullptr;
}

}  // namespace Engine
