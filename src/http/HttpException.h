#pragma once

#include <cstdint>
#include <string>

#include "base/Errors.h"
#include "engine/platform/web/HeaderMap.h"
#include "http/utils/ByteArray.h"

namespace Pluvo {

/// An answer with a code from 400, a missing local file, a network failure or a download that cannot be used.
class HttpException : public Base::Error {
public:
    HttpException(std::string url, std::int64_t code, const std::string& message, Engine::HeaderMap headers,
                  ByteArray body)
        : Error(message), _url(std::move(url)), _code(code), _headers(std::move(headers)), _body(std::move(body)) {}

    const std::string& Url() const { return _url; }
    /// 0 when no answer came.
    std::int64_t Code() const { return _code; }
    const Engine::HeaderMap& Headers() const { return _headers; }
    /// Only the start of a long body.
    const ByteArray& Body() const { return _body; }

private:
    std::string _url;
    std::int64_t _code;
    Engine::HeaderMap _headers;
    ByteArray _body;
};

/// The answer to a conditional request whose content has not changed.
class NotModifiedException final : public HttpException {
public:
    static constexpr std::int64_t StatusCode = 304;

    NotModifiedException(std::string url, const std::string& message, Engine::HeaderMap headers)
        : HttpException(std::move(url), StatusCode, message, std::move(headers), {}) {}
};

namespace HttpExceptionExtensions {

std::string AsJson(const HttpException& exception);

}  // namespace HttpExceptionExtensions
}  // namespace Pluvo
