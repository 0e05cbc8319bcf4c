#pragma once

#include "http/requests/IRequest.h"

namespace Pluvo {

/// The base of every link. What a link does not define, it reports from the link inside it.
class BaseRequest : public IRequest {
public:
    explicit BaseRequest(RequestPointer next = nullptr) : _next(std::move(next)) {}

    const IRequest* Next() const final { return _next.get(); }
    std::string Verb() const override { return _next ? _next->Verb() : std::string(); }
    std::string Url() const override { return _next ? _next->Url() : std::string(); }
    ByteView Body() const override { return _next ? _next->Body() : ByteView(); }
    HeaderList Headers() const override { return _next ? _next->Headers() : HeaderList(); }

private:
    RequestPointer _next;
};

/// An innermost link that holds the URL.
class UrlRequest : public BaseRequest {
public:
    explicit UrlRequest(std::string url) : _url(std::move(url)) {}

    std::string Url() const final { return _url; }

private:
    std::string _url;
};

}  // namespace Pluvo
