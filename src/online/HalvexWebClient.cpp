/*
 * Splits the stamping of requests in two: SetClientInfo turns a client information into a ready
 * list of header pairs, and PrepareRequest copies that list onto a request and adds what may
 * differ from one request to the next, namely the time, the tags and the device id. Both fetch
 * methods run PrepareRequest before they hand the request to the wrapped client. The client
 * information itself is not kept, so later changes in it take effect only through another
 * SetClientInfo.
 */
#include "online/HalvexWebClient.h"

#include "core/streams/TimeUtility.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "online/HalvexHeader.h"
#include "online/IHalvexClientInfo.h"
#include "online/http/Headers.h"
#include "online/http/HttpClock.h"
#include "online/http/IRequest.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <regex>

namespace Vellgate::Online {

namespace {

void LogWarning(const std::string& message) { Engine::Console::LogWarning("[HalvexBackend] " + message); }

// True for an empty text as well, since all_of holds over an empty range.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// 'yyyy-MM-ddTHH:mm:sszzz' of the local time, in double quotes.
std::string DeviceTime() {
    // One reading of the clock serves both the offset and the local time, so the two agree around
    // a daylight-saving change.
    const Engine::DateTime utc = Http::HttpClock::Get().utcNow();
    const Engine::TimeSpan offset = Core::Streams::TimeUtility::GetCurrentTimeZoneUTCOffset(utc);
    const Engine::DateTime local = utc + offset;
    // The sign is printed apart from the digits: -210 minutes gives '-', then 210 / 60 = 3 and 210
    // % 60 = 30, hence "-03:30". Dividing the negative number would put a minus on both parts, and
    // at -30 minutes the hour 0 would lose it.
    const long long minutes = static_cast<long long>(offset.totalMinutes());
    const long long absMinutes = minutes < 0 ? -minutes : minutes;
    char text[48];
    std::snprintf(text, sizeof text, "\"%04d-%02d-%02dT%02d:%02d:%02d%c%02lld:%02lld\"", local.year(), local.month(),
                  local.day(), local.hour(), local.minute(), local.second(), minutes < 0 ? '-' : '+', absMinutes / 60,
                  absMinutes % 60);
    return text;
}

} // namespace

HalvexWebClient::HalvexWebClient(std::shared_ptr<Http::IWebClient> webClient,
                                 std::shared_ptr<IHalvexClientInfo> clientInfo, std::string backendDomainSuffix)
    : WebClientWrapper(std::move(webClient)), _backendDomainSuffix(std::move(backendDomainSuffix)) {
    // Lowercased once here because PrepareRequest compares the suffix with the host byte by byte.
    std::transform(_backendDomainSuffix.begin(), _backendDomainSuffix.end(), _backendDomainSuffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    SetClientInfo(clientInfo);
}

void HalvexWebClient::SetClientInfo(const std::shared_ptr<IHalvexClientInfo>& clientInfo) {
    if (!clientInfo) throw Engine::ArgumentNullError("clientInfo");
    static const std::regex appIdPattern("^[a-z_0-9]+$");
    // Each part needs two letters or more, in either case: "en-US" gives "en" and "US" with their
    // case kept, while "en", "en_US" and "zh-Hans-CN" are refused.
    static const std::regex localePattern("^([a-z]{2,})-([a-z]{2,})$", std::regex::icase);
    const std::string appId = clientInfo->appId();
    if (appId.empty() || !std::regex_match(appId, appIdPattern))
        throw Engine::ArgumentError("appId must be lowercase alphanumeric.", "clientInfo");
    const std::string locale = clientInfo->deviceLocale();
    if (locale.empty()) throw Engine::ArgumentError("deviceLocale must not be null or empty.", "clientInfo");
    // The match holds iterators into locale, so locale must stay alive and unchanged until both
    // parts are copied into the headers below.
    std::smatch match;
    if (!std::regex_match(locale, match, localePattern))
        throw Engine::ArgumentError("Invalid deviceLocale format: " + locale + ".", "clientInfo");
    // Both limits are allowed. The value is only checked here; DeviceTime works out its own offset
    // for each request.
    const Engine::TimeSpan offset = clientInfo->deviceUtcOffset();
    if (offset < Engine::TimeSpan::FromHours(-12) || offset > Engine::TimeSpan::FromHours(14))
        throw Engine::ArgumentError("deviceUtcOffset must be between -12:00 and 14:00", "clientInfo");

    // Built aside and moved in at the end, so a failed check or a throwing getter leaves the
    // earlier headers in force.
    std::vector<std::pair<std::string, std::string>> headers;
    headers.emplace_back(HalvexHeader::AppIdentifier, appId);
    headers.emplace_back(HalvexHeader::AppVersion, clientInfo->appVersion().ToString());
    headers.emplace_back(HalvexHeader::DeviceLanguage, match[1].str());
    headers.emplace_back(HalvexHeader::DeviceCountry, match[2].str());
    if (auto platform = clientInfo->platformId()) headers.emplace_back(HalvexHeader::PlatformIdentifier, *platform);
    if (auto os = clientInfo->osId()) {
        headers.emplace_back(HalvexHeader::OsIdentifier, *os);
        headers.emplace_back(HalvexHeader::OsVersion, clientInfo->osVersion().ToString());
    }
    if (auto model = clientInfo->deviceModel()) {
        // Inner quotes go before the outer pair is added, so the value has exactly two: Tab "S" 8
        // becomes "Tab S 8".
        std::string unquoted = *model;
        unquoted.erase(std::remove(unquoted.begin(), unquoted.end(), '"'), unquoted.end());
        headers.emplace_back(HalvexHeader::DeviceModel, "\"" + unquoted + "\"");
    }
    _clientInfoHeaders = std::move(headers);
}

std::set<std::string>& HalvexWebClient::tags() {
    if (!_tags) _tags.emplace();
    return *_tags;
}

void HalvexWebClient::PrepareRequest(Http::IRequest& request) const {
    const std::string& host = request.uri().host();
    // The length test must come first: the sizes are unsigned, so for a host shorter than the
    // suffix the subtraction would wrap round.
    if (host.size() < _backendDomainSuffix.size() ||
        host.compare(host.size() - _backendDomainSuffix.size(), _backendDomainSuffix.size(), _backendDomainSuffix) != 0)
        LogWarning("HalvexWebClient used with " + host +
                   ". Its client headers are meant for hosts of the backend domain only.");
    Http::Headers& headers = request.headers();
    for (const auto& [name, value] : _clientInfoHeaders)
        headers.Set(name, value);
    headers.Set(HalvexHeader::DeviceTime, DeviceTime());
    if (_tags && !_tags->empty()) {
        std::string joined;
        // The set is sorted, so the order of adding does not matter: "b" then "a" gives "a,b".
        for (const std::string& tag : *_tags)
            joined += (joined.empty() ? "" : ",") + tag;
        headers.Set(HalvexHeader::Tags, joined);
    }
    bool sendDeviceId = false;
    // A null option, or one holding something other than a bool, leaves the flag false.
    if (const Http::OptionValue* value = request.GetOption(HalvexHeader::SendHalvexDeviceIdOption))
        if (const bool* flag = std::get_if<bool>(value)) sendDeviceId = *flag;
    if (sendDeviceId && _deviceId && !IsBlank(*_deviceId)) headers.Set(HalvexHeader::DeviceId, *_deviceId);
}

void HalvexWebClient::FetchResponse(const std::shared_ptr<Http::IRequest>& request) {
    if (!request) throw Engine::ArgumentNullError("request");
    PrepareRequest(*request);
    inner()->FetchResponse(request);
}

Engine::RoutineHandle HalvexWebClient::FetchResponseAsync(std::shared_ptr<Http::IRequest> request) {
    if (!request) throw Engine::ArgumentNullError("request");
    // Must precede the call below, which moves request away. The device time sent is therefore
    // that of this call.
    PrepareRequest(*request);
    return inner()->FetchResponseAsync(std::move(request));
}

} // namespace Vellgate::Online
