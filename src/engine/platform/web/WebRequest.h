#pragma once

#include <memory>
#include <string>

#include "base/Task.h"
#include "engine/platform/web/DownloadHandler.h"
#include "engine/platform/web/WebTransfer.h"

namespace Engine {

/// One request to a server or for a local file, sent once. It never blocks on the network and never completes inside
/// its send: a file is answered on the next frame, with 200 or 404. Main thread only.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Create(std::string url, std::string verb,
                                              std::unique_ptr<DownloadHandler> handler);

    const std::string& Url() const { return _message.Url; }
    void SetUrl(std::string url) { _message.Url = std::move(url); }
    const std::string& Verb() const { return _message.Verb; }

    /// Replaces a header of that name. Throws `ArgumentError` for text that would break out of the header's line.
    void SetRequestHeader(const std::string& name, std::string value);
    void SetBody(std::string body) { _message.Body = std::move(body); }

    /// A response body that is longer, from the network once decoded or from a file, fails the request with a
    /// network error.
    void SetMaxResponseSize(std::size_t size) { _message.MaxResponseSize = size; }
    std::size_t MaxResponseSize() const { return _message.MaxResponseSize; }
    /// Fails the request with a network error once it has taken this long, however steadily bytes arrive. Zero for
    /// no limit.
    void SetTimeout(std::chrono::milliseconds timeout) { _message.Timeout = timeout; }
    bool HasBody() const { return !_message.Body.empty(); }

    /// Succeeds when the request has ended in any way; look at the request for how.
    Base::Task<> SendAsync();

    bool IsDone() const { return _isDone; }
    /// From 0 to 1.
    float UploadProgress() const { return ProgressOf(&WebTransfer::UploadProgress); }
    float DownloadProgress() const { return ProgressOf(&WebTransfer::DownloadProgress); }

    /// 0 when no answer came.
    int ResponseCode() const { return _responseCode; }
    const HeaderMap& ResponseHeaders() const { return _responseHeaders; }
    bool IsHttpError() const { return _responseCode >= 400; }
    /// The exchange broke off, or the handler could not use the body.
    bool IsNetworkError() const { return !_networkError.empty(); }
    /// Empty when there is no error.
    std::string Error() const;

    /// Null once disposed.
    DownloadHandler* Handler() const { return _handler.get(); }

    /// Aborts a transfer in flight and frees what was downloaded.
    void Dispose();

private:
    WebRequest() = default;

    static Base::Task<> RunAsync(std::shared_ptr<WebRequest> self, std::shared_ptr<DownloadHandler> handler);
    Base::Task<> TransferAsync();
    Base::Task<> DeliverAsync(WebResponse response);
    float ProgressOf(std::atomic<float> WebTransfer::* progress) const;

    WebMessage _message;
    std::shared_ptr<DownloadHandler> _handler;
    std::shared_ptr<WebTransfer> _transfer;
    int _responseCode = 0;
    HeaderMap _responseHeaders;
    std::string _networkError;
    bool _isSent = false;
    bool _isDone = false;
};

}  // namespace Engine
