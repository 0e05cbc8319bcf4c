#pragma once

#include <string>
#include <string_view>

#include "base/Task.h"

namespace Engine {

/// Makes something of a web request's response body.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    /// True, on a later frame, when the handler has the content already, so that nothing need be sent.
    virtual Base::Task<bool> TryRestoreAsync() { return Base::Task<bool>::FromResult(false); }

    /// Takes the body of a successful response. Failing with a `Base::Error` fails the request with its message.
    virtual Base::Task<> ReceiveAsync(std::string body) = 0;

    /// Takes the body of any other response.
    virtual void ReceiveRefusal(std::string /*body*/) {}

    /// The body as it came, if the handler keeps it.
    virtual std::string_view Data() const { return {}; }
};

/// Keeps the body as it came.
class DownloadHandlerBuffer final : public DownloadHandler {
public:
    Base::Task<> ReceiveAsync(std::string body) override {
        _data = std::move(body);
        return Base::Task<>::Completed();
    }

    void ReceiveRefusal(std::string body) override { _data = std::move(body); }
    std::string_view Data() const override { return _data; }

private:
    std::string _data;
};

}  // namespace Engine
