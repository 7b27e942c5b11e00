#pragma once
// The player's backend account client. It keeps the account state in the
// record "halvexauth" of its storage (access token and account id sealed
// under the installation's key), logs in with the stored account id (or a
// temporary code, or creates an account) to obtain an access token,
// detaches login platforms and asks for temporary codes. The game binds it
// but starts no authentication, so no account is made.
//
// Every outcome reaches the caller's handler as an Error (the two routines
// that need an authorized account only log "Not authorized"); storage
// failures are logged ("Load error: ", "Save error: ") and a record that
// does not load or open is cleared. Console lines start "[HalvexAuth] ";
// tokens, account ids and codes never reach them.
//
// Fails (construction): a base address that is not https is
// ArgumentNullError("baseUri") "HalvexAuth only allowed when using https."
// (before anything else is checked); then a null baseUri, storage,
// webClient or secrets is ArgumentNullError naming it.

#include "engine/net/Uri.h"
#include "online/AccessTokenResult.h"
#include "online/IHalvexAuth.h"
#include "online/PersistentAuthData.h"
#include "online/TempCode.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Persistence::Storage {
class IStorage;
}
namespace Vellgate::Online::Http {
class IRequest;
class IWebClient;
} // namespace Vellgate::Online::Http

namespace Vellgate::Online {

class AuthSecretBox;
class IHalvexAuthPlatform;

class HalvexAuth final : public IHalvexAuth, public std::enable_shared_from_this<HalvexAuth> {
public:
    using DetachPlatformsCompleteHandler = std::function<void(bool success, const std::optional<Error>& error)>;
    using GenerateTemporaryCodeCompleteHandler =
        std::function<void(const std::optional<TempCode>& tempCode, const std::optional<Error>& error)>;

    static constexpr const char* StorageKey = "halvexauth";
    static constexpr const char* HalvexIdKey = "halvexId";
    static constexpr const char* TemporaryCodeKey = "temporaryCode";
    static constexpr const char* ErrorCategory = "HalvexAuth";
    static constexpr float TimeTolerance = 60.0f;
    static constexpr const char* ApiCreate = "api/v3/user/create";
    static constexpr const char* ApiLogin = "api/v3/user/login";
    static constexpr const char* ApiDetach = "api/v3/user/detach";
    static constexpr const char* ApiGenerateTemporaryCode = "api/v3/user/generatetemporarycode";

    HalvexAuth(std::optional<Engine::Uri> baseUri, std::shared_ptr<Persistence::Storage::IStorage> storage,
               std::shared_ptr<Http::IWebClient> webClient, std::shared_ptr<AuthSecretBox> secrets);

    bool allowAnonymous = false;
    std::optional<std::string> temporaryCode;

    std::optional<std::string> halvexTag() const override { return _data.halvexTag; }
    std::optional<std::string> accessToken() const override { return _data.loginToken; }
    HalvexAuthState state() override;
    Engine::RoutineHandle Authenticate(AuthenticateCompleteHandler completeHandler) override;
    void Invalidate() override;
    void Reset();
    Engine::RoutineHandle DetachPlatformsAsync(std::vector<std::string> platformsToDetach,
                                               DetachPlatformsCompleteHandler completeHandler);
    Engine::RoutineHandle GenerateTemporaryCodeAsync(GenerateTemporaryCodeCompleteHandler completeHandler);

    std::vector<std::shared_ptr<IHalvexAuthPlatform>>& platforms();
    void setPlatforms(std::vector<std::shared_ptr<IHalvexAuthPlatform>> value) { _platforms = std::move(value); }

    const Engine::Uri& baseUri() const { return _baseUri; }
    // The base address as text, as the bindings chose it.
    std::string baseAddress() const { return _baseUri.absoluteUri(); }
    const PersistentAuthData& data() const { return _data; }

    static void Reflect(Engine::TypeBuilder<HalvexAuth>& t);

private:
    void Load();
    void Save();
    void Clear();
    bool CanAuthenticate() const;
    bool IsCachedTokenValid();
    std::optional<Error> HandleAuthenticateResponse(const Http::IRequest& request,
                                                    Engine::OrderedMap<std::string, std::string> signatures);

    static Engine::Routine AuthenticateRoutine(std::shared_ptr<HalvexAuth> self, AuthenticateCompleteHandler handler);
    static Engine::Routine DetachRoutine(std::shared_ptr<HalvexAuth> self, std::vector<std::string> names,
                                         DetachPlatformsCompleteHandler handler);
    static Engine::Routine TemporaryCodeRoutine(std::shared_ptr<HalvexAuth> self,
                                                GenerateTemporaryCodeCompleteHandler handler);

    Engine::Uri _baseUri;
    std::shared_ptr<Persistence::Storage::IStorage> _storage;
    std::shared_ptr<Http::IWebClient> _webClient;
    std::shared_ptr<AuthSecretBox> _secrets;
    PersistentAuthData _data;
    std::optional<std::vector<std::shared_ptr<IHalvexAuthPlatform>>> _platforms;
};

} // namespace Vellgate::Online
