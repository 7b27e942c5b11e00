/*
 * Each Send starts an HTTP POST at once and parks it, paired with its callback, in a waiting list.
 * Poll is what later notices that a request is done and runs the callback, so no answer arrives
 * without it.
 */
#include "engine/net/WebStoreTransport.h"

#include "engine/net/WebRequest.h"

namespace Engine {

WebStoreTransport::WebStoreTransport(std::string baseUrl, std::string route)
    : _baseUrl(std::move(baseUrl)), _route(std::move(route)) {
    // The URL is built by plain joining, so the base has to end in a slash; an empty base becomes
    // "/".
    if (_baseUrl.empty() || _baseUrl.back() != '/') _baseUrl += '/';
}

// Defined here, where WebRequest is a complete type, because destroying the unique_ptrs needs its
// destructor.
WebStoreTransport::~WebStoreTransport() = default;

void WebStoreTransport::Send(const std::string& operation, std::string body, Answer answer) {
    auto request = std::make_unique<WebRequest>(_baseUrl + _route + operation, "POST");
    request->SetRequestHeader("Content-Type", "text/plain; charset=utf-8");
    request->SetUploadData(std::vector<std::uint8_t>(body.begin(), body.end()));
    request->Send();
    _waiting.emplace_back(std::move(request), std::move(answer));
}

void WebStoreTransport::Poll() {
    // An answer may send the next exchange: take the finished ones out first.
    std::vector<std::pair<std::unique_ptr<WebRequest>, Answer>> finished;
    for (auto it = _waiting.begin(); it != _waiting.end();) {
        if (it->first->isDone()) {
            finished.push_back(std::move(*it));
            // erase returns the element that follows, so the iterator must not be advanced as
            // well.
            it = _waiting.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [request, answer] : finished) {
        const bool ok = request->responseCode() == 200;
        const auto& bytes = request->downloadedBytes();
        answer(ok, ok ? std::string(bytes.begin(), bytes.end()) : std::string());
    }
}

} // namespace Engine
