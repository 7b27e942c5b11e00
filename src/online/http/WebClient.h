#pragma once
// The innermost HTTP client: one exchange per fetch over the engine's web
// request, gzip undone, the request's time-out enforced, and a per-host
// back-off table that refuses requests to a host that recently failed or
// asked to wait. Decorators wrap it (WebClientWrapper).
//
// Time-outs and durations run on the uptime of HttpClock (monotonic);
// back-off on its UTC clock. Every exchange also carries the transport
// limits of Engine::WebTransportSettings, so a stalled server ends as an
// Error instead of waiting for ever.
//
// Responses are built by ResponseBuilder (gzip rules there). When someone
// else finishes the request during an exchange, the back-off is still
// updated and the engine request released.
//
// Fails (recorded on the request, never thrown): see HttpException and its
// kinds. A null request to a fetch is ArgumentNullError("request").

#include "online/http/Hosts.h"
#include "online/http/IWebClient.h"

#include <map>
#include <string>

namespace Engine {
class Routine;
class WebRequest;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Online::Http {

class IRequest;

class WebClient : public IWebClient {
public:
    WebClient() = default;
    static void Reflect(Engine::TypeBuilder<WebClient>& t);

    std::shared_ptr<IContentFormatters> contentFormatters() override;
    void setContentFormatters(std::shared_ptr<IContentFormatters> formatters) override {
        _contentFormatters = std::move(formatters);
    }
    void SetDefaultOption(std::string_view option, OptionValue value) override;
    std::optional<OptionValue> GetDefaultOption(std::string_view option) const override;
    std::shared_ptr<IRequest> CreateRequest(std::shared_ptr<IWebClient> webClient, std::string_view method,
                                            const Engine::Uri& uri,
                                            std::optional<std::vector<std::uint8_t>> bytes) override;
    std::shared_ptr<IRequest> CreateRequest(std::string_view method, const Engine::Uri& uri,
                                            std::optional<std::vector<std::uint8_t>> bytes) override;
    void FetchResponse(const std::shared_ptr<IRequest>& request) override;
    Engine::RoutineHandle FetchResponseAsync(std::shared_ptr<IRequest> request) override;

    float defaultMinBackOffTime() const;
    void setDefaultMinBackOffTime(float value) { SetDefaultOption(Option::MinBackOffTime, value); }
    float defaultMaxBackOffTime() const;
    void setDefaultMaxBackOffTime(float value) { SetDefaultOption(Option::MaxBackOffTime, value); }
    float defaultTimeout() const;
    void setDefaultTimeout(float value) { SetDefaultOption(Option::Timeout, value); }
    bool defaultAcceptGzip() const;
    void setDefaultAcceptGzip(bool value) { SetDefaultOption(Option::AcceptGzip, value); }
    std::string defaultAccept() const;
    void setDefaultAccept(std::string value) { SetDefaultOption(Option::Accept, std::move(value)); }
    std::int32_t defaultMaxRedirectCount() const;
    void setDefaultMaxRedirectCount(std::int32_t value) { SetDefaultOption(Option::MaxRedirectCount, value); }
    std::int32_t defaultDebugOutputLimit() const;
    void setDefaultDebugOutputLimit(std::int32_t value) { SetDefaultOption(Option::DebugOutputLimit, value); }

    Hosts& hosts() { return _hosts; }

private:
    template <class T>
    T ReadDefault(std::string_view option, T fallback) const;
    Engine::Routine SendRoutine(std::shared_ptr<IRequest> request);
    void PrepareFetchResponse(IRequest& request) const;
    void CheckBackOff(const IRequest& request) const;
    std::unique_ptr<Engine::WebRequest> CreateEngineWebRequest(const IRequest& request) const;
    static void AssertNotCanceled(IRequest& request, Engine::TimeSpan startTime, const char* step);
    static void SetResponseFromEngineWebRequest(IRequest& request, Engine::WebRequest& engine,
                                                Engine::TimeSpan startTime);
    static void OnRequestException(IRequest& request, std::exception_ptr exception);
    void UpdateBackOff(const IRequest& request);
    void UpdateBackOffError(const IRequest& request);

    Hosts _hosts;
    std::optional<std::map<std::string, OptionValue, std::less<>>> _defaultOptions;
    std::shared_ptr<IContentFormatters> _contentFormatters;
};

} // namespace Vellgate::Online::Http
