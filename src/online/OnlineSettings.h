#pragma once
// The online-settings service over the backend. Least form: it keeps the
// base address and the download parameters and serves the default record;
// there is no HTTP back end yet, so a download ends at once without
// changing the data (and raises no downloaded event).
//
// Fails: an empty base address throws ArgumentError("baseAddress").

#include "engine/base/Errors.h"
#include "online/IOnlineSettings.h"

#include <map>
#include <string>
#include <utility>

namespace Vellgate::Online {

template <class T>
class OnlineSettings : public IOnlineSettings<T> {
public:
    explicit OnlineSettings(std::string baseAddress) : _baseAddress(std::move(baseAddress)) {
        if (_baseAddress.empty()) throw Engine::ArgumentError("A base address is required.", "baseAddress");
    }

    const T& data() const override { return _data; }
    bool isDownloading() const override { return false; }
    Engine::EventView<> downloaded() override { return _downloaded.view(); }
    void SetParameter(std::string_view key, std::string value) override { _parameters[std::string(key)] = std::move(value); }
    std::string parameter(std::string_view key) const override {
        auto found = _parameters.find(std::string(key));
        return found == _parameters.end() ? std::string() : found->second;
    }
    void DownloadAsync() override { ++_downloadsStarted; }

    const std::string& baseAddress() const { return _baseAddress; }
    int downloadsStarted() const { return _downloadsStarted; }

private:
    std::string _baseAddress;
    T _data;
    std::map<std::string, std::string> _parameters;
    Engine::Event<> _downloaded;
    int _downloadsStarted = 0;
};

} // namespace Vellgate::Online
