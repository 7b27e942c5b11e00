/*
 * Takes one typed code from entry to paid loot. ActivateCode stores the code and handlers and asks
 * the server; OnPayload sorts the answer into error or payload; ClaimPayload runs the checks, has
 * ProcessContent build the loot, then pays, records, saves and starts the confirmation. Failures
 * on the way are reported through HandleErrorCode. The steps pass the code, the handlers and the
 * loot along in members, which is why a second request must not start while one is running.
 */
#include "online/services/PromoCodeService.h"

#include "analytics/IPromoCodeAnalytics.h"
#include "core/app/RoutineUtil.h"
#include "core/timing/Timer.h"
#include "engine/base/AsciiText.h"
#include "engine/base/Errors.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "online/ICodeRedemptionServer.h"
#include "online/services/PromoCodeLootLookup.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/PromoCodeSaveData.h"

#include <charconv>

namespace Vellgate::Online {

namespace {

// Accepts a text that is a number from end to end: "-5" gives -5, while "", "+5", " 5", "12a" and
// "3000000000" (beyond 32 bits) give nothing.
std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Keeps empty pieces and returns at least one, so callers may use front() and back() unchecked: ""
// gives one empty piece, "1..2" gives "1", "" and "2".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return pieces;
        start = at + 1;
    }
}

// Changes ASCII letters alone, independent of the locale, so that one code typed in different case
// is the same entry in the save.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

void PromoCodeService::PromoCodeData::Reflect(Engine::TypeBuilder<PromoCodeData>& t) {
    t.Name("PromoCodeService.PromoCodeData")
        .Field("appVersion", &PromoCodeData::appVersion)
        .Field("codeId", &PromoCodeData::codeId)
        .Field("testCode", &PromoCodeData::testCode)
        .Field("content", &PromoCodeData::content);
}

// strings and lootLookup may be null, as their uses test for it; analytics, saveGame and
// codeRedemptionServer are used without a test and must be set.
PromoCodeService::PromoCodeService(std::shared_ptr<Analytics::IPromoCodeAnalytics> analytics,
                                   std::shared_ptr<Localization::IStrings> strings,
                                   std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                                   std::shared_ptr<PromoCodeLootLookup> lootLookup,
                                   std::shared_ptr<ICodeRedemptionServer> codeRedemptionServer, std::string appVersion)
    : _codeRedemptionServer(std::move(codeRedemptionServer)), _analytics(std::move(analytics)),
      _strings(std::move(strings)), _saveGame(std::move(saveGame)), _lootLookup(std::move(lootLookup)),
      _appVersion(std::move(appVersion)) {}

void PromoCodeService::ActivateCode(const std::string& code, CompleteHandler onComplete, ErrorHandler onError) {
    // An ignored call drops its handlers without calling them; the running request keeps its own.
    if (_awaitingPayload) return;
    _enteredCode.clear();
    _onComplete = nullptr;
    _onError = nullptr;
    // ProcessContent leaves lootItems alone when a payload has no content, so without this the
    // loot of the previous code would be paid again.
    _onCompletePayload.Cleanup();

    _enteredCode = Lower(code);
    _onComplete = std::move(onComplete);
    _onError = std::move(onError);

    // A code of blanks counts as no code. The handler is called before ActivateCode returns.
    if (Engine::AsciiText::Trim(_enteredCode).empty()) {
        HandleErrorCode(NoCodeEntered);
        return;
    }
    // A code this device has already claimed is refused without asking the server. The report
    // waits for the next frame, and the weak pointer drops it if the service is gone by then.
    if (_saveGame->promoCode().savedPromoCodes().contains(_enteredCode)) {
        Core::Timing::Timer::ExecuteNextFrame([this, alive = std::weak_ptr<bool>(_alive)] {
            if (!alive.expired()) HandleErrorCode(CodeAlreadyUsed);
        });
        return;
    }
    // The answer may come inside the call (an exchange refused at once), so
    // the flag is raised first and the handle kept only while it runs.
    _awaitingPayload = true;
    Engine::RoutineHandle routine = _codeRedemptionServer->GetPayloadAsync<PromoCodeData>(
        _enteredCode, [this, alive = std::weak_ptr<bool>(_alive)](std::shared_ptr<PromoCodeData> payload,
                                                                  std::optional<std::string> error) {
            if (!alive.expired()) OnPayload(std::move(payload), error);
        });
    if (_awaitingPayload) _getPayloadRoutine = routine;
}

