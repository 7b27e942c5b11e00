#include "online/http/WebClient.h"

#include "core/app/RoutineUtil.h"
#include "engine/base/AsciiText.h"
#include "engine/base/Errors.h"
#include "engine/base/InvariantNumber.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "online/http/ContentFormatters.h"
#include "online/http/HttpBackOffException.h"
#include "online/http/HttpClock.h"
#include "online/http/HttpNames.h"
#include "online/http/HttpRequestCanceledException.h"
#include "online/http/IResponse.h"
#include "online/http/Request.h"
#include "online/http/RequestExtensions.h"
#include "online/http/ResponseBuilder.h"
#include "online/http/Util.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <thread>

namespace Vellgate::Online::Http {

namespace {

const std::array<const char*, 21> ForbiddenHeaders = {"content-length",
                                                      "accept-charset",
                                                      "access-control-request-headers",
                                                      "access-control-request-method",
                                                      "connection",
                                                      "date",
                                                      "dnt",
                                                      "expect",
                                                      "host",
                                                      "keep-alive",
                                                      "origin",
                                                      "referer",
                                                      "te",
                                                      "trailer",
                                                      "transfer-encoding",
                                                      "upgrade",
                                                      "via",
                                                      "x-engine-version",
                                                      "cookie",
                                                      "cookie2",
                                                      "user-agent"};

bool IsForbidden(std::string_view name) {
    return std::any_of(ForbiddenHeaders.begin(), ForbiddenHeaders.end(),
                       [&](const char* forbidden) { return Engine::AsciiText::EqualsIgnoreCase(name, forbidden); });
}

template <class E>
bool Holds(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void WebClient::Reflect(Engine::TypeBuilder<WebClient>& t) { t.Name("WebClient").Implements<IWebClient>(); }

std::shared_ptr<IContentFormatters> WebClient::contentFormatters() {
    if (!_contentFormatters) _contentFormatters = std::make_shared<ContentFormatters>();
    return _contentFormatters;
}

void WebClient::SetDefaultOption(std::string_view option, OptionValue value) {
    if (!_defaultOptions) _defaultOptions.emplace();
    (*_defaultOptions)[std::string(option)] = std::move(value);
}

std::optional<OptionValue> WebClient::GetDefaultOption(std::string_view option) const {
    if (!_defaultOptions) return std::nullopt;
    const auto it = _defaultOptions->find(option);
    if (it == _defaultOptions->end()) return std::nullopt;
    return it->second;
}

template <class T>
T WebClient::ReadDefault(std::string_view option, T fallback) const {
    const auto value = GetDefaultOption(option);
    if (!value) return fallback;
    if (const T* typed = std::get_if<T>(&*value)) return *typed;
    throw Engine::InvalidCastError();
}

float WebClient::defaultMinBackOffTime() const {
    return ReadDefault(Option::MinBackOffTime, Option::DefaultMinBackOffTime);
}
float WebClient::defaultMaxBackOffTime() const {
    return ReadDefault(Option::MaxBackOffTime, Option::DefaultMaxBackOffTime);
}
float WebClient::defaultTimeout() const { return ReadDefault(Option::Timeout, Option::DefaultTimeout); }
bool WebClient::defaultAcceptGzip() const { return ReadDefault(Option::AcceptGzip, Option::DefaultAcceptGzip); }
std::string WebClient::defaultAccept() const { return ReadDefault(Option::Accept, std::string()); }
std::int32_t WebClient::defaultMaxRedirectCount() const {
    return ReadDefault(Option::MaxRedirectCount, Option::DefaultMaxRedirectCount);
}
std::int32_t WebClient::defaultDebugOutputLimit() const {
    return ReadDefault(Option::DebugOutputLimit, Option::DefaultDebugOutputLimit);
}

std::shared_ptr<IRequest> WebClient::CreateRequest(std::shared_ptr<IWebClient> webClient, std::string_view method,
                                                   const Engine::Uri& uri,
                                                   std::optional<std::vector<std::uint8_t>> bytes) {
    auto request = std::make_shared<Request>(std::move(webClient), method, uri, std::move(bytes));
    if (_defaultOptions) {
        for (const auto& [name, value] : *_defaultOptions)
            request->SetOption(name, value);
    }
    return request;
}

std::shared_ptr<IRequest> WebClient::CreateRequest(std::string_view method, const Engine::Uri& uri,
                                                   std::optional<std::vector<std::uint8_t>> bytes) {
    return CreateRequest(shared_from_this(), method, uri, std::move(bytes));
}

void WebClient::PrepareFetchResponse(IRequest& request) const {
    if (request.state() != RequestState::None && !request.isFinished()) {
        throw Engine::InvalidOperationError("Fetch already in process");
    }
    request.setResponse(nullptr);
    request.setException(nullptr);
    request.setState(RequestState::Waiting);
    request.setTime(Engine::TimeSpan::Zero);
    if (RequestExtensions::GetOption(request, Option::AcceptGzip, Option::DefaultAcceptGzip) &&
        !request.headers().Contains(Header::AcceptEncoding)) {
        request.headers().Set(Header::AcceptEncoding, std::string_view(ContentEncoding::Gzip));
    }
    const std::string accept = RequestExtensions::GetOption(request, Option::Accept, std::string());
    if (!accept.empty() && !request.headers().Contains(Header::Accept)) {
        request.headers().Set(Header::Accept, std::string_view(accept));
    }
}

void WebClient::CheckBackOff(const IRequest& request) const {
    const std::string& host = request.uri().host();
    const double seconds = _hosts.GetBackOffSeconds(host);
    if (seconds > 0.0) {
        throw HttpBackOffException(host + " is busy, cannot make request at this time (waiting " +
                                   Engine::InvariantNumber::ToString(seconds) + " more seconds)");
    }
}

std::unique_ptr<Engine::WebRequest> WebClient::CreateEngineWebRequest(const IRequest& request) const {
    auto engine = std::make_unique<Engine::WebRequest>(request.uri().absoluteUri(), request.method());
    engine->SetRedirectLimit(
        RequestExtensions::GetOption(request, Option::MaxRedirectCount, Option::DefaultMaxRedirectCount));
    for (const auto& [name, value] : request.headers().Pairs()) {
        if (value.empty() || IsForbidden(name)) continue;
        engine->SetRequestHeader(name, value);
    }
    if (request.bytes()) engine->SetUploadData(*request.bytes());
    return engine;
}

void WebClient::AssertNotCanceled(IRequest& request, Engine::TimeSpan startTime, const char* step) {
    const float timeout = RequestExtensions::GetOption(request, Option::Timeout, Option::DefaultTimeout);
    if (timeout > 0.0f && (HttpClock::Get().uptime() - startTime).totalSeconds() > timeout) {
        request.setState(RequestState::TimedOut);
    }
    if (!request.isFinished()) return;
    switch (request.state()) {
    case RequestState::Canceled:
        throw HttpRequestCanceledException(std::string("Request was canceled (") + step + ")");
    case RequestState::TimedOut:
        throw HttpRequestCanceledException(std::string("Request was canceled because it failed to complete in time (") +
                                           step + ")");
    default:
        throw HttpException(std::string("Unexpected request state (") + step + ")");
    }
}

void WebClient::SetResponseFromEngineWebRequest(IRequest& request, Engine::WebRequest& engine,
                                                Engine::TimeSpan startTime) {
    request.setResponse(ResponseBuilder::Build(engine.responseCode(), engine.error(), engine.responseHeaders(),
                                               engine.downloadedBytes(), request.webClient()));
    request.setTime(HttpClock::Get().uptime() - startTime);
    request.setState(RequestState::Done);
}

void WebClient::OnRequestException(IRequest& request, std::exception_ptr exception) {
    Util::LogException(exception);
    request.setException(exception);
    request.setResponse(nullptr);
    if (!request.isFinished()) request.setState(RequestState::Error);
}

Engine::Routine WebClient::SendRoutine(std::shared_ptr<IRequest> request) {
    const Engine::TimeSpan startTime = HttpClock::Get().uptime();
    std::unique_ptr<Engine::WebRequest> engine;
    bool going = true;
    try {
        PrepareFetchResponse(*request);
        CheckBackOff(*request);
        engine = CreateEngineWebRequest(*request);
        engine->Send();
    } catch (...) {
        OnRequestException(*request, std::current_exception());
        going = false;
    }
    while (going && !engine->isDone()) {
        co_yield nullptr;
        try {
            AssertNotCanceled(*request, startTime, "async sending/receiving");
        } catch (const HttpRequestCanceledException&) {
            engine->Abort();
            Util::LogException(std::current_exception());
            going = false;
        } catch (...) {
            Util::LogException(std::current_exception());
            going = false;
        }
    }
    if (going) {
        try {
            SetResponseFromEngineWebRequest(*request, *engine, startTime);
        } catch (const HttpRequestCanceledException&) {
            Util::LogException(std::current_exception());
        } catch (...) {
            OnRequestException(*request, std::current_exception());
        }
    }
    UpdateBackOff(*request);
    engine.reset();
}

Engine::RoutineHandle WebClient::FetchResponseAsync(std::shared_ptr<IRequest> request) {
    if (!request) throw Engine::ArgumentNullError("request");
    return Core::App::RoutineUtil::StartRoutine(SendRoutine(std::move(request)));
}

void WebClient::FetchResponse(const std::shared_ptr<IRequest>& request) {
    if (!request) throw Engine::ArgumentNullError("request");
    IRequest& r = *request;
    const Engine::TimeSpan startTime = HttpClock::Get().uptime();
    std::unique_ptr<Engine::WebRequest> engine;
    bool going = true;
    try {
        PrepareFetchResponse(r);
        CheckBackOff(r);
        engine = CreateEngineWebRequest(r);
        engine->SendOnThisThread();
    } catch (...) {
        OnRequestException(r, std::current_exception());
        going = false;
    }
    // isDone() waits on the sockets for a few milliseconds at most, so this
    // loop does not spin while the server is quiet.
    while (going && !engine->isDone()) {
        std::this_thread::yield();
        try {
            AssertNotCanceled(r, startTime, "sync sending/receiving");
        } catch (...) {
            Util::LogException(std::current_exception());
            going = false;
        }
    }
    if (going) {
        try {
            SetResponseFromEngineWebRequest(r, *engine, startTime);
        } catch (const HttpRequestCanceledException&) {
            Util::LogException(std::current_exception());
        } catch (...) {
            OnRequestException(r, std::current_exception());
        }
    }
    UpdateBackOff(r);
    engine.reset();
}

void WebClient::UpdateBackOff(const IRequest& request) {
    const std::string& host = request.uri().host();
    switch (request.state()) {
    case RequestState::Done: {
        const auto response = request.response();
        const std::int32_t status = response ? response->status() : 0;
        if (status == 500 || status == 503) {
            const auto until = response->headers().Get(Header::RetryAfter, std::optional<Engine::DateTime>(), true);
            if (until && *until > HttpClock::Get().utcNow()) {
                _hosts.BackOff(host, *until);
            } else {
                UpdateBackOffError(request);
            }
        } else {
            _hosts.DoNotBackOff(host);
        }
        break;
    }
    case RequestState::TimedOut:
        UpdateBackOffError(request);
        break;
    case RequestState::Error:
        if (!Holds<HttpBackOffException>(request.exception())) UpdateBackOffError(request);
        break;
    default:
        break;
    }
}

void WebClient::UpdateBackOffError(const IRequest& request) {
    const float maxTime = RequestExtensions::GetOption(request, Option::MaxBackOffTime, Option::DefaultMaxBackOffTime);
    if (maxTime > 0.0f) {
        _hosts.BackOff(request.uri().host(),
                       RequestExtensions::GetOption(request, Option::MinBackOffTime, Option::DefaultMinBackOffTime),
                       maxTime);
    }
}

} // namespace Vellgate::Online::Http
