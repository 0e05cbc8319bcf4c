#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "http/utils/ByteArray.h"

namespace Pluvo {

/// A header to send, whose value is a text, or one of the `InternalHeaders`, whose value can be anything.
struct Header {
    Header(std::string_view name, std::any value) : Name(name), Value(std::move(value)) {}
    Header(std::string_view name, const char* text) : Header(name, std::string(text)) {}

    std::string Name;
    std::any Value;
};

using HeaderList = std::vector<Header>;

/// One immutable link of a request chain. An empty text, body or list stands for none.
class IRequest {
public:
    virtual ~IRequest() = default;

    /// The link that this one wraps, or null for the innermost.
    virtual const IRequest* Next() const = 0;
    virtual std::string Verb() const = 0;
    virtual std::string Url() const = 0;
    /// Valid while the link lives.
    virtual ByteView Body() const = 0;
    virtual HeaderList Headers() const = 0;
};

using RequestPointer = std::shared_ptr<const IRequest>;

}  // namespace Pluvo
