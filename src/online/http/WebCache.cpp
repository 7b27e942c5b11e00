#include "online/http/WebCache.h"

#include "core/streams/Checksum.h"
#include "core/streams/HexUtil.h"
#include "core/streams/StreamExtensions.h"
#include "engine/base/Errors.h"
#include "engine/base/Stream.h"
#include "engine/net/Uri.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/http/CacheMetaData.h"
#include "online/http/Headers.h"
#include "online/http/HttpClock.h"
#include "online/http/IRequest.h"
#include "online/http/IRequestCache.h"
#include "online/http/IResponse.h"
#include "online/http/Response.h"
#include "online/http/Util.h"
#include "persistence/serialization/ISerializer.h"
#include "persistence/serialization/SerializerExtensions.h"
#include "persistence/storage/IDirectory.h"
#include "persistence/storage/IFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

namespace Vellgate::Online::Http {

namespace {

using Persistence::Serialization::ISerializer;
using Persistence::Storage::IFile;

constexpr std::array<const char*, 6> CachedHeadersToUpdate{"Date",    "ETag",          "Content-Location",
                                                           "Expires", "Cache-Control", "Vary"};
constexpr std::array<const char*, 2> SecretHeaders{"Authorization", "Cookie"};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsSecret(std::string_view name) {
    return std::any_of(SecretHeaders.begin(), SecretHeaders.end(),
                       [&](const char* s) { return EqualsIgnoreCase(name, s); });
}

// Every pair with a value that is not blank; credentials never.
std::map<std::string, std::string> ToDictionary(const IHeaders& headers) {
    std::map<std::string, std::string> result;
    for (const auto& [name, value] : headers.Pairs()) {
        if (IsSecret(name)) continue;
        if (std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isspace(c) != 0; })) continue;
        result[Headers::NicifyName(name)] = value;
    }
    return result;
}

std::optional<std::string> Find(const std::map<std::string, std::string>& map, std::string_view name) {
    for (const auto& [key, value] : map)
        if (EqualsIgnoreCase(key, name)) return value;
    return std::nullopt;
}

std::optional<Engine::DateTime> Expires(const std::map<std::string, std::string>& responseHeaders) {
    auto text = Find(responseHeaders, "Expires");
    if (!text) return std::nullopt;
    return Util::ParseTimeHeader(*text, std::nullopt, false);
}

std::string Trim(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return std::string(text.substr(begin, end - begin));
}

void MakePrivate(const std::filesystem::path& folder, const std::string& name) {
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::permissions(folder / name,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
}

void LoadMetaData(ISerializer& serializer, const IFile& file, CacheMetaData& target) {
    file.Load([&](Engine::Stream& stream) {
        target = Persistence::Serialization::SerializerExtensions::ReadObject<CacheMetaData>(serializer, stream);
    });
}

} // namespace

void CacheMetaData::Reflect(Engine::TypeBuilder<CacheMetaData>& t) {
    t.Name("WebCache.CacheMetaData")
        .Field("timestamp", &CacheMetaData::timestamp)
        .Field("requestHeaders", &CacheMetaData::requestHeaders)
        .Field("responseHeaders", &CacheMetaData::responseHeaders);
}

class WebCache::RequestCache : public IRequestCache {
public:
    RequestCache(std::shared_ptr<IRequest> request, std::shared_ptr<ISerializer> serializer,
                 std::shared_ptr<IFile> file, std::shared_ptr<IFile> metafile, std::filesystem::path privateFolder)
        : _request(std::move(request)), _serializer(std::move(serializer)), _file(std::move(file)),
          _metafile(std::move(metafile)), _privateFolder(std::move(privateFolder)) {
        Load();
    }

    bool valid() const override { return _valid; }

    void PrepareRequest() override {
        if (!_metadata) return;
        if (auto etag = Find(_metadata->responseHeaders, "ETag")) _request->headers().Set("If-None-Match", *etag);
        if (auto modified = Find(_metadata->responseHeaders, "Last-Modified"))
            _request->headers().Set("If-Modified-Since", *modified);
    }

