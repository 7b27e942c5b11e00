/*
 * Obtains, stores and renews the player's login token and account id with the backend. The shared
 * state is the record in _data: Load opens it in the constructor, the routines update it from
 * responses, and Save writes it back with the token and halvexId sealed. Authenticate keeps a
 * cached token that is still valid and otherwise posts a login or create request; detaching
 * platforms and generating a temporary code need the Authorized state first. Each routine holds a
 * shared_ptr to the object, which keeps it alive across the waits.
 */
#include "online/HalvexAuth.h"

#include "core/app/RoutineUtil.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "online/AuthSecretBox.h"
#include "online/HalvexAuthError.h"
#include "online/HalvexAuthLog.h"
#include "online/HalvexAuthRequestExtensions.h"
#include "online/IHalvexAuthPlatform.h"
#include "online/ServiceResponse.h"
#include "online/http/HttpClock.h"
#include "online/http/IHeaders.h"
#include "online/http/IRequest.h"
#include "online/http/IResponse.h"
#include "online/http/IWebClient.h"
#include "online/http/Option.h"
#include "online/http/RequestExtensions.h"
#include "online/http/ResponseExtensions.h"
#include "online/http/UriExtensions.h"
#include "online/http/WebClientExtensions.h"
#include "persistence/serialization/Value.h"
#include "persistence/serialization/ValueDictionary.h"
#include "persistence/storage/IStorage.h"
#include "persistence/storage/StorageExtensions.h"

