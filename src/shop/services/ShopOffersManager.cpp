/*
 * Runs the timed video offers and the flash deals directly on the save's shop record: no count,
 * end time or deal list is cached in the manager. The constructor and the two check routines feed
 * RefreshOffersIfNeeded, which renews uses and end times, and the Consume methods count the uses
 * down. GetFlashDeals finds the period, then either rebuilds the deals from the saved records or
 * draws new ones and writes their records. Each deal handed out carries two closures that look its
 * record up again at every call, so views and save agree without being synchronised. Video offers
 * go by the provider's now(), flash deals by utcNow().
 */
#include "shop/services/ShopOffersManager.h"

#include "analytics/ICurrencyConversionAnalytics.h"
#include "core/app/RoutineUtil.h"
#include "core/util/CollectionExtensions.h"
#include "core/util/IsolatedRandomStream.h"
#include "core/util/NumberExtensions.h"
#include "economy/CurrencyParameters.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "online/IDateTimeProvider.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "online/ShopOffers.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/ShopOffers.h"
#include "shop/services/ShopOfferData.h"

#include <cmath>

namespace Vellgate::Shop::Services {

using Engine::DateTime;
using Engine::DateTimeKind;
using Persistence::Save::ConversionFlashDealSaveData;
using Persistence::Save::FreeFlashDealSaveData;

namespace {

// An item without a currency type gives an empty id instead of a null dereference.
std::string CurrencyId(const Economy::CurrencyItem& item) {
    return item.type() ? item.type()->serializableId() : std::string();
}

// Records carry no index into the asset, so a deal is recognised by value alone. If the asset's
// deal changes from 50 to 60 of a currency, a record saved with 50 no longer finds it.
bool Matches(const FreeFlashDealSaveData& saved, const Economy::CurrencyItem& gain) {
    return saved.amount() == gain.count() && saved.currency() == CurrencyId(gain);
}

// All four values must agree, so two conversions with the same gain but different prices stay
// distinct.
bool Matches(const ConversionFlashDealSaveData& saved, const CurrencyConversion& deal) {
    return saved.fromAmount() == deal.fromCurrencyItem.count() &&
           saved.fromCurrency() == CurrencyId(deal.fromCurrencyItem) &&
           saved.toAmount() == deal.toCurrencyItem.count() && saved.toCurrency() == CurrencyId(deal.toCurrencyItem);
}

// The day is added before the time is dropped: 9 June 23:59 becomes 10 June 23:59, then 10 June
// 00:00. At exactly midnight the result is the following midnight, so the end time lies after now
// and the offer isn't due again at once.
DateTime NextLocalMidnight(DateTime now) { return DateTime::SpecifyKind(now.AddDays(1).date(), DateTimeKind::Local); }

using SaveGamePtr = std::shared_ptr<Persistence::Save::ISaveGame>;

// Free and video deals share one record type, so the flag picks the list. The reference is to the
// optional itself, which lets the consuming closure change records in place.
std::optional<std::vector<FreeFlashDealSaveData>>& GainList(Persistence::Save::ISaveGame& save, bool video) {
    return video ? save.shopOffers().adFlashDeals() : save.shopOffers().freeFlashDeals();
}

// Whether the save still holds the deals of the period a deal was made in.
bool Current(Persistence::Save::ISaveGame& save, DateTime period) {
    // A save without a period compares unequal to every period, so it counts as not current.
    return save.shopOffers().flashDealPeriod() == std::optional<DateTime>(period);
}

// A free or video deal: its saved record is the first with the same gain
// count and currency. A deal of a period whose records were replaced reads
// as consumed and consumes nothing, so it cannot mark a deal of the new
// period.
template <class T>
ShopFlashDeals::Deal<T> WrapGainDeal(const T& deal, SaveGamePtr save, bool video, DateTime period) {
    // The gain is copied into both closures, so matching a record doesn't go back to the asset's
    // deal.
    const Economy::CurrencyItem gain = deal.toCurrencyItem;
    return ShopFlashDeals::Deal<T>(
        &deal,
        [save, video, gain, period] {
            if (!Current(*save, period)) return true;
            const auto& saved = GainList(*save, video);
            // Within the current period, a missing list or a missing record reads as not consumed.
            if (!saved) return false;
            for (const auto& record : *saved)
                if (Matches(record, gain)) return record.consumed();
            return false;
        },
        [save, video, gain, period] {
            if (!Current(*save, period)) return;
            auto& saved = GainList(*save, video);
            if (!saved) return;
            for (auto& record : *saved)
                if (Matches(record, gain)) {
                    // Consumed(true) yields a changed record that has to be assigned back through
                    // the reference to reach the save. The return stops at the first match, the
                    // same record the reading closure stops at, so a duplicate further on is left
                    // alone.
                    record = record.Consumed(true);
                    return;
                }
        });
}

// A conversion: its saved record is the first with the same price and gain.
ShopFlashDeals::Deal<CurrencyConversion> WrapConversion(const CurrencyConversion& deal, SaveGamePtr save,
                                                        DateTime period) {
    // Unlike the gain deals, these closures capture the conversion itself by reference. They keep
    // the save alive but not the catalogue, so the catalogue's entry must outlive the deal and
    // must not move.
    return ShopFlashDeals::Deal<CurrencyConversion>(
        &deal,
        [save, &deal, period] {
            if (!Current(*save, period)) return true;
            const auto& saved = save->shopOffers().conversionFlashDeals();
            if (!saved) return false;
            for (const auto& record : *saved)
                if (Matches(record, deal)) return record.consumed();
            return false;
        },
        [save, &deal, period] {
            if (!Current(*save, period)) return;
            auto& saved = save->shopOffers().conversionFlashDeals();
            if (!saved) return;
            for (auto& record : *saved)
                if (Matches(record, deal)) {
                    record = record.Consumed(true);
                    return;
                }
        });
}

} // namespace

ShopOffersManager::ShopOffersManager(Dependencies dependencies) : _d(std::move(dependencies)) {
    // The required services are checked before the refresh below, which dereferences all three.
    if (!_d.saveGame) throw Engine::ArgumentNullError("saveGame");
    if (!_d.data) throw Engine::ArgumentNullError("data");
    if (!_d.dateTimeProvider) throw Engine::ArgumentNullError("dateTimeProvider");
    // This has to come before the routines start, because they take their end times from what the
    // refresh leaves in the save.
    RefreshOffersIfNeeded();
    if (_d.startRefreshChecks) {
        const DateTime now = _d.dateTimeProvider->now();
        _coinCheck = Core::App::RoutineUtil::StartRoutine(RefreshOfferCheck(save().coinOfferEndTime().value_or(now)));
        _keyCheck = Core::App::RoutineUtil::StartRoutine(RefreshOfferCheck(save().keyOfferEndTime().value_or(now)));
    }
}

ShopOffersManager::~ShopOffersManager() {
    // Both routines run a member function that uses this object, so they are stopped before its
    // members go away.
    Core::App::RoutineUtil::StopRoutine(_coinCheck);
    Core::App::RoutineUtil::StopRoutine(_keyCheck);
}

// The reference is mutable although the method is const, so const methods can change the save
// through it.
Persistence::Save::ShopOffers& ShopOffersManager::save() const { return _d.saveGame->shopOffers(); }

// Null means there is no settings service or no shopOffers record, and callers then use the
// defaults. The pointer leads into the settings' own data, so it is fetched anew for each use
// rather than stored.
const Online::ShopOffers* ShopOffersManager::online() const {
    if (!_d.onlineSettings) return nullptr;
    const auto& record = _d.onlineSettings->data().shopOffers;
    return record ? &*record : nullptr;
}

float ShopOffersManager::cooldownHours() const {
    const Online::ShopOffers* settings = online();
    return CheckedCooldownHours(settings ? settings->cooldown : DefaultCooldownHours);
}

// Bad values fall back to the default rather than to the nearest limit: 200 gives 24, not 168,
// while 0.5 and 168 pass unchanged. The finite test also catches NaN.
float ShopOffersManager::CheckedCooldownHours(float hours) {
    if (!std::isfinite(hours) || !(hours > 0.0f) || hours > MaxCooldownHours) return DefaultCooldownHours;
    return hours;
}

// Both offers are judged against one reading of the clock, but independently. When both are due
// the event is published twice, the first time before the key offer has been renewed.
void ShopOffersManager::RefreshOffersIfNeeded() {
    const DateTime now = _d.dateTimeProvider->now();
    const std::optional<DateTime> coinEnd = save().coinOfferEndTime();
    // An end time equal to now already counts as due.
    if (!coinEnd || !(*coinEnd > now)) {
        save().setCoinOfferEndTime(NextLocalMidnight(now));
        save().setVideoForCoinsCount(_d.data->adForCoinsData.defaultUses);
        _refreshed.Publish();
    }
    const std::optional<DateTime> keyEnd = save().keyOfferEndTime();
    if (!keyEnd || !(*keyEnd > now)) {
        const Online::ShopOffers* settings = online();
        const bool cooldown = settings && settings->switchToCooldown;
        // At 15:30 with a cooldown of 24 hours the next refresh is 15:30 tomorrow; without the
        // cooldown switch it is 00:00 tomorrow.
        save().setKeyOfferEndTime(cooldown ? DateTime::SpecifyKind(now.AddHours(cooldownHours()), DateTimeKind::Local)
                                           : NextLocalMidnight(now));
        save().setVideoForKeysCount(_d.data->adForKeysData.defaultUses);
        _refreshed.Publish();
    }
}

// The end time is a copy held by the coroutine and isn't updated after a refresh, so it only tells
// when to start asking. If a key video moves the saved end from 18:00 to 20:00, the check asks
// every second from 18:00 on, and RefreshOffersIfNeeded does nothing for keys until 20:00.
Engine::Routine ShopOffersManager::RefreshOfferCheck(DateTime endTime) {
    for (;;) {
        // Waiting first costs nothing, as the constructor has just refreshed.
        co_yield Engine::WaitForSeconds(1.0f);
        const float left = static_cast<float>((endTime - _d.dateTimeProvider->now()).totalSeconds());
        if (left <= 0.0f) RefreshOffersIfNeeded();
    }
}

int ShopOffersManager::GetRemainingAdForKeys() const { return save().videoForKeysCount(); }

int ShopOffersManager::GetRemainingAdForCoins() const { return save().videoForCoinsCount(); }

void ShopOffersManager::ConsumeAdForKeys() {
    if (save().videoForKeysCount() <= 0) return;
    // The count is lowered before the report, which derives the number of videos used from it:
    // with 5 default uses and 3 left, 2 remain and 3 is reported.
    save().setVideoForKeysCount(save().videoForKeysCount() - 1);
    const Online::ShopOffers* settings = online();
    if (settings && settings->switchToCooldown)
        save().setKeyOfferEndTime(
            DateTime::SpecifyKind(_d.dateTimeProvider->now().AddHours(cooldownHours()), DateTimeKind::Local));
    if (_d.analytics) _d.analytics->AdForKeysSuccess(_d.data->adForKeysData.defaultUses - save().videoForKeysCount());
}

// Unlike the key offer, watching a coin video leaves the refresh time alone; only the count
// changes.
void ShopOffersManager::ConsumeAdForCoins() {
    if (save().videoForCoinsCount() <= 0) return;
    save().setVideoForCoinsCount(save().videoForCoinsCount() - 1);
    if (_d.analytics)
        _d.analytics->AdForCoinsSuccess(_d.data->adForCoinsData.defaultUses - save().videoForCoinsCount());
}

// With no saved time the result is the earliest date, which reads as long past.
DateTime ShopOffersManager::coinEndTime() const { return save().coinOfferEndTime().value_or(DateTime::MinValue); }

DateTime ShopOffersManager::keyEndTime() const { return save().keyOfferEndTime().value_or(DateTime::MinValue); }

// Each period lasts as long as the repeat interval, so they follow one another without a gap:
// 09:30 UTC falls in the period from 08:00 to 12:00. The schedule is built once, on first use.
const LiveOps::Events::Schedule& ShopOffersManager::flashDealSchedule() {
    static const LiveOps::Events::Schedule schedule(DateTime(2022, 6, 9, 0, 0, 0, DateTimeKind::Utc), std::nullopt,
                                                    LiveOps::Events::ScheduleRepeat::Hours, 4,
                                                    Engine::TimeSpan::FromHours(4));
    return schedule;
}

// Returns nothing only when the save belongs to another period or to none. If the period matches
// but no record finds its deal, the result is a set of empty lists, which keeps GetFlashDeals from
// drawing again. Walking the records on the outside preserves the order in which the deals were
// drawn.
std::optional<ShopFlashDeals> ShopOffersManager::RestoreFlashDeals(const Core::Util::TimePeriod& period) {
    const std::optional<DateTime> saved = save().flashDealPeriod();
    if (!saved || *saved != period.start()) return std::nullopt;
    std::vector<ShopFlashDeals::Deal<FreeDeal>> free;
    std::vector<ShopFlashDeals::Deal<AdFlashDeal>> video;
    std::vector<ShopFlashDeals::Deal<CurrencyConversion>> conversions;
    if (const auto& records = save().freeFlashDeals())
        for (const auto& record : *records)
            for (const FreeDeal& deal : _d.data->freeDeals)
                if (Matches(record, deal.toCurrencyItem)) {
                    free.push_back(WrapGainDeal(deal, _d.saveGame, false, period.start()));
                    // Stopping here keeps two catalogue deals with equal gains from turning one
                    // record into two deals.
                    break;
                }
    if (const auto& records = save().adFlashDeals())
        for (const auto& record : *records)
            for (const AdFlashDeal& deal : _d.data->adFlashDeals)
                if (Matches(record, deal.toCurrencyItem)) {
                    // The true flag points the closures at the video list, where this record
                    // lives.
                    video.push_back(WrapGainDeal(deal, _d.saveGame, true, period.start()));
                    break;
                }
    if (const auto& records = save().conversionFlashDeals())
        for (const auto& record : *records)
            for (const CurrencyConversion& deal : _d.data->flashDeals)
                if (Matches(record, deal)) {
                    conversions.push_back(WrapConversion(deal, _d.saveGame, period.start()));
                    break;
                }
    return ShopFlashDeals(period.end().value_or(DateTime::MaxValue), std::move(free), std::move(video),
                          std::move(conversions));
}

ShopFlashDeals ShopOffersManager::GenerateFlashDeals(const Core::Util::TimePeriod& period) {
    // Pointers are shuffled instead of deals, so the catalogue keeps its order and the wrapped
    // deals refer to its own entries.
    std::vector<const FreeDeal*> free;
    std::vector<const AdFlashDeal*> video;
    std::vector<const CurrencyConversion*> conversions;
    for (const auto& deal : _d.data->freeDeals)
        free.push_back(&deal);
    for (const auto& deal : _d.data->adFlashDeals)
        video.push_back(&deal);
    for (const auto& deal : _d.data->flashDeals)
        conversions.push_back(&deal);
    // Declared outside the block because the stream ends with the block while the result is needed
    // after it.
    bool withVideo = false;
    {
        // A stream of the period's own: the draws neither take from nor
        // depend on the shared stream a run's level is seeded from.
        const Core::Util::IsolatedRandomStream stream(period.start().ticks());
        // The draws share one stream, so their order is part of the result: adding or moving one
        // changes which deals a given period yields.
        Core::Util::CollectionExtensions::Shuffle(free);
        Core::Util::CollectionExtensions::Shuffle(video);
        Core::Util::CollectionExtensions::Shuffle(conversions);
        withVideo = Core::Util::NumberExtensions::Chance(0.5f);
    }
    // The minimum keeps the range valid for an empty pool, where nothing is taken.
    std::vector<const FreeDeal*> takenFree(free.begin(), free.begin() + std::min<std::size_t>(1, free.size()));
    std::vector<const AdFlashDeal*> takenVideo;
    std::vector<const CurrencyConversion*> takenConversions;
    // An empty video pool isn't made up for: this branch still takes a single conversion, even if
    // five are available.
    if (withVideo) {
        if (!video.empty()) takenVideo.push_back(video.front());
        if (!conversions.empty()) takenConversions.push_back(conversions.front());
    } else {
        for (std::size_t i = 0; i < std::min<std::size_t>(2, conversions.size()); ++i)
            takenConversions.push_back(conversions[i]);
    }

    std::vector<FreeFlashDealSaveData> freeRecords;
    std::vector<FreeFlashDealSaveData> videoRecords;
    std::vector<ConversionFlashDealSaveData> conversionRecords;
    std::vector<ShopFlashDeals::Deal<FreeDeal>> freeDeals;
    std::vector<ShopFlashDeals::Deal<AdFlashDeal>> videoDeals;
    std::vector<ShopFlashDeals::Deal<CurrencyConversion>> conversionDeals;
    // Record and deal are built from the same catalogue entry, so the closures will find the
    // record by its values. Each record starts as not consumed.
    for (const FreeDeal* deal : takenFree) {
        freeRecords.emplace_back(deal->toCurrencyItem.count(), CurrencyId(deal->toCurrencyItem), false);
        freeDeals.push_back(WrapGainDeal(*deal, _d.saveGame, false, period.start()));
    }
    for (const AdFlashDeal* deal : takenVideo) {
        videoRecords.emplace_back(deal->toCurrencyItem.count(), CurrencyId(deal->toCurrencyItem), false);
        videoDeals.push_back(WrapGainDeal(*deal, _d.saveGame, true, period.start()));
    }
    for (const CurrencyConversion* deal : takenConversions) {
        conversionRecords.emplace_back(deal->fromCurrencyItem.count(), CurrencyId(deal->fromCurrencyItem),
                                       deal->toCurrencyItem.count(), CurrencyId(deal->toCurrencyItem), false);
        conversionDeals.push_back(WrapConversion(*deal, _d.saveGame, period.start()));
    }
    // The closures made above read the save only when called, so it is enough to store the period
    // and its lists before returning. Storing the new period is also what makes deals still held
    // from an earlier one read as consumed.
    save().setFlashDealPeriod(period.start());
    save().setFreeFlashDeals(std::move(freeRecords));
    save().setAdFlashDeals(std::move(videoRecords));
    save().setConversionFlashDeals(std::move(conversionRecords));
    return ShopFlashDeals(period.end().value_or(DateTime::MaxValue), std::move(freeDeals), std::move(videoDeals),
                          std::move(conversionDeals));
}

std::optional<ShopFlashDeals> ShopOffersManager::GetFlashDeals() {
    const std::optional<Core::Util::TimePeriod> period =
        flashDealSchedule().GetCurrentOrNextPeriod(_d.dateTimeProvider->utcNow());
    if (!period) return std::nullopt;
    // Restoring comes first because generating writes fresh records and would clear the consumed
    // flags of a period already begun.
    if (std::optional<ShopFlashDeals> restored = RestoreFlashDeals(*period)) return restored;
    return GenerateFlashDeals(*period);
}

// Despite being const, this may draw and save the period's deals, so that the answer concerns the
// same deals GetFlashDeals will later restore. Video deals don't count here.
bool ShopOffersManager::HasFreeFlashDeal() const {
    const std::optional<Core::Util::TimePeriod> period =
        flashDealSchedule().GetCurrentOrNextPeriod(_d.dateTimeProvider->utcNow());
    if (!period) return false;
    const std::optional<DateTime> saved = save().flashDealPeriod();
    // The returned deals are dropped; the loop below needs only the records this call writes.
    if (!saved || *saved != period->start()) const_cast<ShopOffersManager*>(this)->GenerateFlashDeals(*period);
    const auto& records = save().freeFlashDeals();
    if (!records) return false;
    for (const auto& record : *records)
        if (!record.consumed()) return true;
    return false;
}

// The reference leads into the catalogue itself, so a caller must not keep it beyond the
// catalogue's life.
const std::vector<VaultDeal>& ShopOffersManager::GetVaultDeals() const { return _d.data->vaultDeals; }

const std::vector<CurrencyConversion>& ShopOffersManager::GetKeysToCoinsConversions() const {
    return _d.data->keysToCoinConversions;
}

const AdRewardData& ShopOffersManager::GetAdForCoinsData() const { return _d.data->adForCoinsData; }

const AdRewardData& ShopOffersManager::GetAdForKeysData() const { return _d.data->adForKeysData; }

Economy::CurrencyItem ShopOffersManager::GetAdForCoinsReward() const {
    return _d.data->adForCoinsData.GetCurrencyItem(online());
}

Economy::CurrencyItem ShopOffersManager::GetAdForKeysReward() const {
    return _d.data->adForKeysData.GetCurrencyItem(online());
}

// Unlike the vault deals, the packs are returned as a copy the caller owns.
std::vector<ProgressionPackBundle> ShopOffersManager::GetProgressionPacks() const { return _d.data->progressionPacks; }

void ShopOffersManager::Reflect(Engine::TypeBuilder<ShopOffersManager>& t) {
    t.Name("ShopOffersManager").Implements<IShopOffersManager>();
}

} // namespace Vellgate::Shop::Services
