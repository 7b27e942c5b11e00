#pragma once
// The remote configuration of the game: the settings record last taken
// over (or cached, or the defaults), the query parameters of the next
// download, and the downloads themselves.
//
// Events: downloaded() after a download replaced the record.
//
// DownloadAsync starts a download routine and returns its handle;
// isDownloading is true until the routine has ended. A failed download
// keeps the record. age is the time since the last successful download of
// this run, none before it; isExpired says a new download is due.

#include "engine/base/Event.h"
#include "engine/base/TimeSpan.h"
#include "engine/routines/RoutineHandle.h"
#include "online/OnlineSettingsSetInfo.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Online {

// Called once per sets request: the sets, or none and the failure text.
using OnlineSettingsDownloadSetsCompleteHandler = std::function<void(
    std::optional<std::vector<OnlineSettingsSetInfo>> sets, std::optional<std::string> errorMessage)>;

template <class T>
class IOnlineSettings {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~IOnlineSettings() = default;
    virtual Engine::EventView<> downloaded() = 0;
    virtual bool isDownloading() const = 0;
    virtual std::optional<Engine::TimeSpan> age() const = 0;
    virtual bool isExpired() const = 0;
    // The map itself: callers change it in place.
    virtual Parameters& parameters() = 0;
    virtual const Parameters& parameters() const = 0;
    virtual const T& data() const = 0;
    virtual Engine::RoutineHandle DownloadIfExpiredAsync() = 0;
    virtual Engine::RoutineHandle DownloadAsync() = 0;
    virtual Engine::RoutineHandle DownloadSetsAsync(OnlineSettingsDownloadSetsCompleteHandler completeHandler) = 0;

    void SetParameter(std::string_view key, std::string value) { parameters()[std::string(key)] = std::move(value); }
    // The parameter's value, or empty when it was never set.
    std::string parameter(std::string_view key) const {
        auto found = parameters().find(std::string(key));
        return found == parameters().end() ? std::string() : found->second;
    }
};

} // namespace Vellgate::Online
