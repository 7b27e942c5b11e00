#pragma once
// The client of the online-settings service for one record type T. It
// loads the last answer from its directory when made (so the game starts
// on the last known configuration), downloads GET "{base}api/v2/settings"
// with the parameters as query (in the map's order), keeps the raw answer
// in "onlinesettings" and its meta record in "onlinesettings.meta", and
// lists the service's settings sets ("/api/v2/settingsinfo").
//
// A download takes over only a changed, parseable answer that holds a
// record: then data and the meta record change, the files are rewritten
// (the meta file deleted first, so a save cut short falls back to the
// defaults next start) and downloaded() is raised. The same body again
// only renews age. Every failure is logged ("[OnlineSettings] ") and keeps
// the record. A served body the download refuses (empty, unparseable, no
// record) is dropped from the web cache it may have come from, so the next
// start asks the service again instead of refusing the same copy until it
// expires. The expiry comes from the answer's "Expires" alone (absent:
// expired at once); changing a parameter expires the record too.
//
// Fails: a null base address, web client or serializer is
// ArgumentNullError ("baseUri", "webClient", "serializer"); a null sets
// handler ArgumentNullError("completeHandler") inside DownloadSetsAsync.

#include "core/app/RoutineUtil.h"
#include "core/streams/Checksum.h"
#include "core/streams/StreamExtensions.h"
#include "engine/base/Errors.h"
#include "engine/base/MemoryStream.h"
#include "engine/net/Uri.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Routine.h"
#include "online/BackendRequestExtensions.h"
#include "online/IOnlineSettings.h"
#include "online/OnlineSettingsLog.h"
#include "online/OnlineSettingsMetaData.h"
#include "online/ServiceResponse.h"
#include "online/http/HttpClock.h"
#include "online/http/IHeaders.h"
#include "online/http/IRequest.h"
#include "online/http/IResponse.h"
#include "online/http/IWebCache.h"
#include "online/http/IWebClient.h"
#include "online/http/ResponseExtensions.h"
#include "online/http/UriExtensions.h"
#include "online/http/WebClientExtensions.h"
#include "persistence/serialization/ISerializer.h"
#include "persistence/serialization/Value.h"
#include "persistence/storage/IDirectory.h"
#include "persistence/storage/IFile.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Vellgate::Online {

template <class T>
class OnlineSettings : public IOnlineSettings<T> {
public:
    using Parameters = typename IOnlineSettings<T>::Parameters;
    static constexpr const char* ApiGetSettings = "api/v2/settings";
    static constexpr const char* ApiGetSets = "/api/v2/settingsinfo";
    static constexpr const char* SettingsFile = "onlinesettings";
    static constexpr const char* MetaFile = "onlinesettings.meta";

    // webCache: the disk cache under webClient, if there is one.
    OnlineSettings(std::optional<Engine::Uri> baseUri, std::shared_ptr<Http::IWebClient> webClient,
                   std::shared_ptr<Persistence::Serialization::ISerializer> serializer,
                   std::shared_ptr<Persistence::Storage::IDirectory> directory,
                   std::shared_ptr<Http::IWebCache> webCache = nullptr)
        : _webClient(std::move(webClient)), _serializer(std::move(serializer)), _directory(std::move(directory)),
          _webCache(std::move(webCache)) {
        if (!baseUri) throw Engine::ArgumentNullError("baseUri");
        if (!_webClient) throw Engine::ArgumentNullError("webClient");
        if (!_serializer) throw Engine::ArgumentNullError("serializer");
        _baseUri = std::move(*baseUri);
        Load();
    }

