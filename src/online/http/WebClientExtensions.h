/*
 * Offers static shorthands that work on a borrowed client reference and hand back the request
 * unsent, leaving the fetch to the caller.
 */
#pragma once
// Request creation by method, with the client itself as creator.

#include "online/http/IWebClient.h"

namespace Vellgate::Online::Http {

class WebClientExtensions {
public:
    // Only static functions live here, so no instance can be made.
    WebClientExtensions() = delete;
    static std::shared_ptr<IRequest> CreateGet(IWebClient& webClient, const Engine::Uri& uri);
    // Leaving out the bytes creates a request without a body.
    static std::shared_ptr<IRequest> CreatePost(IWebClient& webClient, const Engine::Uri& uri,
                                                std::optional<std::vector<std::uint8_t>> bytes = std::nullopt);
    static std::shared_ptr<IRequest> CreatePut(IWebClient& webClient, const Engine::Uri& uri,
                                               std::optional<std::vector<std::uint8_t>> bytes = std::nullopt);
    static std::shared_ptr<IRequest> CreateDelete(IWebClient& webClient, const Engine::Uri& uri);
};

} // namespace Vellgate::Online::Http
