#pragma once
// The layer every reader of the online settings sees: it lays the app
// platform's remote configuration (flat key/value texts) over the record
// of the settings underneath. A key names a public member of T (letter
// case ignored, the member table from the type registry); its value, read
// as JSON of the member's type (plain text for text members), replaces the
// member on a copy of the base record. A value that does not convert drops
// every override ("There was an error processing overrides, using base
// settings: ..."); an unknown key is skipped.
//
// DownloadAsync runs one routine: wait for the SDK's initialisation, start
// the remote-configuration fetch (served from the SDK's cache when younger
// than 12 hours), download the base record, wait for the fetch, store a
// successful fetch's pairs under ".remoteconfigoverriddensettings", and at
// the end rebuild data (raising downloaded) when the base took over a new
// record or the fetch is newer. isDownloading is true for the whole
// routine. An installed SDK that cannot be used skips the fetch and the
// base download; a platform without the SDK downloads the base alone.
//
// Sound rule: a failure to store the pairs is logged ("Error saving
// override data: ...") and the routine goes on, so isDownloading always
// ends false and the record is still rebuilt.
//
// Logs through its own Log ("RemoteConfigOnlineSettingsOverride" with
// T's registered name). Fails: a null base or JSON serializer is
// ArgumentNullError ("baseSettings", "jsonSerializer"); DownloadAsync after
// Dispose is ObjectDisposedError.

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/base/Subscription.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Routine.h"
#include "online/IOnlineSettings.h"
#include "online/IRemoteConfigSdk.h"
#include "online/OverrideData.h"
#include "online/http/HttpClock.h"
#include "persistence/serialization/IJsonSerializer.h"
#include "persistence/storage/IStorage.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

namespace Vellgate::Online {

template <class T>
class RemoteConfigOnlineSettingsOverride : public IOnlineSettings<T> {
public:
    using Parameters = typename IOnlineSettings<T>::Parameters;
    static constexpr const char* OverriddenSettingsStorageName = ".remoteconfigoverriddensettings";

    RemoteConfigOnlineSettingsOverride(std::shared_ptr<IOnlineSettings<T>> baseSettings,
                                       std::shared_ptr<Persistence::Storage::IStorage> storage,
                                       std::shared_ptr<Persistence::Serialization::IJsonSerializer> jsonSerializer,
                                       std::shared_ptr<IRemoteConfigSdk> sdk)
        : _log(Core::Logging::Log::Create("RemoteConfigOnlineSettingsOverride",
                                          Engine::TypeRegistry::Default().Get<T>().name())) {
        if (!baseSettings) throw Engine::ArgumentNullError("baseSettings");
        _baseSettings = std::move(baseSettings);
        _storage = std::move(storage);
        if (!jsonSerializer) throw Engine::ArgumentNullError("jsonSerializer");
        _jsonSerializer = std::move(jsonSerializer);
        _sdk = std::move(sdk);
        _baseChanged = false;
        _baseSubscription = _baseSettings->downloaded().Subscribe([this] { OnBaseSettingsDownloaded(); });
        LoadOverrideData();
        _data = GetOverriddenBaseSettings();
    }
    ~RemoteConfigOnlineSettingsOverride() override { Dispose(); }

    Engine::EventView<> downloaded() override { return _downloaded.view(); }
    bool isDownloading() const override { return _isDownloading; }
    std::optional<Engine::TimeSpan> age() const override {
        if (!_lastDownload) return std::nullopt;
        return Http::HttpClock::Get().utcNow() - *_lastDownload;
    }
    bool isExpired() const override {
        if (_baseChanged || _baseSettings->isExpired()) return true;
        return Http::HttpClock::Get().utcNow() - _overrideData.fetchTime > cacheExpiration;
    }
    Parameters& parameters() override { return _baseSettings->parameters(); }
    const Parameters& parameters() const override { return _baseSettings->parameters(); }
    const T& data() const override { return _data ? *_data : _baseSettings->data(); }
    Engine::RoutineHandle DownloadIfExpiredAsync() override {
        return isExpired() ? DownloadAsync() : Engine::RoutineHandle();
    }
    Engine::RoutineHandle DownloadAsync() override {
        CheckDisposed();
        return Core::App::RoutineUtil::StartRoutine(DownloadAsyncRoutine());
    }
    Engine::RoutineHandle DownloadSetsAsync(OnlineSettingsDownloadSetsCompleteHandler completeHandler) override {
        CheckDisposed();
        return _baseSettings->DownloadSetsAsync(std::move(completeHandler));
    }

