/*
 * Carries one exchange from start to end: the caller sets the URI, headers, body and options, the
 * client fetches, and the outcome is written back through the setters for state, response,
 * exception and time. Because a failed exchange is recorded here and not thrown, callers have to
 * inspect the request after a fetch.
 */
#pragma once
// A request as a web client creates, fetches and fills it.

#include "engine/base/TimeSpan.h"
#include "engine/net/Uri.h"
#include "online/http/Option.h"
#include "online/http/RequestState.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class TypeInfo;
}

namespace Vellgate::Online::Http {

class Headers;
class IResponse;
class IWebClient;

class IRequest {
public:
    virtual ~IRequest() = default;
    virtual std::shared_ptr<IWebClient> webClient() const = 0;
    virtual const std::string& method() const = 0;
    virtual const std::optional<std::vector<std::uint8_t>>& bytes() const = 0;
    // Takes the body by value, so a caller can move a large buffer in; std::nullopt means no body.
    virtual void setBytes(std::optional<std::vector<std::uint8_t>> bytes) = 0;
    virtual const Engine::Uri& uri() const = 0;
    virtual void setUri(Engine::Uri uri) = 0;
    virtual Headers& headers() = 0;
    virtual const Headers& headers() const = 0;
    virtual RequestState state() const = 0;
    virtual void setState(RequestState state) = 0;
    virtual std::shared_ptr<IResponse> response() const = 0;
    virtual void setResponse(std::shared_ptr<IResponse> response) = 0;
    virtual std::exception_ptr exception() const = 0;
    virtual void setException(std::exception_ptr exception) = 0;
    // Says that the fetch is over, not that it went well; ask isSuccessful() for that.
    virtual bool isFinished() const = 0;
    virtual bool isSuccessful() const = 0;
    virtual std::string statusMessage() const = 0;
    virtual Engine::TimeSpan time() const = 0;
    virtual void setTime(Engine::TimeSpan time) = 0;
    // type null for a null value.
    virtual void SetBody(const Engine::TypeInfo* type, const void* value, std::string_view contentType) = 0;
    // Null when the option is not set.
    virtual const OptionValue* GetOption(std::string_view option) const = 0;
    virtual void SetOption(std::string_view option, OptionValue value) = 0;
};

} // namespace Vellgate::Online::Http
