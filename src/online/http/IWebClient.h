#pragma once
// An HTTP client: makes requests, holds default options and formatters, and
// fetches a request on the calling thread or as a frame-stepped routine. A
// fetch never throws for a failed exchange: the outcome is on the request.

#include "engine/net/Uri.h"
#include "engine/routines/RoutineHandle.h"
#include "online/http/Option.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Vellgate::Online::Http {

class IContentFormatters;
class IRequest;

class IWebClient : public std::enable_shared_from_this<IWebClient> {
public:
    virtual ~IWebClient() = default;
    virtual std::shared_ptr<IContentFormatters> contentFormatters() = 0;
    virtual void setContentFormatters(std::shared_ptr<IContentFormatters> formatters) = 0;
    virtual void SetDefaultOption(std::string_view option, OptionValue value) = 0;
    virtual std::optional<OptionValue> GetDefaultOption(std::string_view option) const = 0;
    virtual std::shared_ptr<IRequest> CreateRequest(std::shared_ptr<IWebClient> webClient, std::string_view method,
                                                    const Engine::Uri& uri,
                                                    std::optional<std::vector<std::uint8_t>> bytes) = 0;
    virtual std::shared_ptr<IRequest> CreateRequest(std::string_view method, const Engine::Uri& uri,
                                                    std::optional<std::vector<std::uint8_t>> bytes) = 0;
    virtual void FetchResponse(const std::shared_ptr<IRequest>& request) = 0;
    virtual Engine::RoutineHandle FetchResponseAsync(std::shared_ptr<IRequest> request) = 0;
};

} // namespace Vellgate::Online::Http
