#pragma once
// Turns what the transport received into a response: the status checked,
// the headers through Headers::Add, a gzip body inflated when it is gzip
// and its length matches (or no numeric length was sent), at most
// MaxInflatedBytes.
//
// Fails: a status outside 100..599 is HttpException with the transport's
// error text, or "Unknown error (response code <n>)" when it has none; a
// gzip body that does not inflate, or inflates too far, is HttpException
// with the reason.

#include "online/http/Response.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Online::Http {

class ResponseBuilder {
public:
    ResponseBuilder() = delete;
    static constexpr std::size_t MaxInflatedBytes = std::size_t{64} * 1024 * 1024;

    static std::shared_ptr<Response> Build(long code, const std::string& transportError,
                                           const std::vector<std::pair<std::string, std::string>>& headerPairs,
                                           const std::vector<std::uint8_t>& body,
                                           std::shared_ptr<IWebClient> webClient);
};

} // namespace Vellgate::Online::Http
