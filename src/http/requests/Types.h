#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "engine/scene/bundles/Hash128.h"
#include "http/requests/BaseRequest.h"
#include "http/utils/ValueType.h"

// The innermost links. Their class decides which awaiter and which mapper serve the chain.
namespace Pluvo {

/// A request that sends and accepts one type of content.
class ContentRequest : public UrlRequest {
public:
    ByteView Body() const final { return _body; }
    HeaderList Headers() const final;

protected:
    ContentRequest(std::string url, std::string_view contentType, ByteArray body = {});

    /// Makes the body with the mapper that the installed context has for this link.
    void MapBody(const std::any& value, const ValueType& type);

private:
    std::string_view _contentType;
    ByteArray _body;
};

class Bytes final : public ContentRequest {
public:
    explicit Bytes(std::string url, ByteArray body = {});
};

class Text final : public ContentRequest {
public:
    explicit Text(std::string url);
    Text(std::string url, std::string body);
};

class Json final : public ContentRequest {
public:
    /// The bytes are sent as they are.
    explicit Json(std::string url, ByteArray body = {});

    /// An absent record gives no body.
    template <class TBody>
    Json(std::string url, const TBody& body) : Json(std::move(url)) {
        if constexpr (requires { body == nullptr; }) {
            if (body == nullptr) return;
        }
        MapBody(body, ValueType::Of<TBody>());
    }
};

/// What identifies a bundle's content. A zero field is not used.
struct BundleOptions {
    /// Keys the bundle cache when the chain asks for `Storage::Native`.
    std::uint32_t Version = 0;
    /// Keys the bundle cache, asked for or not.
    Engine::Hash128 Hash;
    /// The checksum that the bundle must have.
    std::uint32_t Crc = 0;
};

class Bundle final : public UrlRequest {
public:
    explicit Bundle(std::string url, BundleOptions options = {}) : UrlRequest(std::move(url)), _options(options) {}

    HeaderList Headers() const override;

private:
    BundleOptions _options;
};

/// A bundle that lists other bundles.
class Manifest final : public UrlRequest {
public:
    using UrlRequest::UrlRequest;

    HeaderList Headers() const override;
};

class Texture final : public UrlRequest {
public:
    explicit Texture(std::string url, bool isReadable = false) : UrlRequest(std::move(url)), _isReadable(isReadable) {}

    HeaderList Headers() const override;

private:
    bool _isReadable;
};

/// A download into a file. The default awaiter does not support it.
class File final : public UrlRequest {
public:
    File(std::string url, std::string path, bool isAppend = false, bool isRemoveOnAbort = false);

    HeaderList Headers() const override;

private:
    std::string _path;
    bool _isAppend;
    bool _isRemoveOnAbort;
};

/// One asset of a bundle. Reserved: making one throws a `NotSupportedError`.
class Resource final : public BaseRequest {
public:
    Resource(RequestPointer next, std::string resourcePath);

    HeaderList Headers() const override;

private:
    std::string _resourcePath;
};

/// A result that is known already, for callers that expect a request.
class Complete final : public BaseRequest {
public:
    explicit Complete(std::any result = {}) : _result(std::move(result)) {}

    HeaderList Headers() const override;

private:
    std::any _result;
};

}  // namespace Pluvo
