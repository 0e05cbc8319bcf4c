/*
 * Turns an `HttpException` into JSON text, with message, headers and body left out when empty.
 */
#include "http/HttpException.h"

#include <nlohmann/json.hpp>

#include "http/utils/LogText.h"

namespace Pluvo {

std::string HttpExceptionExtensions::AsJson(const HttpException& exception) {
    // The code is written even when it is 0, which tells the reader that no answer came.
    Base::Json json{{"url", exception.Url()}, {"code", exception.Code()}};
    if (const std::string_view message = exception.what(); !message.empty()) json["message"] = message;
    if (!exception.Headers().empty()) json["headers"] = exception.Headers();
    if (!exception.Body().empty()) json["body"] = TextOf(exception.Body());
    return LogText::Of(json);
}

}  // namespace Pluvo