    void Dispose() {
        if (!_baseSettings) return;
        _baseSubscription.Unsubscribe();
        _baseSettings.reset();
    }

    void OnBaseSettingsDownloaded() { _baseChanged = true; }

    const OverrideData& overrideData() const { return _overrideData; }

    Engine::TimeSpan cacheExpiration = Engine::TimeSpan::FromHours(12);

private:
    void CheckDisposed() const {
        if (!_baseSettings) throw Engine::ObjectDisposedError("RemoteConfigOnlineSettingsOverride");
    }

    void LoadOverrideData() {
        _overrideData = OverrideData();
        if (!_storage) return;
        try {
            if (!_storage->ItemExists(OverriddenSettingsStorageName)) return;
            _storage->Load(Engine::TypeRegistry::Default().Get<OverrideData>(), OverriddenSettingsStorageName,
                           &_overrideData);
        } catch (const std::exception& error) {
            _log->Error(std::string("Error loading override data: ") + error.what());
            _overrideData = OverrideData();
        }
    }

    void SaveOverrideData() {
        if (!_storage) return;
        _storage->Save(OverriddenSettingsStorageName, Engine::TypeRegistry::Default().Get<OverrideData>(),
                       &_overrideData);
    }

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    }

    std::shared_ptr<void> ConvertValue(const Engine::TypeInfo& valueType, const std::string& text) {
        std::shared_ptr<void> value = valueType.Create();
        const bool isText = valueType.id() == Engine::TypeIdOf<std::string>();
        const bool isOptionalText = valueType.id() == Engine::TypeIdOf<std::optional<std::string>>();
        // Plain text needs no JSON quotes: a text member takes anything that
        // is not a JSON string (or null) as it stands, even where a lenient
        // reader would make something of it.
        const bool json = !(isText || isOptionalText) || (!text.empty() && text.front() == '"') || text == "null";
        try {
            if (!json) throw Engine::FormatError("Not a JSON text.");
            _jsonSerializer->ReadJsonValue(valueType, value.get(), text);
        } catch (...) {
            if (isText) {
                *static_cast<std::string*>(value.get()) = text;
            } else if (isOptionalText) {
                *static_cast<std::optional<std::string>*>(value.get()) = text;
            } else {
                throw;
            }
        }
        return value;
    }

    // A copy of the base record with every known key applied, or none when
    // nothing applies or a value fails (the base record then stands).
    std::optional<T> GetOverriddenBaseSettings() {
        try {
            std::optional<T> copy;
            const Engine::TypeInfo& type = Engine::TypeRegistry::Default().Get<T>();
            for (const auto& [key, text] : _overrideData.settings) {
                const Engine::FieldInfo* member = nullptr;
                for (const Engine::FieldInfo& field : type.fields())
                    if (field.isPublic() && !field.isStatic() && EqualsIgnoreCase(field.name(), key)) member = &field;
                if (!member) continue;
                if (member->isReadOnly())
                    throw Engine::InvalidOperationError("Member " + member->name() + " is read-only.");
                std::shared_ptr<void> value = ConvertValue(member->type(), text);
                if (!copy) copy = _baseSettings->data().Clone();
                member->Set(&*copy, value.get());
            }
            return copy;
        } catch (const std::exception& error) {
            _log->Error(std::string("There was an error processing overrides, using base settings: ") + error.what());
            return std::nullopt;
        }
    }

