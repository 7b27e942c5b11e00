#pragma once
// The remote configuration of the game: the settings record last
// downloaded (or cached, or the defaults), the download parameters sent
// with the next download, and the download itself.
//
// Events: downloaded() after each download that replaced the data.
//
// DownloadAsync starts a download and returns at once; isDownloading is
// true until it has finished, failed or been given up. A failed download
// keeps the data the service held.

#include "engine/base/Event.h"

#include <string>
#include <string_view>

namespace Vellgate::Online {

template <class T>
class IOnlineSettings {
public:
    virtual ~IOnlineSettings() = default;
    virtual const T& data() const = 0;
    virtual bool isDownloading() const = 0;
    virtual Engine::EventView<> downloaded() = 0;
    virtual void SetParameter(std::string_view key, std::string value) = 0;
    // The parameter's value, or empty when it was never set.
    virtual std::string parameter(std::string_view key) const = 0;
    virtual void DownloadAsync() = 0;
};

} // namespace Vellgate::Online
