/*
 * Collects the device, version, locale and time zone details that describe this client, all in the
 * constructor, after which the getters only return the stored values. Input that does not parse is
 * replaced or left at its default instead of throwing.
 */
#include "online/CorvaneClientInfo.h"

#include "core/app/IDeviceLocaleProvider.h"
#include "core/logging/Log.h"
#include "core/streams/TimeUtility.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/http/HttpClock.h"

#include <regex>

namespace Vellgate::Online {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("CorvaneClientInfo");
    return *log;
}

} // namespace

CorvaneClientInfo::CorvaneClientInfo(Core::App::IDeviceLocaleProvider& localeProvider, const Engine::DeviceInfo& device,
                                     const std::string& applicationVersion) {
    if (auto version = Version::TryParse(applicationVersion)) {
        _appVersion = *version;
    } else {
        ClassLog().Error("Could not parse application version: " + applicationVersion);
    }
    _osId = "android";
    _platformId = "android";
    _deviceModel = device.deviceModel;

    std::string osDescription = device.operatingSystem;
    if (!device.operatingSystemVersion.empty()) osDescription += " " + device.operatingSystemVersion;
    // The version must stand between spaces or at the ends of the text and have two or three
    // numeric parts. "Android 14.0.1" gives 14.0.1, while "Android 14" has no match and leaves
    // _osVersion at its default.
    static const std::regex osVersionPattern(R"((?:\s|^)(\d+\.\d+(?:\.\d+)?)(?:\s|$))");
    std::smatch match;
    if (std::regex_search(osDescription, match, osVersionPattern))
        if (auto version = Version::TryParse(match[1].str())) _osVersion = *version;

    // This is the offset at the present moment, so a later change to or from summer time is not
    // picked up.
    _deviceUtcOffset = Core::Streams::TimeUtility::GetCurrentTimeZoneUTCOffset(Http::HttpClock::Get().utcNow());

    // Exactly two groups of letters joined by a hyphen pass, in either case: "de-DE" does, "en_US"
    // and "zh-Hant-TW" do not.
    static const std::regex localePattern("^([a-z]{2,})-([a-z]{2,})$", std::regex::icase);
    const std::string locale = localeProvider.GetLocale();
    if (std::regex_match(locale, localePattern)) {
        _deviceLocale = locale;
    } else {
        ClassLog().Error("Device Locale '" + locale + "' is invalid! Using en-US as default.");
        _deviceLocale = FallbackLocale;
    }
}

void CorvaneClientInfo::Reflect(Engine::TypeBuilder<CorvaneClientInfo>& t) {
    t.Name("CorvaneClientInfo").Implements<IHalvexClientInfo>();
}

} // namespace Vellgate::Online
