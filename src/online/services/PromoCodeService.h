#pragma once
// Turns a typed promo code into rewards: it asks the code-redemption
// service for the code's payload, checks that this game version may claim
// it and that this device has not claimed the code or its campaign, turns
// the payload's content into loot, pays it (source "ItemsRestoredPopup"),
// records the code, writes the save game and only then confirms the payout
// at the backend (a save that is not written is not confirmed: the code
// stays redeemable at the next start). The code stays in the save's
// unconfirmed payouts until the backend confirms it, and
// ResendUnconfirmedPayouts (loading, at every start) confirms those again,
// paying nothing: a kill between the write and the confirmation still
// reaches the backend. It hands the loot to onComplete
// for presentation only. A reward that cannot be paid fails the code
// before anything is paid or recorded. Every failure ends
// in exactly one onError with the localized message of its code (an empty
// text for an empty code; "Error Code: <n>" for a code without a message).
//
// One redemption at a time: while a payload request runs, ActivateCode is
// ignored. The payload object is reused by every redemption. Codes never
// reach a log.

#include "economy/Loot.h"
#include "engine/base/Event.h"
#include "engine/routines/RoutineHandle.h"
#include "online/services/PromoCodePayload.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {
class IPromoCodeAnalytics;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Online {

class ICodeRedemptionServer;
class PromoCodeLootLookup;

class PromoCodeService {
public:
    // The payload the service returns for a code.
    struct PromoCodeData {
        std::string appVersion;
        std::string codeId;
        bool testCode = false;
        std::optional<std::vector<std::string>> content;

        static void Reflect(Engine::TypeBuilder<PromoCodeData>& t);
    };

    using ErrorHandler = std::function<void(const std::string&)>;
    using CompleteHandler = std::function<void(PromoCodePayload&)>;

    static constexpr std::int32_t NoCodeEntered = 0;
    static constexpr std::int32_t UpdateAppError = 100;
    static constexpr std::int32_t ContactSupportError = 101;
    static constexpr std::int32_t ContentAlreadyOwned = 102;
    static constexpr std::int32_t TryAgainError = 7000;
    static constexpr std::int32_t CodeDoesNotExist = 7004;
    static constexpr std::int32_t CodeAlreadyUsed = 7007;
    static constexpr const char* RequestFailed = "Request failed";
    static constexpr const char* ParamValuePayloadError = "ErrorInPayload";
    static constexpr const char* ParamValueAlreadyUsed = "CodeAlreadyUsed";
    static constexpr const char* ParamValueNeedUpdate = "NeedToUpdate";
    static constexpr const char* ParamValueGetCodeTimeout = "GetPayloadTimeout";
    // The wallet source of a redeemed code's rewards.
    static constexpr const char* PayoutSource = "ItemsRestoredPopup";

    // appVersion: the game's own version text ("1.2.9").
    PromoCodeService(std::shared_ptr<Analytics::IPromoCodeAnalytics> analytics,
                     std::shared_ptr<Localization::IStrings> strings,
                     std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                     std::shared_ptr<PromoCodeLootLookup> lootLookup,
                     std::shared_ptr<ICodeRedemptionServer> codeRedemptionServer, std::string appVersion);

    void ActivateCode(const std::string& code, CompleteHandler onComplete, ErrorHandler onError);
    void StopGetRoutine();
    // Confirms again every payout saved but not confirmed; pays nothing.
    void ResendUnconfirmedPayouts();

    Engine::EventView<const std::string&> onError() { return _onErrorEvent.view(); }
    Engine::EventView<PromoCodePayload&> onComplete() { return _onCompleteEvent.view(); }
    bool isRequestRunning() const { return _awaitingPayload; }

    // The message of an error code: its text in the current language, or
    // "Error Code: <n>" for a code without one.
    std::string MessageFor(std::int32_t errorCode) const;

    static void Reflect(Engine::TypeBuilder<PromoCodeService>& t);

private:
    void HandleErrorCode(std::int32_t errorCode);
    void OnPayload(std::shared_ptr<PromoCodeData> payload, const std::optional<std::string>& error);
    void ClaimPayload(const PromoCodeData& payload);
    // False (after reporting) when this game is older than the payload asks.
    bool CheckVersion(const std::string& required);
    void ProcessContent(const PromoCodeData& payload);
    // Tells the backend; a confirmed payout leaves the unconfirmed list.
    void ConfirmPayout(const std::string& code);

    std::shared_ptr<ICodeRedemptionServer> _codeRedemptionServer;
    Engine::RoutineHandle _getPayloadRoutine;
    bool _awaitingPayload = false;
    std::string _enteredCode;
    ErrorHandler _onError;
    CompleteHandler _onComplete;
    PromoCodePayload _onCompletePayload;
    std::shared_ptr<Analytics::IPromoCodeAnalytics> _analytics;
    std::shared_ptr<Localization::IStrings> _strings;
    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    std::shared_ptr<PromoCodeLootLookup> _lootLookup;
    std::string _appVersion;
    Engine::Event<const std::string&> _onErrorEvent;
    Engine::Event<PromoCodePayload&> _onCompleteEvent;
    // Guards the next-frame report against a service that is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Vellgate::Online
