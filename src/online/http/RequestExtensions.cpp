/*
 * Adds chainable setup, fetching and a readable dump on top of the request interface. The With...
 * helpers change the request they are given and return the same reference, so calls can be strung
 * together; the text, JSON and BSON forms first make bytes and end in the one WithContent that
 * stores them. Fetching is delegated to the request's own web client. CreateDump reads the request
 * and its response without changing either.
 */
#include "online/http/RequestExtensions.h"

#include "core/app/RoutineUtil.h"
#include "engine/base/AsciiText.h"
#include "engine/base/InvariantNumber.h"
#include "engine/routines/Routine.h"
#include "online/http/Headers.h"
#include "online/http/HttpNames.h"
#include "online/http/IResponse.h"
#include "online/http/IWebClient.h"
#include "online/http/UriExtensions.h"
#include "online/http/Util.h"
#include "persistence/serialization/IBsonSerializer.h"
#include "persistence/serialization/IJsonSerializer.h"

#include <algorithm>
#include <cctype>

namespace Vellgate::Online::Http {

namespace {

// The headers' text with credential values hidden.
std::string RedactedText(const IHeaders& headers) {
    std::string out;
    bool first = true;
    for (const auto& [name, value] : headers.Pairs()) {
        if (!first) out += '\n';
        first = false;
        // HTTP header names ignore case, so "cookie" has to match as well. The name stays visible
        // and just the value is replaced: "Cookie: a=b" becomes "Cookie: <redacted>".
        const bool secret = Engine::AsciiText::EqualsIgnoreCase(name, Header::Authorization) ||
                            Engine::AsciiText::EqualsIgnoreCase(name, Header::Cookie) ||
                            Engine::AsciiText::EqualsIgnoreCase(name, Header::SetCookie);
        out += name + ": " + (secret ? std::string("<redacted>") : value);
    }
    return out;
}

// Writes the separator in either case, then the title and printable body, or the none text when
// the body is missing or empty.
void AppendBody(std::string& out, const std::optional<std::vector<std::uint8_t>>& bytes, const IHeaders& headers,
                const char* title, const char* none, std::int32_t maxChars, std::int32_t maxHexLines) {
    out += "\n-\n";
    if (bytes && !bytes->empty()) {
        out += title;
        out += '\n';
        out += Util::PrintableContent(bytes, headers, maxChars, maxHexLines);
    } else {
        out += none;
    }
}

} // namespace

const RequestPtr& RequestExtensions::WithContent(const RequestPtr& request,
                                                 std::optional<std::vector<std::uint8_t>> bytes,
                                                 std::string_view contentType) {
    // No bytes means leave the request as it is, unlike an empty array, which makes setBytes drop
    // the current body.
    if (!bytes) return request;
    request->setBytes(std::move(bytes));
    // An empty contentType keeps the Content-Type header already there.
    if (!contentType.empty()) request->headers().Set(Header::ContentType, contentType);
    return request;
}

// A null encoding means UTF-8. The encoding isn't added to contentType, so a caller who picks
// another one has to name the charset there.
const RequestPtr& RequestExtensions::WithContent(const RequestPtr& request, std::string_view text,
                                                 std::string_view contentType, const Engine::TextEncoding* encoding) {
    const std::string encoded = (encoding != nullptr ? *encoding : Engine::TextEncoding::Utf8()).Encode(text);
    // The encoder returns its bytes in a std::string; copying them to a vector selects the
    // overload for bytes.
    return WithContent(request, std::vector<std::uint8_t>(encoded.begin(), encoded.end()), contentType);
}

const RequestPtr& RequestExtensions::WithJsonContent(const RequestPtr& request, const Engine::TypeInfo& type,
                                                     const void* data,
                                                     Persistence::Serialization::IJsonSerializer& jsonSerializer) {
    std::string text;
    jsonSerializer.WriteJsonValue(type, data, text);
    // The null encoding makes the bytes UTF-8, in step with the charset named here. This path uses
    // the given serializer directly and needs no formatter on the web client, unlike SetBody.
    return WithContent(request, text, "application/json; charset=utf-8", nullptr);
}

const RequestPtr& RequestExtensions::WithBsonContent(const RequestPtr& request, const Engine::TypeInfo& type,
                                                     const void* data,
                                                     Persistence::Serialization::IBsonSerializer& bsonSerializer) {
    std::vector<std::uint8_t> bytes;
    bsonSerializer.WriteBsonObject(type, data, bytes);
    return WithContent(request, std::move(bytes), "application/bson");
}

const RequestPtr& RequestExtensions::WithHeader(const RequestPtr& request, std::string_view name,
                                                std::string_view value) {
    request->headers().Set(name, value);
    return request;
}

const RequestPtr& RequestExtensions::WithHeaders(const RequestPtr& request,
                                                 const std::vector<std::pair<std::string, std::string>>* pairs) {
    // Null is accepted and means no headers to add.
    if (pairs == nullptr) return request;
    for (const auto& [name, value] : *pairs)
        request->headers().Set(name, std::string_view(value));
    return request;
}

// Sets the option on this request alone; the client's defaults stay as they are. The parameter
// types of these setters also fix which alternative of OptionValue is stored.
const RequestPtr& RequestExtensions::WithTimeout(const RequestPtr& r, float seconds) {
    r->SetOption(Option::Timeout, seconds);
    return r;
}
const RequestPtr& RequestExtensions::WithMinBackOffTime(const RequestPtr& r, float seconds) {
    r->SetOption(Option::MinBackOffTime, seconds);
    return r;
}
const RequestPtr& RequestExtensions::WithMaxBackOffTime(const RequestPtr& r, float seconds) {
    r->SetOption(Option::MaxBackOffTime, seconds);
    return r;
}
const RequestPtr& RequestExtensions::WithAcceptGzip(const RequestPtr& r, bool acceptGzip) {
    r->SetOption(Option::AcceptGzip, acceptGzip);
    return r;
}
const RequestPtr& RequestExtensions::WithAccept(const RequestPtr& r, std::string accept) {
    r->SetOption(Option::Accept, std::move(accept));
    return r;
}
const RequestPtr& RequestExtensions::WithMaxRedirectCount(const RequestPtr& r, std::int32_t count) {
    r->SetOption(Option::MaxRedirectCount, count);
    return r;
}
const RequestPtr& RequestExtensions::WithDisableCache(const RequestPtr& r, bool disableCache) {
    r->SetOption(Option::DisableCache, disableCache);
    return r;
}
const RequestPtr& RequestExtensions::WithUseCacheOnError(const RequestPtr& r, bool useCacheOnError) {
    r->SetOption(Option::UseCacheOnError, useCacheOnError);
    return r;
}
const RequestPtr& RequestExtensions::WithDebugOutputLimit(const RequestPtr& r, std::int32_t limit) {
    r->SetOption(Option::DebugOutputLimit, limit);
    return r;
}

bool RequestExtensions::IsHttps(const IRequest& request) { return UriExtensions::IsHttps(request.uri()); }

void RequestExtensions::FetchResponse(const RequestPtr& request) { request->webClient()->FetchResponse(request); }

Engine::RoutineHandle RequestExtensions::FetchResponseAsync(const RequestPtr& request) {
    return request->webClient()->FetchResponseAsync(request);
}

// Takes the request by value, so the coroutine frame owns a share of it and the caller may let go
// of its own while the fetch runs.
Engine::Routine RequestExtensions::FetchResponseRoutine(RequestPtr request, RequestCompleteHandler onComplete) {
    co_yield request->webClient()->FetchResponseAsync(request);
    // A failed exchange is recorded and not thrown, so the handler runs for failures too and
    // should check isSuccessful() first. An empty handler is skipped.
    if (onComplete) onComplete(request);
}

// The handle returned is that of the wrapping routine, which ends after the handler has run; the
// overload without a handler returns the client's own.
Engine::RoutineHandle RequestExtensions::FetchResponseAsync(const RequestPtr& request,
                                                            RequestCompleteHandler onComplete) {
    return Core::App::RoutineUtil::StartRoutine(FetchResponseRoutine(request, std::move(onComplete)));
}

// The first line holds the method and URI whatever the options; the sections follow in fixed
// order: status, request headers, request body, response headers, response body.
std::string RequestExtensions::CreateDump(const IRequest& request, RequestDumpOption options, std::int32_t maxBodyChars,
                                          std::int32_t maxHexLines) {
    // Zero stands for the default limit, so it can't be used to ask for an empty body; other
    // values pass through unchanged.
    if (maxBodyChars == 0) maxBodyChars = DefaultDumpMaxBodyChars;
    if (maxHexLines == 0) maxHexLines = DefaultDumpMaxHexLines;
    std::string out = request.method() + " " + request.uri().absoluteUri();
    if (HasFlag(options, RequestDumpOption::Status)) {
        out += "\nStatus is \"" + request.statusMessage() + "\", request completed in " +
               Engine::InvariantNumber::ToString(request.time().totalSeconds()) + " seconds";
    }
    if (HasFlag(options, RequestDumpOption::RequestHeaders)) {
        out += "\n-\nRequest headers:\n" + RedactedText(request.headers());
    }
    if (HasFlag(options, RequestDumpOption::RequestBody)) {
        AppendBody(out, request.bytes(), request.headers(), "Request body:", "Request has no body", maxBodyChars,
                   maxHexLines);
    }
    // Fetched once, so the shared pointer keeps this response alive while its headers and body are
    // written.
    const auto response = request.response();
    if (response) {
        if (HasFlag(options, RequestDumpOption::ResponseHeaders)) {
            out += "\n-\nResponse headers:\n" + RedactedText(response->headers());
        }
        if (HasFlag(options, RequestDumpOption::ResponseBody)) {
            AppendBody(out, response->bytes(), response->headers(), "Response body:", "Response has no body",
                       maxBodyChars, maxHexLines);
        }
    } else if (HasFlag(options, RequestDumpOption::ResponseHeaders) ||
               HasFlag(options, RequestDumpOption::ResponseBody)) {
        // Written once even if both response sections were asked for, and not at all if neither
        // was: RequestHeaders | ResponseBody gets it, Status alone does not.
        out += "\nNo response (NULL)";
    }
    return out;
}

} // namespace Vellgate::Online::Http
