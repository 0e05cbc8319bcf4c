/*
 * Translates between the library's terms and the engine's web request. Before sending, it copies
 * the chain's headers over; afterwards it classifies the response and describes it as an exception
 * or as JSON. The awaiters combine the small predicates to decide what to throw and what to store
 * on disk.
 */
#include "http/awaiters/EngineWebRequestExtensions.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/platform/web/DownloadHandlerTexture.h"
#include "engine/platform/web/FileUrl.h"
#include "engine/platform/web/WebRequest.h"
#include "engine/scene/bundles/DownloadHandlerAssetBundle.h"
#include "http/requests/InternalHeaders.h"
#include "http/requests/RequestExtensions.h"
#include "http/utils/LogText.h"

namespace Pluvo::EngineWebRequestExtensions {
namespace {

bool HasFailed(const Engine::WebRequest& webRequest) {
    return webRequest.IsHttpError() || webRequest.IsNetworkError();
}

}  // namespace

// Runs from back to front, so of two entries with the same name the one nearer the front is set
// last. Internal headers only carry settings within the library and must not reach the server.
void AppendHeaders(Engine::WebRequest& webRequest, const HeaderList& headers) {
    for (auto header = headers.rbegin(); header != headers.rend(); ++header) {
        if (InternalHeaders::IsInternalHeader(*header)) continue;
        webRequest.SetRequestHeader(header->Name, RequestExtensions::ValueText(*header));
    }
}

std::optional<HttpException> AsException(const Engine::WebRequest& webRequest) {
    if (!HasFailed(webRequest)) return std::nullopt;
    // The body is cut to `LogText::BodySize`, so the exception does not hold a whole large
    // download.
    return HttpException(webRequest.Url(), webRequest.ResponseCode(), webRequest.Error(), webRequest.ResponseHeaders(),
                         BytesOf(AsStringBody(webRequest.Handler(), LogText::BodySize)));
}

// Bundles and textures are tested first because their data is not text. They are described
// instead: a loaded texture 64 wide and 32 high gives `Texture(64x32)`, and one that did not load
// gives an empty string.
std::string AsStringBody(const Engine::DownloadHandler* handler, std::size_t bodySize) {
    if (!handler) return {};
    if (const auto* bundles = dynamic_cast<const Engine::DownloadHandlerAssetBundle*>(handler)) {
        const auto name = bundles->BundleName();
        return name ? fmt::format("AssetBundle({})", *name) : "";
    }
    if (const auto* textures = dynamic_cast<const Engine::DownloadHandlerTexture*>(handler)) {
        const auto& texture = textures->Texture();
        return texture ? fmt::format("Texture({}x{})", texture->Image.Width(), texture->Image.Height()) : "";
    }
    return LogText::FirstCharacters(handler->Data(), bodySize);
}

std::string AsJson(const Engine::WebRequest& webRequest, std::size_t bodySize) {
    auto json = Base::Json::object();
    // Fields without content are left out, so a request that got no answer has no `code`.
    if (webRequest.ResponseCode() != 0) json["code"] = webRequest.ResponseCode();
    if (!webRequest.Url().empty()) json["url"] = webRequest.Url();
    if (!webRequest.Error().empty()) json["error"] = webRequest.Error();
    if (!webRequest.ResponseHeaders().empty()) json["headers"] = webRequest.ResponseHeaders();
    if (const std::string body = AsStringBody(webRequest.Handler(), bodySize); !body.empty()) json["body"] = body;
    return LogText::Of(json);
}

// Also true of a remote request once the disk cache has pointed it at a stored copy.
bool LocalOrCached(const Engine::WebRequest& webRequest) {
    return Engine::IsFileUrl(webRequest.Url());
}

bool Success(const Engine::WebRequest& webRequest) {
    // Integer division keeps the hundreds: 204 gives 2, 304 gives 3. The second test rejects a
    // transfer that broke off after a 200 had arrived.
    return webRequest.ResponseCode() / 100 == 2 && !HasFailed(webRequest);
}

// Covers every code from 300 to 399, so a 304 counts here as well as in `NotModified`.
bool Redirect(const Engine::WebRequest& webRequest) {
    return webRequest.ResponseCode() / 100 == 3;
}

bool NotModified(const Engine::WebRequest& webRequest) {
    return webRequest.ResponseCode() == NotModifiedException::StatusCode;
}

}  // namespace Pluvo::EngineWebRequestExtensions
