#pragma once
// The remote-configuration layer every consumer of the online settings
// sees: it will overlay the app platform's remote configuration on the
// settings underneath. Least form: it forwards everything to them.
//
// Events: downloaded() is the inner service's.
// Fails: a null inner service throws ArgumentNullError("onlineSettings").

#include "engine/base/Errors.h"
#include "online/IOnlineSettings.h"

#include <memory>

namespace Vellgate::Online {

template <class T>
class RemoteConfigOnlineSettingsOverride : public IOnlineSettings<T> {
public:
    explicit RemoteConfigOnlineSettingsOverride(std::shared_ptr<IOnlineSettings<T>> onlineSettings)
        : _inner(std::move(onlineSettings)) {
        if (!_inner) throw Engine::ArgumentNullError("onlineSettings");
    }

    const T& data() const override { return _inner->data(); }
    bool isDownloading() const override { return _inner->isDownloading(); }
    Engine::EventView<> downloaded() override { return _inner->downloaded(); }
    void SetParameter(std::string_view key, std::string value) override { _inner->SetParameter(key, std::move(value)); }
    std::string parameter(std::string_view key) const override { return _inner->parameter(key); }
    void DownloadAsync() override { _inner->DownloadAsync(); }

private:
    std::shared_ptr<IOnlineSettings<T>> _inner;
};

} // namespace Vellgate::Online