// Calls no handler, so whoever stops the request has to update its own view. Lowering the flag
// lets ActivateCode accept the next code.
void PromoCodeService::StopGetRoutine() {
    Core::App::RoutineUtil::StopRoutine(_getPayloadRoutine);
    _getPayloadRoutine = {};
    _awaitingPayload = false;
}

std::string PromoCodeService::MessageFor(std::int32_t errorCode) const {
    const char* key = nullptr;
    switch (errorCode) {
    case NoCodeEntered:
        return {};
    case UpdateAppError:
        key = Localization::StringID::PROMO_CODES_ERROR_UPDATE_GAME;
        break;
    case ContactSupportError:
        key = Localization::StringID::PROMO_CODES_ERROR_CONTACT_SUPPORT;
        break;
    case ContentAlreadyOwned:
        key = Localization::StringID::PROMO_CODES_ERROR_ALREADY_OWNED;
        break;
    // Four codes share one text; TryAgainError is the first of them.
    case 7000:
    case 7001:
    case 7002:
    case 7006:
        key = Localization::StringID::PROMO_CODES_ERROR_TRY_AGAIN;
        break;
    case CodeDoesNotExist:
        key = Localization::StringID::PROMO_CODES_ERROR_CODE_NOT_EXIST;
        break;
    case 7005:
        key = Localization::StringID::PROMO_CODES_ERROR_CODE_EXPIRED;
        break;
    case CodeAlreadyUsed:
        key = Localization::StringID::PROMO_CODES_ERROR_CODE_BEEN_USED;
        break;
    default:
        return "Error Code: " + std::to_string(errorCode);
    }
    // Without a string table, or without a text for the key, the key itself is shown.
    return _strings ? _strings->Get(key).value_or(key) : std::string(key);
}

// Logs the already-used case here because it is reached from three places: the saved codes, the
// saved campaign ids and the server's answer. Callers with other errors do their own logging. The
// handler runs before the event's subscribers, and both get the same text.
void PromoCodeService::HandleErrorCode(std::int32_t errorCode) {
    if (errorCode == CodeAlreadyUsed) _analytics->LogClientError(ParamValueAlreadyUsed);
    const std::string message = MessageFor(errorCode);
    if (_onError) _onError(message);
    _onErrorEvent.Publish(message);
}

void PromoCodeService::OnPayload(std::shared_ptr<PromoCodeData> payload, const std::optional<std::string>& error) {
    // Forgotten first: whatever the answer does, the next code can be asked.
    _awaitingPayload = false;
    _getPayloadRoutine = {};
    if (error) {
        const std::string& text = *error;
        // Tested before the code is parsed, so a text with this phrase ends as TryAgainError
        // whatever number it contains.
        if (text.find(RequestFailed) != std::string::npos) {
            HandleErrorCode(TryAgainError);
            _analytics->LogClientError(ParamValueGetCodeTimeout);
            return;
        }
        static constexpr std::string_view Marker = "Errorcode: ";
        const std::size_t at = text.find(Marker);
        // The marker must occur exactly once and be followed by nothing but a number. "Expired
        // (42) Errorcode: 7005" gives 7005; a second marker or a trailing word makes the whole
        // text an unknown error, reported as ContactSupportError.
        const bool twoPieces = at != std::string::npos && text.find(Marker, at + Marker.size()) == std::string::npos;
        const std::optional<std::int32_t> code =
            twoPieces ? ParseDecimal(std::string_view(text).substr(at + Marker.size())) : std::nullopt;
        if (code) {
            const std::string first = text.substr(0, at);
            // Logs the part before the first parenthesis, "Expired " in the example above; without
            // a parenthesis, find returns npos and the whole part is kept.
            _analytics->LogServerError(first.substr(0, first.find('(')));
            HandleErrorCode(*code);
        } else {
            _analytics->LogServerError(text);
            HandleErrorCode(ContactSupportError);
        }
        return;
    }
    if (!payload) {
        _analytics->LogClientError(ParamValuePayloadError);
        HandleErrorCode(ContactSupportError);
        return;
    }
    ClaimPayload(*payload);
}

