/*
 * Turns four HTTP methods into calls of the client's virtual three-argument CreateRequest, so a
 * decorator passed in names itself as the request's client.
 */
#include "online/http/WebClientExtensions.h"

#include "online/http/HttpNames.h"

namespace Vellgate::Online::Http {

std::shared_ptr<IRequest> WebClientExtensions::CreateGet(IWebClient& c, const Engine::Uri& uri) {
    // Passing nullopt means no body at all, which stays distinct from an empty byte vector.
    return c.CreateRequest(Method::Get, uri, std::nullopt);
}
std::shared_ptr<IRequest> WebClientExtensions::CreatePost(IWebClient& c, const Engine::Uri& uri,
                                                          std::optional<std::vector<std::uint8_t>> bytes) {
    // The caller's optional goes on unchanged, so an absent body remains absent.
    return c.CreateRequest(Method::Post, uri, std::move(bytes));
}
std::shared_ptr<IRequest> WebClientExtensions::CreatePut(IWebClient& c, const Engine::Uri& uri,
                                                         std::optional<std::vector<std::uint8_t>> bytes) {
    return c.CreateRequest(Method::Put, uri, std::move(bytes));
}
std::shared_ptr<IRequest> WebClientExtensions::CreateDelete(IWebClient& c, const Engine::Uri& uri) {
    return c.CreateRequest(Method::Delete, uri, std::nullopt);
}

} // namespace Vellgate::Online::Http