    void CompleteRequest() override {
        const RequestState state = _request->state();
        const auto response = _request->response();
        const bool noResponse = !response || state == RequestState::Error || state == RequestState::TimedOut ||
                                state == RequestState::Canceled || _valid;
        const bool useCacheOnError = UseCacheOnError();
        if (noResponse) {
            if (_valid) {
                Serve();
            } else if (useCacheOnError) {
                Util::LogWarning("No response, using (invalid) cached version");
                if (_metadata) Serve();
                else DeleteCacheFiles();
            } else {
                Drop();
            }
            return;
        }
        const int status = response->status();
        if (status == 304) {
            if (!_metadata) {
                DeleteCacheFiles();
                return;
            }
            const auto fresh = ToDictionary(response->headers());
            for (const char* name : CachedHeadersToUpdate) {
                if (auto value = Find(fresh, name)) {
                    for (auto it = _metadata->responseHeaders.begin(); it != _metadata->responseHeaders.end();) {
                        if (EqualsIgnoreCase(it->first, name)) it = _metadata->responseHeaders.erase(it);
                        else ++it;
                    }
                    _metadata->responseHeaders[Headers::NicifyName(name)] = *value;
                }
            }
            _metadata->timestamp = HttpClock::Get().utcNow();
            _metadata->requestHeaders = ToDictionary(_request->headers());
            try {
                SaveMetaData(*_metadata);
            } catch (const std::exception& error) {
                Util::LogWarning(std::string("Unable to update cache metadata: ") + error.what());
            }
            Serve();
        } else if (status == 200) {
            if (IsCacheable(*response)) Store(*response);
            else Drop();
        } else if (useCacheOnError) {
            if (_metadata) Serve();
            else DeleteCacheFiles();
        } else {
            Drop();
        }
    }

private:
    void Load() {
        if (!_file->exists()) return;
        try {
            CacheMetaData metadata;
            LoadMetaData(*_serializer, *_metafile, metadata);
            if (auto vary = Find(metadata.responseHeaders, "Vary")) {
                if (Trim(*vary) == "*") return;
                std::string_view rest(*vary);
                while (!rest.empty()) {
                    const std::size_t comma = rest.find(',');
                    const std::string name = Trim(rest.substr(0, comma));
                    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
                    if (name.empty()) continue;
                    const auto stored = Find(metadata.requestHeaders, name);
                    const std::string current = _request->headers().Get(name);
                    const std::optional<std::string> now = current.empty() ? std::nullopt : std::optional(current);
                    if (stored != now) return;
                }
            }
            const auto expires = Expires(metadata.responseHeaders);
            _valid = expires && *expires > HttpClock::Get().utcNow();
            _metadata = std::move(metadata);
        } catch (...) {
            Util::LogError("Could not load cache metadata: " + Engine::DescribeException(std::current_exception()));
        }
    }

    bool UseCacheOnError() const {
        if (const OptionValue* value = _request->GetOption(Option::UseCacheOnError))
            if (const bool* flag = std::get_if<bool>(value)) return *flag;
        return Option::DefaultUseCacheOnError;
    }

    static bool IsCacheable(const IResponse& response) {
        const IHeaders& headers = response.headers();
        if (!headers.Get("ETag").empty() || !headers.Get("Last-Modified").empty()) return true;
        const auto expires = Util::ParseTimeHeader(headers.Get("Expires"), std::nullopt, false);
        return expires && *expires > HttpClock::Get().utcNow();
    }

    void SaveMetaData(const CacheMetaData& metadata) {
        _metafile->Save([&](Engine::Stream& stream) {
            Persistence::Serialization::SerializerExtensions::WriteObject(*_serializer, metadata, stream);
        });
        MakePrivate(_privateFolder, _metafile->name());
    }

    void Store(const IResponse& response) {
        try {
            CacheMetaData metadata;
            metadata.timestamp = HttpClock::Get().utcNow();
            metadata.responseHeaders = ToDictionary(response.headers());
            metadata.requestHeaders = ToDictionary(_request->headers());
            SaveMetaData(metadata);
            auto stream = _file->OpenWrite(true);
            MakePrivate(_privateFolder, _file->name());
            if (response.bytes() && !response.bytes()->empty()) stream->Write(*response.bytes());
            stream.reset();
        } catch (const std::exception& error) {
            Util::LogWarning(std::string("Unable to cache response data: ") + error.what());
            DeleteCacheFiles();
        }
    }

    void Serve() {
        try {
            if (!_metadata) throw Engine::InvalidOperationError("No cache entry is loaded.");
            std::vector<std::pair<std::string, std::string>> pairs(_metadata->responseHeaders.begin(),
                                                                   _metadata->responseHeaders.end());
            auto stream = _file->OpenRead();
            std::vector<std::uint8_t> bytes = Core::Streams::StreamExtensions::ReadAllBytes(*stream);
            stream.reset();
            std::optional<std::vector<std::uint8_t>> body;
            if (!bytes.empty()) body = std::move(bytes);
            _request->setResponse(
                std::make_shared<Response>(200, "OK", Headers(pairs), std::move(body), true, _request->webClient()));
            _request->setState(RequestState::Done);
        } catch (...) {
            Util::LogError("Error creating response from cache, purging: " +
                           Engine::DescribeException(std::current_exception()));
            Drop();
        }
    }