    Engine::EventView<> downloaded() override { return _downloaded.view(); }
    bool isDownloading() const override { return _isDownloading; }
    std::optional<Engine::TimeSpan> age() const override {
        if (!_lastDownload) return std::nullopt;
        return Now() - *_lastDownload;
    }
    bool isExpired() const override {
        if (!_metaData) return true;
        if (_metaData->expires <= Now()) return true;
        return _metaData->parameters != _parameters;
    }
    Parameters& parameters() override { return _parameters; }
    const Parameters& parameters() const override { return _parameters; }
    const T& data() const override { return _data; }
    Engine::RoutineHandle DownloadIfExpiredAsync() override {
        return isExpired() ? DownloadAsync() : Engine::RoutineHandle();
    }
    Engine::RoutineHandle DownloadAsync() override { return Core::App::RoutineUtil::StartRoutine(DownloadRoutine()); }
    Engine::RoutineHandle DownloadSetsAsync(OnlineSettingsDownloadSetsCompleteHandler completeHandler) override {
        if (!completeHandler) throw Engine::ArgumentNullError("completeHandler");
        return Core::App::RoutineUtil::StartRoutine(DownloadSetsRoutine(std::move(completeHandler)));
    }

    const Engine::Uri& baseUri() const { return _baseUri; }
    // The base address with a path: relative ones below the base's folder,
    // absolute ones ('/'...) replacing its path.
    static Engine::Uri Combine(const Engine::Uri& base, std::string_view path) {
        return Http::UriExtensions::Combine(base, path);
    }

private:
    static Engine::DateTime Now() { return Http::HttpClock::Get().utcNow(); }

    // Reads an envelope strictly: a body that is not one whole JSON (or
    // BSON) document fails.
    ServiceResponse<T> ReadEnvelope(std::span<const std::uint8_t> bytes) const {
        Engine::MemoryStream stream(bytes);
        const Persistence::Serialization::Value document = _serializer->ReadDocument(stream);
        ServiceResponse<T> envelope;
        _serializer->ConvertValue(Engine::TypeRegistry::Default().Get<ServiceResponse<T>>(), &envelope, document);
        return envelope;
    }

    static std::vector<std::uint8_t> ReadAll(const Persistence::Storage::IFile& file) {
        auto stream = file.OpenRead();
        return Core::Streams::StreamExtensions::ReadAllBytes(*stream);
    }

    void Load() {
        _data = T();
        _metaData.reset();
        if (!_directory) return;
        try {
            auto metaFile = _directory->File(MetaFile);
            auto settingsFile = _directory->File(SettingsFile);
            if (!metaFile->exists() || !settingsFile->exists()) return;
            const std::vector<std::uint8_t> metaBytes = ReadAll(*metaFile);
            Engine::MemoryStream metaStream{std::span<const std::uint8_t>(metaBytes)};
            OnlineSettingsMetaData meta;
            _serializer->ReadObject(Engine::TypeRegistry::Default().Get<OnlineSettingsMetaData>(), &meta, metaStream,
                                    true);
            ServiceResponse<T> envelope = ReadEnvelope(ReadAll(*settingsFile));
            if (!envelope.result) throw Engine::InvalidDataError("The cached answer holds no settings.");
            _data = std::move(*envelope.result);
            _metaData = std::move(meta);
        } catch (const std::exception& error) {
            OnlineSettingsLog::Error(std::string("Load: Error loading cached onlinesettings: ") + error.what());
            _data = T();
            _metaData.reset();
        }
    }

    void Save(const std::vector<std::uint8_t>& body) {
        if (!_directory) return;
        try {
            auto metaFile = _directory->File(MetaFile);
            if (metaFile->exists()) metaFile->Delete();
            {
                auto stream = _directory->File(SettingsFile)->OpenWrite(true);
                stream->Write(body);
            }
            Engine::MemoryStream metaStream;
            _serializer->WriteObject(Engine::TypeRegistry::Default().Get<OnlineSettingsMetaData>(), &*_metaData,
                                     metaStream);
            auto stream = metaFile->OpenWrite(true);
            stream->Write(metaStream.ToArray());
        } catch (const std::exception& error) {
            OnlineSettingsLog::Error(std::string("Download: Error saving data: ") + error.what());
        }
    }

