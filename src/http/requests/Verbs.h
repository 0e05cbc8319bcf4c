#pragma once

#include <functional>
#include <memory>

#include "http/requests/BaseRequest.h"

namespace Pluvo {

/// Is told the progress of a transfer, from 0 to 1, once every physics step.
using ProgressReceiver = std::function<void(float)>;

/// A chain never keeps its receiver alive: reports end when the caller lets go of it.
using ProgressRef = std::weak_ptr<const ProgressReceiver>;

/// A link that sets the HTTP method.
class VerbRequest : public BaseRequest {
public:
    std::string Verb() const final { return std::string(_method); }
    HeaderList Headers() const final;

protected:
    VerbRequest(RequestPointer next, std::string_view method, ProgressRef progress);

private:
    std::string_view _method;
    ProgressRef _progress;
    bool _hasProgress;
};

struct Get final : VerbRequest {
    explicit Get(RequestPointer next, ProgressRef progress = {}) : VerbRequest(std::move(next), "GET", progress) {}
};

struct Post final : VerbRequest {
    explicit Post(RequestPointer next, ProgressRef progress = {}) : VerbRequest(std::move(next), "POST", progress) {}
};

struct Put final : VerbRequest {
    explicit Put(RequestPointer next, ProgressRef progress = {}) : VerbRequest(std::move(next), "PUT", progress) {}
};

struct Patch final : VerbRequest {
    explicit Patch(RequestPointer next, ProgressRef progress = {}) : VerbRequest(std::move(next), "PATCH", progress) {}
};

struct Delete final : VerbRequest {
    explicit Delete(RequestPointer next, ProgressRef progress = {})
        : VerbRequest(std::move(next), "DELETE", progress) {}
};

struct Create final : VerbRequest {
    explicit Create(RequestPointer next, ProgressRef progress = {})
        : VerbRequest(std::move(next), "CREATE", progress) {}
};

}  // namespace Pluvo