namespace Vellgate::Online {

namespace {

using Persistence::Serialization::Value;
using Persistence::Serialization::ValueDictionary;

std::string ExceptionText(const std::exception_ptr& error) {
    return error ? Engine::DescribeException(error) : std::string();
}

Engine::DateTime UtcNow() { return Http::HttpClock::Get().utcNow(); }

// A parse of the envelope; none (after logging) when there is no response
// or it does not read.
template <class T>
std::optional<ServiceResponse<T>> ParseEnvelope(const Http::IRequest& request, const std::string& prefix,
                                                std::string& failure) {
    // A missing response is thrown inside the try block so that it takes the same path as a parse
    // failure: one log line, the reason in failure, and no envelope.
    try {
        const auto response = request.response();
        if (!response) throw Engine::InvalidOperationError("The request has no response.");
        return Http::ResponseExtensions::Parse<ServiceResponse<T>>(*response);
    } catch (...) {
        failure = ExceptionText(std::current_exception());
        HalvexAuthLog::Error(prefix + "Error parsing response: " + failure);
        return std::nullopt;
    }
}

// Gives 0 when the exchange ended without a response, so an Http error with code 0 means that no
// status was received.
std::int32_t StatusOf(const Http::IRequest& request) {
    const auto response = request.response();
    return response ? response->status() : 0;
}

// A sealed secret, or none; an absent secret stays absent.
std::optional<std::string> Seal(const AuthSecretBox& box, const std::optional<std::string>& plain) {
    return plain ? std::optional<std::string>(box.Seal(*plain)) : std::nullopt;
}

} // namespace

HalvexAuth::HalvexAuth(std::optional<Engine::Uri> baseUri, std::shared_ptr<Persistence::Storage::IStorage> storage,
                       std::shared_ptr<Http::IWebClient> webClient, std::shared_ptr<AuthSecretBox> secrets)
    : _baseUri(baseUri ? *baseUri : Engine::Uri("https://invalid/")), _storage(std::move(storage)),
      _webClient(std::move(webClient)), _secrets(std::move(secrets)) {
    if (!baseUri) throw Engine::ArgumentNullError("baseUri");
    // The requests made here carry the login token and account id, so a plain http base address is
    // refused at construction.
    if (!Http::UriExtensions::IsHttps(*baseUri))
        throw Engine::ArgumentNullError("baseUri", "HalvexAuth only allowed when using https.");
    if (!_storage) throw Engine::ArgumentNullError("storage");
    if (!_webClient) throw Engine::ArgumentNullError("webClient");
    if (!_secrets) throw Engine::ArgumentNullError("secrets");
    // Comes last because Load uses _storage and _secrets, which must have passed their checks.
    Load();
}

// The list is created on first access. An absent list and an empty one lead to the same results in
// CanAuthenticate, IsCachedTokenValid and the routines, so merely asking for it changes nothing.
std::vector<std::shared_ptr<IHalvexAuthPlatform>>& HalvexAuth::platforms() {
    if (!_platforms) _platforms.emplace();
    return *_platforms;
}

void HalvexAuth::Clear() { _data = PersistentAuthData{}; }

// Never throws: a record that cannot be read is logged and the object starts with an empty one.
// The stored item itself is left alone until the next Save overwrites it.
void HalvexAuth::Load() {
    try {
        if (!_storage->ItemExists(StorageKey)) {
            Clear();
            return;
        }
        PersistentAuthData stored =
            Persistence::Storage::StorageExtensions::Load<PersistentAuthData>(*_storage, StorageKey);
        // The pointers refer to the fields of stored, so each secret is opened in place. An absent
        // secret is skipped, while one that does not open rejects the whole record.
        for (std::optional<std::string>* secret : {&stored.loginToken, &stored.halvexId}) {
            if (!*secret) continue;
            *secret = _secrets->Open(**secret);
            if (!*secret)
                throw Engine::InvalidDataError("The account record does not open under this installation's key.");
        }
        // An authentication cut off by the app's end left this state behind.
        if (stored.state == HalvexAuthState::Authenticating) stored.state = HalvexAuthState::Error;
        // _data is assigned only after everything has been opened, so it never holds a secret in
        // sealed form. The state change just above matters too: a restored Authenticating would
        // keep AuthenticateRoutine in its opening loop, with no request running to end it.
        _data = std::move(stored);
    } catch (...) {
        HalvexAuthLog::Error("Load error: " + ExceptionText(std::current_exception()));
        Clear();
    }
}

// Seals a copy, because _data must keep the readable token for the request headers. A failure is
// only logged, so the session goes on with the record in memory.
void HalvexAuth::Save() {
    try {
        PersistentAuthData sealed = _data;
        sealed.loginToken = Seal(*_secrets, _data.loginToken);
        sealed.halvexId = Seal(*_secrets, _data.halvexId);
        Persistence::Storage::StorageExtensions::Save(*_storage, StorageKey, sealed);
    } catch (...) {
        HalvexAuthLog::Error("Save error: " + ExceptionText(std::current_exception()));
    }
}

// Expiry is noticed on reading, not by a timer. The change to Expired stays in memory until some
// later Save, and code that reads _data.state directly does not trigger it.
HalvexAuthState HalvexAuth::state() {
    if (_data.state == HalvexAuthState::Authorized && _data.expires < UtcNow()) _data.state = HalvexAuthState::Expired;
    return _data.state;
}

void HalvexAuth::Invalidate() {
    if (state() != HalvexAuthState::Authorized) {
        HalvexAuthLog::Warning("Invalidate called when not Authorized. This has no effect.");
        return;
    }
    // The token and halvexId stay in the record. The state alone makes IsCachedTokenValid fail, so
    // the next Authenticate logs in again with the same id.
    _data.state = HalvexAuthState::Invalid;
    Save();
}

void HalvexAuth::Reset() {
    // The temporary code is not part of _data, so Clear would leave it behind and the next login
    // would still send it.
    temporaryCode.reset();
    Clear();
    Save();
}

// A platform counts when it currently has values to log in with; null entries in the list are
// passed over.
bool HalvexAuth::CanAuthenticate() const {
    if (allowAnonymous) return true;
    if (!_platforms) return false;
    for (const auto& platform : *_platforms)
        if (platform && platform->values()) return true;
    return false;
}

// Besides an unexpired token, each platform's signature must equal the one stored at the last
// login. If "A" was stored with "s1" and now reports "s2", the token is refused and a new login
// sends A's values. A platform added since then has no stored signature and has the same effect.
bool HalvexAuth::IsCachedTokenValid() {
    if (state() != HalvexAuthState::Authorized || !_data.loginToken || _data.loginToken->empty()) return false;
    if (!_platforms) return true;
    for (const auto& platform : *_platforms) {
        if (!platform) continue;
        if (!_data.signatures) return false;
        const auto stored = _data.signatures->find(platform->name());
        if (stored == _data.signatures->end() || stored->second != platform->signature()) return false;
    }
    return true;
}

// shared_from_this needs the object to be owned by a shared_ptr already; otherwise it throws
// std::bad_weak_ptr.
Engine::RoutineHandle HalvexAuth::Authenticate(AuthenticateCompleteHandler completeHandler) {
    return Core::App::RoutineUtil::StartRoutine(AuthenticateRoutine(shared_from_this(), std::move(completeHandler)));
}

Engine::Routine HalvexAuth::AuthenticateRoutine(std::shared_ptr<HalvexAuth> self, AuthenticateCompleteHandler handler) {
    // Waits frame by frame while another call has a request under way; afterwards that call's
    // token can satisfy this one without a second login.
    while (self->_data.state == HalvexAuthState::Authenticating)
        co_yield nullptr;
    if (self->_platforms) {
        // All updates are started before the first wait, so they run side by side. Platform values
        // and signatures are read only after the running ones have ended.
        std::vector<Engine::RoutineHandle> updates;
        for (const auto& platform : *self->_platforms)
            if (platform) updates.push_back(platform->Update());
        for (const Engine::RoutineHandle& update : updates)
            if (update.IsRunning()) co_yield update;
    }
    std::optional<Error> error;
    if (!self->CanAuthenticate()) {
        error = Error{ErrorCategory, 1,
                      "Could not authenticate, because user is not logged in to any of the supported platforms",
                      std::nullopt, std::nullopt};
    } else if (!self->IsCachedTokenValid()) {
        // Set before the request is yielded, so that an Authenticate call started meanwhile waits
        // in the loop above. HandleAuthenticateResponse replaces it with Authorized or Error.
        self->_data.state = HalvexAuthState::Authenticating;
        ValueDictionary content;
        Engine::OrderedMap<std::string, std::string> signatures;
        // A known account id takes precedence; the temporary code is sent only while there is
        // none.
        if (self->_data.halvexId) content.Set(HalvexIdKey, Value(*self->_data.halvexId));
        else if (self->temporaryCode) content.Set(TemporaryCodeKey, Value(*self->temporaryCode));
        if (self->_platforms) {
            for (const auto& platform : *self->_platforms) {
                if (!platform) continue;
                const auto values = platform->values();
                if (!values) continue;
                const std::string name = platform->name();
                const std::string signature = platform->signature();
                // Recorded even when the platform's values are not sent below, because on success
                // this map replaces the stored one. A platform left out here would fail the next
                // IsCachedTokenValid.
                signatures[name] = signature;
                const bool changed = !self->_data.signatures || !self->_data.signatures->contains(name) ||
                                     self->_data.signatures->find(name)->second != signature;
                // Without an account id every platform's values are needed. With one, only new or
                // changed platforms are sent: if "A" still has its stored signature and "B" is
                // new, the body holds the id and B's values.
                if (!self->_data.halvexId || changed) {
                    ValueDictionary object;
                    for (const auto& [key, value] : *values)
                        object.Set(key, Value(value));
                    content.Set(name, Value(std::move(object)));
                }
            }
        }
        std::shared_ptr<Http::IRequest> request;
        // Empty content means there is no id, no temporary code and no platform values, which gets
        // past CanAuthenticate through allowAnonymous. A new account is then requested without a
        // body.
        if (content.size() > 0) {
            request = Http::WebClientExtensions::CreatePost(*self->_webClient,
                                                            Http::UriExtensions::Combine(self->_baseUri, ApiLogin));
            Http::RequestExtensions::WithJsonContent(request, Value(std::move(content)));
        } else {
            request = Http::WebClientExtensions::CreatePost(*self->_webClient,
                                                            Http::UriExtensions::Combine(self->_baseUri, ApiCreate));
        }
        Http::RequestExtensions::WithDebugOutputLimit(request, 10000);
        co_yield self->_webClient->FetchResponseAsync(request);
        error = self->HandleAuthenticateResponse(*request, std::move(signatures));
    }
    if (error)
        HalvexAuthLog::Error("AuthenticateAsync: state: " + HalvexAuthStateName(self->_data.state) +
                             ", error: " + error->ToString());
    // Runs on every path, also when the cached token was enough, and before the handler, so the
    // handler finds the record already written.
    self->Save();
    if (handler) handler(self->_data.state == HalvexAuthState::Authorized, error);
}

// Moves _data to Authorized with fresh credentials, or to Error with the returned Error saying
// why. The envelope is parsed for failed requests too, since the server's own error is inside it.
std::optional<Error> HalvexAuth::HandleAuthenticateResponse(const Http::IRequest& request,
                                                            Engine::OrderedMap<std::string, std::string> signatures) {
    std::string failure;
    const auto envelope = ParseEnvelope<AccessTokenResult>(request, "AuthenticateAsync: ", failure);
    std::optional<Error> error;
    if (request.isSuccessful() && envelope && envelope->result) {
        const AccessTokenResult& result = *envelope->result;
        _data.loginToken = result.accessToken;
        _data.halvexId = result.halvexId;
        _data.halvexTag = result.halvexTag;
        _data.state = HalvexAuthState::Authorized;
        _data.expires = result.expires.ToUniversalTime() - Engine::TimeSpan::FromSeconds(TimeTolerance);
        const Engine::DateTime now = UtcNow();
        const auto response = request.response();
        // Moves the expiry from the server's clock to the device's, which state() compares
        // against. If the server says 12:00 while the device says 11:50, the difference of ten
        // minutes is subtracted, and an expiry of 13:00 becomes 12:50 on the device.
        if (const std::optional<Engine::DateTime> serverDate =
                response->headers().Get("Date", std::optional<Engine::DateTime>(), false))
            _data.expires = _data.expires - (serverDate->ToUniversalTime() - now);
        if (_data.expires < now) {
            HalvexAuthLog::Error("Access token expire time returned by server is in the past. This is an error.");
            // With a past expiry the next call of state() would turn the new token to Expired at
            // once.
            _data.expires = now + Engine::TimeSpan::FromDays(365);
        }
        _data.signatures = std::move(signatures);
        return std::nullopt;
    }
    // The order of these cases decides the error: a successful status without a usable result
    // comes first, then the server's own error, and last an Http error built from the status.
    if (request.isSuccessful()) {
        error = Error{ErrorCategory, 2, "Authenticate response error: " + failure, std::nullopt, std::nullopt};
    } else if (envelope && envelope->error) {
        error = envelope->error;
    } else {
        error = Error{Error::HttpErrorCategory, StatusOf(request),
                      "Authenticate request failed: " + request.statusMessage(), std::nullopt, std::nullopt};
    }
    // The earlier token and halvexId are kept, so a retry can still log in to the same account.
    _data.state = HalvexAuthState::Error;
    return error;
}

Engine::RoutineHandle HalvexAuth::DetachPlatformsAsync(std::vector<std::string> platformsToDetach,
                                                       DetachPlatformsCompleteHandler completeHandler) {
    return Core::App::RoutineUtil::StartRoutine(
        DetachRoutine(shared_from_this(), std::move(platformsToDetach), std::move(completeHandler)));
}

Engine::Routine HalvexAuth::DetachRoutine(std::shared_ptr<HalvexAuth> self, std::vector<std::string> names,
                                          DetachPlatformsCompleteHandler handler) {
    if (names.empty()) co_return;
    if (self->state() != HalvexAuthState::Authorized) {
        HalvexAuthLog::Error("DetachPlatformsAsync: Not authorized");
        co_return;
    }
    // Detaching "A" and "B" posts {"detach": ["A", "B"]}.
    Value::List list;
    for (const std::string& name : names)
        list.emplace_back(name);
    ValueDictionary body;
    body.Set("detach", Value(std::move(list)));
    auto request = Http::WebClientExtensions::CreatePost(*self->_webClient,
                                                         Http::UriExtensions::Combine(self->_baseUri, ApiDetach));
    Http::RequestExtensions::WithJsonContent(request, Value(std::move(body)));
    HalvexAuthRequestExtensions::AddHalvexAuthHeader(*request, self->_data.loginToken.value_or(""));
    co_yield self->_webClient->FetchResponseAsync(request);

    std::string failure;
    const auto envelope = ParseEnvelope<AccessTokenResult>(*request, "DetachPlatformsAsync: ", failure);
    Error error;
    if (request->isSuccessful() && envelope && envelope->result) {
        self->_data.loginToken = envelope->result->accessToken;
        // With its signature gone, a detached platform that is still in the list makes
        // IsCachedTokenValid fail, so the next Authenticate sends its values again.
        if (self->_data.signatures)
            for (const std::string& name : names)
                self->_data.signatures->erase(name);
        self->Save();
        if (handler) handler(true, std::nullopt);
        co_return;
    }
    if (request->isSuccessful())
        error = Error{ErrorCategory, 2, "Detach response error: " + failure, std::nullopt, std::nullopt};
    else if (envelope && envelope->error) error = *envelope->error;
    else
        error = Error{Error::HttpErrorCategory, StatusOf(*request),
                      "Detach request failed: " + request->statusMessage(), std::nullopt, std::nullopt};
    // A failed detach leaves the state, token and signatures as they were; only the handler and
    // the log learn of it.
    HalvexAuthLog::Error("DetachPlatformsAsync: " + error.message);
    if (handler) handler(false, error);
}

Engine::RoutineHandle HalvexAuth::GenerateTemporaryCodeAsync(GenerateTemporaryCodeCompleteHandler completeHandler) {
    return Core::App::RoutineUtil::StartRoutine(TemporaryCodeRoutine(shared_from_this(), std::move(completeHandler)));
}

Engine::Routine HalvexAuth::TemporaryCodeRoutine(std::shared_ptr<HalvexAuth> self,
                                                 GenerateTemporaryCodeCompleteHandler handler) {
    if (self->state() != HalvexAuthState::Authorized) {
        HalvexAuthLog::Error("GenerateTemporaryCodeAsync: Not authorized");
        co_return;
    }
    auto request = Http::WebClientExtensions::CreatePost(
        *self->_webClient, Http::UriExtensions::Combine(self->_baseUri, ApiGenerateTemporaryCode));
    HalvexAuthRequestExtensions::AddHalvexAuthHeader(*request, self->_data.loginToken.value_or(""));
    co_yield self->_webClient->FetchResponseAsync(request);

    std::string failure;
    const auto envelope = ParseEnvelope<TempCode>(*request, "GenerateTemporaryCodeAsync: ", failure);
    Error error;
    if (request->isSuccessful() && envelope && envelope->result) {
        // Kept in memory for AuthenticateRoutine and not written by Save, so it does not outlive
        // this object.
        self->temporaryCode = envelope->result->code;
        if (handler) handler(envelope->result, std::nullopt);
        co_return;
    }
    if (request->isSuccessful())
        error =
            Error{ErrorCategory, 2, "Generate temporary code response error: " + failure, std::nullopt, std::nullopt};
    else if (envelope && envelope->error) error = *envelope->error;
    else
        error =
            Error{Error::HttpErrorCategory, StatusOf(*request),
                  "Generate temporary code request failed: " + request->statusMessage(), std::nullopt, std::nullopt};
    HalvexAuthLog::Error("GenerateTemporaryCodeAsync: " + error.message);
    if (handler) handler(std::nullopt, error);
}

// Codes have meaning only within their category, so the same number under another category gives
// Unknown.
HalvexAuthError HalvexAuthErrorExtensions::GetHalvexAuthError(const Error& error) {
    if (error.category != HalvexAuth::ErrorCategory) return HalvexAuthError::Unknown;
    switch (static_cast<HalvexAuthError>(error.code)) {
    case HalvexAuthError::Unknown:
    case HalvexAuthError::NoPlatformsLoggedIn:
    case HalvexAuthError::ResponseError:
    case HalvexAuthError::UserNotFound:
    case HalvexAuthError::InvalidSocialNetworkToken:
    case HalvexAuthError::InvalidAppIdentifier:
    case HalvexAuthError::SocialNetworkAccountMismatch:
    case HalvexAuthError::InvalidHalvexId:
    case HalvexAuthError::InvalidRequest:
    case HalvexAuthError::SocialNetworkAccountAlreadyUsed:
    case HalvexAuthError::InvalidAndroidAccountIdToken:
    case HalvexAuthError::IosGameServicePublicKeyError:
    case HalvexAuthError::InvalidIosGameServiceSignature:
    case HalvexAuthError::IosGameServiceAccountAlreadyUsed:
    case HalvexAuthError::IosGameServiceAccountMismatch:
    case HalvexAuthError::AndroidAccountAlreadyUsed:
    case HalvexAuthError::AndroidAccountMismatch:
    case HalvexAuthError::AmbiguousCredentials:
    case HalvexAuthError::InternalError:
    case HalvexAuthError::Timeout:
    case HalvexAuthError::InvalidTemporaryCode:
    case HalvexAuthError::InvalidHalvexAuthToken:
    case HalvexAuthError::AppIdentifierMismatch:
    case HalvexAuthError::AccessTokenExpired:
        // Only codes listed above are passed through. A new enumerator has to be added to the
        // list, or it will be reported as Unknown.
        return static_cast<HalvexAuthError>(error.code);
    }
    return HalvexAuthError::Unknown;
}

void HalvexAuth::Reflect(Engine::TypeBuilder<HalvexAuth>& t) { t.Name("HalvexAuth").Implements<IHalvexAuth>(); }

} // namespace Vellgate::Online