    static std::string FailureText(const Http::IRequest& request) {
        if (auto error = BackendRequestExtensions::GetServiceError(request))
            return "Request failed: " + error->category + " error " + std::to_string(error->code) + " - " +
                   error->message;
        std::string exception;
        if (request.exception()) exception = Engine::DescribeException(request.exception());
        return "Request failed: " + request.statusMessage() + "\nException: " + exception;
    }

    Engine::Routine DownloadRoutine() {
        _isDownloading = true;
        Engine::Uri uri = Combine(_baseUri, ApiGetSettings);
        for (const auto& [key, value] : _parameters)
            uri = Http::UriExtensions::WithQueryParameter(uri, key, value);
        auto request = Http::WebClientExtensions::CreateGet(*_webClient, uri);
        co_yield _webClient->FetchResponseAsync(request);
        _isDownloading = false;

        if (!request->isSuccessful()) {
            OnlineSettingsLog::Error("Download: " + FailureText(*request));
            co_return;
        }
        const auto response = request->response();
        if (!response->bytes() || response->bytes()->empty()) {
            OnlineSettingsLog::Error("Download: Empty response.");
            Forget(*request);
            co_return;
        }
        const std::vector<std::uint8_t>& body = *response->bytes();
        const auto digest = Core::Streams::Checksum::ComputeSHA1(std::span<const std::uint8_t>(body));
        const std::vector<std::uint8_t> sha1(digest.begin(), digest.end());
        if (_metaData && _metaData->sha1 == sha1) {
            _lastDownload = Now();
            co_return;
        }
        // An envelope without a record is refused like an unreadable one:
        // taking it over would leave every reader without settings.
        std::optional<ServiceResponse<T>> envelope;
        try {
            envelope = ReadEnvelope(body);
            if (!envelope->result) envelope.reset();
        } catch (...) {
            envelope.reset();
        }
        if (!envelope) {
            OnlineSettingsLog::Error("Download: Downloaded data could not be parsed.");
            Forget(*request);
            co_return;
        }
        _lastDownload = Now();
        const Engine::DateTime expires = response->headers().Get("Expires", Now(), false);
        _data = std::move(*envelope->result);
        _metaData = OnlineSettingsMetaData{expires, sha1, _parameters};
        Save(body);
        _downloaded.Publish();
    }

    void Forget(const Http::IRequest& request) {
        if (_webCache) _webCache->Remove(request.uri());
    }

    Engine::Routine DownloadSetsRoutine(OnlineSettingsDownloadSetsCompleteHandler completeHandler) {
        auto request = Http::WebClientExtensions::CreateGet(*_webClient, Combine(_baseUri, ApiGetSets));
        co_yield _webClient->FetchResponseAsync(request);
        std::string failure;
        if (!request->isSuccessful()) {
            failure = FailureText(*request);
        } else if (!request->response()->bytes() || request->response()->bytes()->empty()) {
            failure = "Empty response.";
        } else {
            ServiceResponse<std::vector<OnlineSettingsSetInfo>> envelope;
            if (Http::ResponseExtensions::TryParse(*request->response(), envelope)) {
                completeHandler(std::move(envelope.result), std::nullopt);
                co_return;
            }
            failure = "Downloaded data could not be parsed.";
        }
        OnlineSettingsLog::Error("DownloadSets: " + failure);
        completeHandler(std::nullopt, failure);
    }

    Engine::Uri _baseUri{"http://localhost/"};
    std::shared_ptr<Http::IWebClient> _webClient;
    std::shared_ptr<Persistence::Serialization::ISerializer> _serializer;
    std::shared_ptr<Persistence::Storage::IDirectory> _directory;
    std::shared_ptr<Http::IWebCache> _webCache;
    std::optional<OnlineSettingsMetaData> _metaData;
    Parameters _parameters;
    std::optional<Engine::DateTime> _lastDownload;
    Engine::Event<> _downloaded;
    bool _isDownloading = false;
    T _data;
};

} // namespace Vellgate::Online