// Compares piece by piece as numbers, so 10 is above 9. With an own version of 1.2.9, a required
// 1.10 fails at the second piece (10 > 2), and a required 1.2 passes once its two pieces have
// matched.
bool PromoCodeService::CheckVersion(const std::string& required) {
    const std::vector<std::string> requiredPieces = Split(required, '.');
    const std::vector<std::string> ownPieces = Split(_appVersion, '.');
    for (std::size_t i = 0; i < ownPieces.size(); ++i) {
        // A shorter required version asks nothing of the pieces it lacks.
        if (i >= requiredPieces.size()) break;
        const auto want = ParseDecimal(requiredPieces[i]);
        const auto have = ParseDecimal(ownPieces[i]);
        // Pieces are parsed as they are reached, so a malformed one matters only if the earlier
        // pieces were equal.
        if (!want || !have) {
            _analytics->LogClientError(ParamValuePayloadError);
            HandleErrorCode(ContactSupportError);
            return false;
        }
        if (*want > *have) {
            _analytics->LogClientError(ParamValueNeedUpdate);
            HandleErrorCode(UpdateAppError);
            return false;
        }
        // A higher piece settles the comparison. Going on would refuse a required 1.1.50 for an
        // own 1.2.9, because 50 is above 9.
        if (*want < *have) return true;
    }
    return true;
}

// The checks run before ProcessContent, so a code refused by them has changed neither the save nor
// the payload.
void PromoCodeService::ClaimPayload(const PromoCodeData& payload) {
    if (payload.appVersion.empty()) {
        _analytics->LogClientError(ParamValuePayloadError);
        HandleErrorCode(ContactSupportError);
        return;
    }
    if (!CheckVersion(payload.appVersion)) return;
    // Reported just like a code that does not exist.
    if (payload.testCode) {
        HandleErrorCode(CodeDoesNotExist);
        return;
    }
    auto& record = _saveGame->promoCode();
    // Different codes can carry the same codeId, and one claim uses it up for all of them. An
    // empty id is neither tested nor recorded, otherwise codes without an id would block each
    // other.
    if (!payload.codeId.empty() && record.savedPromoCodeIds().contains(payload.codeId)) {
        HandleErrorCode(CodeAlreadyUsed);
        return;
    }
    ProcessContent(payload);
    // The second arm is a temporary, so the whole expression yields one: loot is a copy, kept
    // alive by the reference. A payload without content gives an empty list and is still recorded
    // as claimed.
    const std::vector<Economy::Loot>& loot =
        _onCompletePayload.lootItems ? *_onCompletePayload.lootItems : std::vector<Economy::Loot>{};
    // Every reward is checked before the first is paid, so a reward that
    // cannot be paid leaves the code unclaimed rather than half paid.
    try {
        for (const Economy::Loot& reward : loot)
            reward.CheckPayout();
    } catch (...) {
        Engine::Console::LogError("A restored reward cannot be paid: " +
                                  Engine::DescribeException(std::current_exception()));
        // Takes the unpaid rewards out of the shared payload.
        _onCompletePayload.Cleanup();
        HandleErrorCode(ContactSupportError);
        return;
    }
    // Paid, recorded and written before the backend hears of it: a crash
    // before the write leaves the code redeemable, one after it finds the
    // code claimed, and the view that presents the rewards pays nothing.
    Economy::LootExtensions::Payout(loot, PayoutSource);
    // The entries are made before the one Save below, so a single write carries them all. The
    // unconfirmed entry is what ResendUnconfirmedPayouts later works from.
    record.savedPromoCodes().insert(_enteredCode);
    if (!payload.codeId.empty()) record.savedPromoCodeIds().insert(payload.codeId);
    record.unconfirmedPromoCodes().insert(_enteredCode);
    // A failed write does not stop the completion below: the rewards are already paid in memory,
    // and the entries there refuse the same code if it is typed again in this session.
    if (_saveGame->Save()) {
        ConfirmPayout(_enteredCode);
    } else {
        Engine::Console::LogError("The save game was not written; the restored code's payout is not confirmed");
    }
    // The handler and then the event's subscribers get the same object by non-const reference, so
    // loot the handler moves out is gone for the subscribers.
    if (_onComplete) _onComplete(_onCompletePayload);
    _onCompleteEvent.Publish(_onCompletePayload);
}

