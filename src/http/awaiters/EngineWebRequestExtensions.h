#pragma once

#include <optional>
#include <string>

#include "http/HttpException.h"
#include "http/requests/IRequest.h"

namespace Engine {
class DownloadHandler;
class WebRequest;
}  // namespace Engine

namespace Pluvo::EngineWebRequestExtensions {

/// Sets every header but the internal ones. Of several with one name the first, from the outermost link, is sent.
void AppendHeaders(Engine::WebRequest& webRequest, const HeaderList& headers);

/// None unless the request failed.
std::optional<HttpException> AsException(const Engine::WebRequest& webRequest);

/// The start of a downloaded text, or a word on what else was downloaded.
std::string AsStringBody(const Engine::DownloadHandler* handler, std::size_t bodySize);

/// The response for a log line.
std::string AsJson(const Engine::WebRequest& webRequest, std::size_t bodySize);

bool LocalOrCached(const Engine::WebRequest& webRequest);
bool Success(const Engine::WebRequest& webRequest);
bool Redirect(const Engine::WebRequest& webRequest);
bool NotModified(const Engine::WebRequest& webRequest);

}  // namespace Pluvo::EngineWebRequestExtensions
