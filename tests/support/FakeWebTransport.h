#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/web/IWebTransport.h"

namespace Engine {

/// A network that answers on the next frame from a table; any other URL cannot be reached.
///     app.Provide<IWebTransport>(network);
struct FakeWebTransport final : IWebTransport {
    void Serve(const std::string& url, std::string body) {
        const HeaderMap headers{{"Content-Length", std::to_string(body.size())}};
        Responses[url] = {.Code = 200, .Headers = headers, .Body = std::move(body)};
    }

    void Start(std::shared_ptr<WebTransfer> transfer) override {
        const WebMessage& message = Sent.emplace_back(transfer->Message);
        const auto found = Responses.find(message.Url);
        WebResponse response = found == Responses.end() ? WebResponse{.NetworkError = "unreachable"} : found->second;
        if (message.Verb == "HEAD") response.Body.clear();
        transfer->Finish(std::move(response));
    }

    std::map<std::string, WebResponse> Responses;
    std::vector<WebMessage> Sent;
};

}  // namespace Engine