// The answer can arrive after the service is gone. The analytics have their own weak pointer and
// can still log the result, while the save is reached through this and needs alive. The code is
// captured by value, since _enteredCode may belong to another redemption by then.
void PromoCodeService::ConfirmPayout(const std::string& code) {
    std::weak_ptr<Analytics::IPromoCodeAnalytics> analytics = _analytics;
    std::weak_ptr<bool> alive = _alive;
    _codeRedemptionServer->PostPayoutConfirmationAsync(
        code, [this, alive, analytics, code](bool success, std::optional<std::string>) {
            if (auto target = analytics.lock()) target->LogPromoCodeConfirmation(success);
            // On failure the code stays in the unconfirmed set, to be sent again.
            if (!success || alive.expired()) return;
            // Not written now: the next start confirms it again, which pays nothing.
            _saveGame->promoCode().unconfirmedPromoCodes().erase(code);
            if (!_saveGame->Save())
                Engine::Console::LogWarning("The save game was not written after a payout confirmation");
        });
}

void PromoCodeService::ResendUnconfirmedPayouts() {
    // A copy, because an answer given inside ConfirmPayout erases from the saved set while this
    // loop is running.
    const Engine::OrderedSet<std::string> pending = _saveGame->promoCode().unconfirmedPromoCodes();
    for (const std::string& code : pending)
        ConfirmPayout(code);
}

// Turns entries such as "coins:100" into loot and skips those it cannot use, so one bad entry does
// not cost the player the others. Repeats are judged by the whole text: "coins:100" twice pays
// 100, while "coins:100" and "coins:50" pay 150.
void PromoCodeService::ProcessContent(const PromoCodeData& payload) {
    Engine::OrderedMap<std::string, int> claimed;
    if (payload.content && !payload.content->empty()) {
        std::vector<Economy::Loot> loot;
        Engine::OrderedSet<std::string> seen;
        for (const std::string& entry : *payload.content) {
            if (seen.contains(entry)) continue;
            seen.insert(entry);
            const std::vector<std::string> pieces = Split(entry, ':');
            // The amount is the last piece and the key the first. An entry without a colon has one
            // piece for both, so "coins" is not a number and is skipped without a warning.
            const std::optional<std::int32_t> amount = ParseDecimal(pieces.back());
            if (!amount) continue;
            const std::string& key = pieces.front();
            // A missing lookup table is treated like a key that is not in it.
            const LootReference* reference = _lootLookup ? _lootLookup->Find(key) : nullptr;
            if (reference == nullptr || reference->lootParameter == nullptr) {
                Engine::Console::LogWarning(key + " could not be found in LookupTable");
                continue;
            }
            // Designers mean a reward; a payload that asks for a debt is
            // not paid rather than taking from the player.
            if (*amount <= 0) {
                Engine::Console::LogWarning(key + " has an amount of 0 or less in a promo code and is skipped");
                continue;
            }
            loot.emplace_back(reference->lootParameter, *amount);
            claimed[key] = *amount;
        }
        // Set even when every entry was skipped, so the receiver then gets an empty list rather
        // than an absent one.
        _onCompletePayload.lootItems = std::move(loot);
    }
    // Reached without content too, with an empty map.
    _analytics->LogPromoCodeClaimed(claimed);
}

void PromoCodeService::Reflect(Engine::TypeBuilder<PromoCodeService>& t) { t.Name("PromoCodeService"); }

} // namespace Vellgate::Online