    template <class Task>
    static Engine::Routine WaitFor(Task task) {
        while (!task.isCompleted())
            co_yield nullptr;
    }

    Engine::Routine DownloadAsyncRoutine() {
        CheckDisposed();
        _isDownloading = true;
        const bool haveSdk = _sdk != nullptr && _sdk->isInstalled();
        if (haveSdk && !_sdk->initDone()) {
            std::optional<Engine::PlatformAction> init;
            try {
                init = _sdk->InitAsync();
            } catch (const std::exception& error) {
                _log->Error(std::string("Exception while fetching remote config: ") + error.what());
            }
            if (init) co_yield WaitFor(*init);
        }
        const Engine::DateTime previousFetchTime = _overrideData.fetchTime;
        if (!haveSdk) {
            if (_baseSettings) co_yield _baseSettings->DownloadAsync();
        } else if (_sdk->canUse()) {
            Engine::RemoteConfig& remoteConfig = _sdk->remoteConfig();
            std::optional<Engine::PlatformAction> fetch;
            try {
                fetch = remoteConfig.FetchAsync(cacheExpiration);
            } catch (const std::exception& error) {
                _log->Error(std::string("Exception while fetching remote config: ") + error.what());
            }
            if (_baseSettings) co_yield _baseSettings->DownloadAsync();
            if (fetch) {
                co_yield WaitFor(*fetch);
                const Engine::RemoteConfigInfo info = remoteConfig.info();
                if (fetch->isFaulted() || fetch->isCanceled()) {
                    _log->Error("Exception while fetching remote config: " +
                                (fetch->isCanceled() ? std::string("The fetch was canceled.")
                                                     : Engine::DescribeException(fetch->exception())));
                } else if (info.lastFetchStatus == Engine::LastFetchStatus::Failure) {
                    _log->Error(std::string("Failed to fetch remote config, reason: ") +
                                FailureReasonName(info.lastFetchFailureReason));
                } else if (info.lastFetchStatus == Engine::LastFetchStatus::Success) {
                    // The values are read once activation has made them current.
                    Engine::PlatformTask<bool> activation = remoteConfig.ActivateAsync();
                    co_yield WaitFor(activation);
                    _overrideData.fetchTime = info.fetchTime;
                    _overrideData.settings.clear();
                    for (const auto& [key, value] : remoteConfig.allValues())
                        _overrideData.settings[key] = value;
                    try {
                        SaveOverrideData();
                    } catch (const std::exception& error) {
                        _log->Error(std::string("Error saving override data: ") + error.what());
                    }
                }
            }
        }
        _isDownloading = false;
        if (!_baseSettings) co_return;
        if (_baseChanged || _overrideData.fetchTime > previousFetchTime) {
            _data = GetOverriddenBaseSettings();
            _baseChanged = false;
            _lastDownload = Http::HttpClock::Get().utcNow();
            _downloaded.Publish();
        }
    }

    static const char* FailureReasonName(Engine::FetchFailureReason reason) {
        switch (reason) {
        case Engine::FetchFailureReason::Throttled:
            return "Throttled";
        case Engine::FetchFailureReason::Error:
            return "Error";
        default:
            return "Invalid";
        }
    }

    std::shared_ptr<Core::Logging::Log> _log;
    std::shared_ptr<IOnlineSettings<T>> _baseSettings;
    std::shared_ptr<Persistence::Storage::IStorage> _storage;
    std::shared_ptr<Persistence::Serialization::IJsonSerializer> _jsonSerializer;
    std::shared_ptr<IRemoteConfigSdk> _sdk;
    std::optional<Engine::DateTime> _lastDownload;
    bool _baseChanged = false;
    OverrideData _overrideData;
    Engine::Event<> _downloaded;
    Engine::Subscription _baseSubscription;
    bool _isDownloading = false;
    // The overridden copy; none means the base record itself.
    std::optional<T> _data;
};

} // namespace Vellgate::Online
