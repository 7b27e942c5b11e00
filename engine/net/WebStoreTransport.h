#pragma once
// The store stand-in's transport over HTTP: each operation is a POST of
// its text to "<base><route><operation>" (the base is the store's
// address, "http://127.0.0.1:PORT/" for the test backend's responder; the
// route "store/v1/" unless another is given: the ad network stand-in
// speaks the same records under "ads/v1/").
//
// Poll() hands every finished exchange its answer, on the calling thread:
// call it once a frame on the main thread. An exchange that failed or did
// not answer 200 answers ok = false with no text. Answers still waiting
// when the transport is destroyed are dropped.

#include "engine/platform/IStoreTransport.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class WebRequest;

class WebStoreTransport final : public IStoreTransport {
public:
    explicit WebStoreTransport(std::string baseUrl, std::string route = "store/v1/");
    ~WebStoreTransport() override;

    void Send(const std::string& operation, std::string body, Answer answer) override;
    void Poll();
    bool idle() const { return _waiting.empty(); }

private:
    std::string _baseUrl;
    std::string _route;
    std::vector<std::pair<std::unique_ptr<WebRequest>, Answer>> _waiting;
};

} // namespace Engine
