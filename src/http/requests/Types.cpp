/*
 * Turns what each request type was constructed with into a body and a header list. That list mixes
 * ordinary HTTP headers such as "Accept" with internal ones, which hand typed settings to whoever
 * resolves the chain. Content requests hold their body as bytes; one given as a value is mapped to
 * bytes during construction, so a context must be installed by then.
 */
#include "http/requests/Types.h"

#include "http/Context.h"
#include "http/requests/InternalHeaders.h"
#include "http/requests/RequestExtensions.h"

namespace Pluvo {
namespace {

// `ContentRequest` keeps only a view of its content type, so these texts need static storage.
constexpr char BinaryContent[] = "application/octet-stream";
constexpr char TextContent[] = "text/plain;charset=UTF-8";
constexpr char JsonContent[] = "application/json;charset=UTF-8";

}  // namespace

ContentRequest::ContentRequest(std::string url, std::string_view contentType, ByteArray body)
    : UrlRequest(std::move(url)), _contentType(contentType), _body(std::move(body)) {}

HeaderList ContentRequest::Headers() const {
    HeaderList headers{{"Accept", std::string(_contentType)}};
    // "Content-Type" describes a body, so a request without one sends just "Accept".
    if (!_body.empty()) headers.emplace_back("Content-Type", std::string(_contentType));
    return headers;
}

void ContentRequest::MapBody(const std::any& value, const ValueType& type) {
    _body = RequestExtensions::ResolveBodyMapper(*this, *Context::Required())->AsBody(value, type);
}

Bytes::Bytes(std::string url, ByteArray body) : ContentRequest(std::move(url), BinaryContent, std::move(body)) {}

Text::Text(std::string url) : ContentRequest(std::move(url), TextContent) {}

Text::Text(std::string url, std::string body) : Text(std::move(url)) {
    // The delegated constructor has finished here, so the link already has the class `Text` when
    // its mapper is looked up by class.
    MapBody(std::move(body), ValueType::Of<std::string>());
}

Json::Json(std::string url, ByteArray body) : ContentRequest(std::move(url), JsonContent, std::move(body)) {}

HeaderList Bundle::Headers() const {
    HeaderList headers{{"Accept", BinaryContent}};
    if (_options.Crc != 0) headers.emplace_back(InternalHeaders::AssetBundleCrc, _options.Crc);
    if (_options.Version != 0) headers.emplace_back(InternalHeaders::AssetBundleVersion, _options.Version);
    if (_options.Hash.IsValid()) headers.emplace_back(InternalHeaders::AssetBundleHash, _options.Hash);
    return headers;
}

HeaderList Manifest::Headers() const {
    return {{InternalHeaders::AssetBundleLoadManifest, true}};
}

HeaderList Texture::Headers() const {
    return {{InternalHeaders::TextureReadable, _isReadable}};
}

File::File(std::string url, std::string path, bool isAppend, bool isRemoveOnAbort)
    : UrlRequest(std::move(url)), _path(std::move(path)), _isAppend(isAppend), _isRemoveOnAbort(isRemoveOnAbort) {}

HeaderList File::Headers() const {
    return {{InternalHeaders::FilePath, _path},
            {InternalHeaders::FileAppend, _isAppend},
            {InternalHeaders::FileRemoveOnAbort, _isRemoveOnAbort}};
}

Resource::Resource(RequestPointer next, std::string resourcePath)
    : BaseRequest(std::move(next)), _resourcePath(std::move(resourcePath)) {
    throw Base::NotSupportedError("will be implemented in future releases");
}

HeaderList Resource::Headers() const {
    return {{InternalHeaders::ResourcePath, _resourcePath}};
}

HeaderList Complete::Headers() const {
    // The result is a `std::any` already and becomes the header's value itself, not one wrapped in
    // another.
    return {{InternalHeaders::CompletedResult, _result}};
}

}  // namespace Pluvo
