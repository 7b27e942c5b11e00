#pragma once
// The online settings as a test fills them in: the record is the public
// field settings, never downloaded; replacing it stands for a download.

#include "engine/base/Event.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"

namespace TestSupport {

class FixedOnlineSettings final : public Vellgate::Online::IOnlineSettings<Vellgate::Online::SettingsData> {
public:
    Vellgate::Online::SettingsData settings;
    // A download that brought settings (the record as it stands).
    void Download() { _downloaded.Publish(); }
    Engine::EventView<> downloaded() override { return _downloaded.view(); }
    bool isDownloading() const override { return false; }
    std::optional<Engine::TimeSpan> age() const override { return std::nullopt; }
    bool isExpired() const override { return false; }
    Parameters& parameters() override { return _parameters; }
    const Parameters& parameters() const override { return _parameters; }
    const Vellgate::Online::SettingsData& data() const override { return settings; }
    Engine::RoutineHandle DownloadIfExpiredAsync() override { return {}; }
    Engine::RoutineHandle DownloadAsync() override { return {}; }
    Engine::RoutineHandle DownloadSetsAsync(Vellgate::Online::OnlineSettingsDownloadSetsCompleteHandler) override {
        return {};
    }

private:
    Engine::Event<> _downloaded;
    Parameters _parameters;
};

} // namespace TestSupport