    void Drop() {
        _metadata.reset();
        _valid = false;
        DeleteCacheFiles();
    }

    void DeleteCacheFiles() {
        try {
            if (_metafile->exists()) _metafile->Delete();
            if (_file->exists()) _file->Delete();
        } catch (...) {
            Util::LogError("Error while deleting cache files: " + Engine::DescribeException(std::current_exception()));
        }
    }

    std::shared_ptr<IRequest> _request;
    std::shared_ptr<ISerializer> _serializer;
    std::shared_ptr<IFile> _file;
    std::shared_ptr<IFile> _metafile;
    std::filesystem::path _privateFolder;
    std::optional<CacheMetaData> _metadata;
    bool _valid = false;
};

WebCache::WebCache(std::shared_ptr<Persistence::Storage::IDirectory> cacheDirectory,
                   std::shared_ptr<ISerializer> serializer, std::filesystem::path privateFolder)
    : _cacheDirectory(std::move(cacheDirectory)), _serializer(std::move(serializer)),
      _privateFolder(std::move(privateFolder)) {
    if (!_cacheDirectory) throw Engine::ArgumentNullError("cacheDirectory");
    if (!_serializer) throw Engine::ArgumentNullError("serializer");
    if (!_privateFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(_privateFolder, ec);
        std::filesystem::permissions(_privateFolder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
    }
}

std::string WebCache::EntryName(const std::string& uriText) {
    return Core::Streams::HexUtil::ToHex(Core::Streams::Checksum::ComputeSHA1(std::string_view(uriText)), false);
}

bool WebCache::MayUse(const IRequest& request) {
    if (const OptionValue* value = request.GetOption(Option::DisableCache))
        if (const bool* flag = std::get_if<bool>(value); flag && *flag) return false;
    if (!EqualsIgnoreCase(request.method(), "GET")) return false;
    return std::none_of(SecretHeaders.begin(), SecretHeaders.end(),
                        [&](const char* name) { return request.headers().Contains(name); });
}

std::unique_ptr<IRequestCache> WebCache::GetRequestCache(const std::shared_ptr<IRequest>& request) {
    if (!request || !MayUse(*request)) return nullptr;
    const std::string name = EntryName(request->uri().absoluteUri());
    return std::make_unique<RequestCache>(request, _serializer, _cacheDirectory->File(name),
                                          _cacheDirectory->File(name + MetaDataSuffix), _privateFolder);
}

void WebCache::Remove(const Engine::Uri& uri) {
    const std::string name = EntryName(uri.absoluteUri());
    try {
        for (const std::string& file : {name + MetaDataSuffix, name})
            if (auto entry = _cacheDirectory->File(file); entry->exists()) entry->Delete();
    } catch (...) {
        Util::LogError("Error while deleting cache files: " + Engine::DescribeException(std::current_exception()));
    }
}

void WebCache::Clear(ClearCacheFlags flags, double olderThanSeconds) {
    if (!_cacheDirectory->exists()) return;
    const Engine::DateTime now = HttpClock::Get().utcNow();
    const std::string suffix = MetaDataSuffix;
    for (const auto& file : _cacheDirectory->GetFiles()) {
        const std::string& name = file->name();
        if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        bool remove = HasFlag(flags, ClearCacheFlags::All);
        if (!remove) {
            try {
                CacheMetaData metadata;
                LoadMetaData(*_serializer, *file, metadata);
                if (HasFlag(flags, ClearCacheFlags::Old) &&
                    (now - metadata.timestamp).totalSeconds() > olderThanSeconds)
                    remove = true;
                if (HasFlag(flags, ClearCacheFlags::Expired)) {
                    const auto expires = Expires(metadata.responseHeaders);
                    if (expires && *expires <= now) remove = true;
                }
            } catch (...) {
                Util::LogError("Error while clearing cache: " + Engine::DescribeException(std::current_exception()));
                remove = true;
            }
        }
        if (!remove) continue;
        try {
            file->Delete();
            const std::string body = name.substr(0, name.size() - suffix.size());
            if (!body.empty())
                if (auto bodyFile = _cacheDirectory->File(body); bodyFile->exists()) bodyFile->Delete();
        } catch (...) {
            Util::LogError("Error while clearing cache: " + Engine::DescribeException(std::current_exception()));
        }
    }
}

} // namespace Vellgate::Online::Http
