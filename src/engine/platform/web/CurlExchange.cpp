#include "engine/platform/web/CurlExchange.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "base/Text.h"

namespace Engine {
namespace {

constexpr long MaxRedirects = 32;
/// Far more than any server sends, counted over all the answers of a chain of redirects.
/// Below libcurl's own limit, which would refuse first, and with a message that says less.
constexpr std::size_t MaxHeaderBytes = std::size_t{256} << 10;
/// A transfer slower than this for the stall timeout fails, so that a server cannot hold it by a byte at a time.
constexpr long MinimumBytesPerSecond = 64;

float Fraction(curl_off_t part, curl_off_t whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

}  // namespace

CurlExchange::CurlExchange(CURLM* multi, std::shared_ptr<WebTransfer> transfer, std::chrono::milliseconds stallTimeout)
    : _multi(multi), _transfer(std::move(transfer)) {
    curl_easy_setopt(_handle, CURLOPT_URL, _transfer->Message.Url.c_str());
    SetPolicy();
    SetSpeedFloor(stallTimeout);
    SetCallbacks();
    SetVerbAndBody();
    SetHeaders();
    if (const CURLMcode result = curl_multi_add_handle(_multi, _handle)) FinishWith(curl_multi_strerror(result));
}

CurlExchange::~CurlExchange() {
    curl_multi_remove_handle(_multi, _handle);
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headerLines);
}

void CurlExchange::SetPolicy() {
    // This also binds redirects, so that no server can point a request at a local file.
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Turns decoding on without asking for any encoding; the request's own header does that.
    curl_easy_setopt(_handle, CURLOPT_ACCEPT_ENCODING, "identity");
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    // Dropping a transfer must not wait for a name look-up that hangs.
    curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
    // A declared length that is too large fails at once; the body callback holds the limit for the decoded bytes.
    curl_easy_setopt(_handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_transfer->Message.MaxResponseSize));
}

void CurlExchange::SetSpeedFloor(std::chrono::milliseconds stallTimeout) {
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(stallTimeout).count();
    curl_easy_setopt(_handle, CURLOPT_LOW_SPEED_LIMIT, MinimumBytesPerSecond);
    curl_easy_setopt(_handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max<decltype(seconds)>(seconds, 1)));
}

void CurlExchange::SetCallbacks() {
    curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _errorText.data());
    curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, &OnHeaderLine);
    curl_easy_setopt(_handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(_handle, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(_handle, CURLOPT_NOPROGRESS, 0L);
}

void CurlExchange::SetVerbAndBody() {
    const WebMessage& message = _transfer->Message;
    if (message.Verb == "HEAD") {
        curl_easy_setopt(_handle, CURLOPT_NOBODY, 1L);
        return;
    }
    if (message.Verb == "GET" && message.Body.empty()) return;

    curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(message.Body.size()));
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, message.Body.data());
    if (message.Verb == "POST") return;
    curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, message.Verb.c_str());
    // A redirect repeats such a verb, so it must repeat the body too.
    curl_easy_setopt(_handle, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_ALL});
}

void CurlExchange::SetHeaders() {
    const auto add = [this](const std::string& line) { _headerLines = curl_slist_append(_headerLines, line.c_str()); };
    const HeaderMap& headers = _transfer->Message.Headers;
    // To libcurl "Name;" is an empty header, and "Name:" drops one that it would add by itself.
    for (const auto& [name, value] : headers) add(value.empty() ? name + ';' : name + ": " + value);
    for (const std::string name : {"Accept", "Content-Type", "Expect"}) {
        if (!headers.contains(name)) add(name + ':');
    }
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headerLines);
}

void CurlExchange::Finish(CURLcode result) {
    const char* reason = _errorText.front() ? _errorText.data() : curl_easy_strerror(result);
    if (result == CURLE_FILESIZE_EXCEEDED) _refusal = TooLarge();
    FinishWith(result == CURLE_OK ? "" : !_refusal.empty() ? _refusal : reason);
}

void CurlExchange::FailIfOverdue(std::chrono::milliseconds stallTimeout) {
    if (IsOver()) return;
    const auto now = Clock::now();
    const auto limit = _transfer->Message.Timeout;
    if (limit > std::chrono::milliseconds::zero() && now - _started >= limit) {
        FinishWith(fmt::format("Request took longer than {} ms", limit.count()));
    } else if (now - _lastActivity >= stallTimeout) {
        FinishWith("Request timeout");
    }
}

std::string CurlExchange::TooLarge() const {
    return fmt::format("the answer is larger than {} bytes", _transfer->Message.MaxResponseSize);
}

void CurlExchange::FinishWith(std::string networkError) {
    long code = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &code);
    _response.Code = static_cast<int>(code);
    _response.NetworkError = std::move(networkError);
    _transfer->Finish(std::exchange(_response, {}));
}

std::size_t CurlExchange::OnHeaderLine(char* data, std::size_t, std::size_t size, CurlExchange* self) {
    self->_lastActivity = Clock::now();
    self->_headerBytes += size;
    if (self->_headerBytes > MaxHeaderBytes) {
        self->_refusal = fmt::format("the answer's headers are longer than {} bytes", MaxHeaderBytes);
        return 0;
    }
    HeaderMap& headers = self->_response.Headers;
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
        // Only the last answer of a chain of redirects counts.
        headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        std::string& value = headers[std::string(line.substr(0, colon))];
        if (!value.empty()) value += ", ";
        value += Base::Trim(line.substr(colon + 1));
    }
    return size;
}

std::size_t CurlExchange::OnBody(char* data, std::size_t, std::size_t size, CurlExchange* self) {
    // The bytes come decoded, so a small compressed answer cannot grow past the limit here.
    std::string& body = self->_response.Body;
    if (size > self->_transfer->Message.MaxResponseSize - body.size()) {
        self->_refusal = self->TooLarge();
        return 0;
    }
    body.append(data, size);
    return size;
}

int CurlExchange::OnProgress(CurlExchange* self, curl_off_t downloadSize, curl_off_t downloaded, curl_off_t uploadSize,
                             curl_off_t uploaded) {
    const curl_off_t moved = downloaded + uploaded;
    if (std::exchange(self->_bytesMoved, moved) != moved) self->_lastActivity = Clock::now();
    self->_transfer->DownloadProgress = Fraction(downloaded, downloadSize);
    self->_transfer->UploadProgress = Fraction(uploaded, uploadSize);
    return 0;
}

}  // namespace Engine
