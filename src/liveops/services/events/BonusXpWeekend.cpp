/*
 * Answers whether the bonus weekend runs and what it pays by chaining three steps: fetch the
 * settings section, pick a period from its schedules, then test whether the clock's now lies in
 * it. The period picked may still lie ahead, so each answer about the running weekend makes that
 * last test itself. The only state written is the tag timestamps in the save.
 */
#include "liveops/services/events/BonusXpWeekend.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/ScheduleUtility.h"
#include "online/BonusXpWeekendSettings.h"
#include "online/IDateTimeProvider.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "persistence/save/ChangeableBonusXpWeekendSaveData.h"
#include "persistence/save/ISaveGame.h"

namespace Vellgate::LiveOps::Events {

BonusXpWeekend::BonusXpWeekend(std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                               std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings,
                               std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider)
    : _saveGame(std::move(saveGame)), _onlineSettings(std::move(onlineSettings)),
      _dateTimeProvider(std::move(dateTimeProvider)) {
    // The parameters have been moved from by now, so the checks look at the members.
    if (!_saveGame) throw Engine::ArgumentNullError("saveGame");
    if (!_onlineSettings) throw Engine::ArgumentNullError("onlineSettings");
    if (!_dateTimeProvider) throw Engine::ArgumentNullError("dateTimeProvider");
}

// Null when the configuration has no such section; the private GetPeriod turns that null into "no
// period".
const Online::BonusXpWeekendSettings* BonusXpWeekend::GetSettings() const {
    const auto& section = _onlineSettings->data().bonusXpWeekend;
    return section ? &*section : nullptr;
}

std::optional<Core::Util::TimePeriod> BonusXpWeekend::GetPeriod(const Online::BonusXpWeekendSettings* settings,
                                                                Engine::DateTime localNow) const {
    // Not above 0 is off; NaN compares false and is off too.
    if (!settings || !(settings->xpBonus() > 0.0f)) return std::nullopt;
    const auto& schedules = settings->schedules();
    if (!schedules) return std::nullopt;
    const auto winner = ScheduleUtility::GetCurrentOrNextPeriod(*schedules, localNow);
    if (!winner) return std::nullopt;
    return winner->second;
}

// Hands out an upcoming period as well as a running one; a caller that needs the weekend to be on
// must ask IsActive.
std::optional<Core::Util::TimePeriod> BonusXpWeekend::GetPeriod() const {
    return GetPeriod(GetSettings(), _dateTimeProvider->now());
}

bool BonusXpWeekend::IsActive() const {
    // The clock is read once, so the period is chosen and tested against the same moment even at a
    // boundary.
    const Engine::DateTime now = _dateTimeProvider->now();
    const auto period = GetPeriod(GetSettings(), now);
    return period && period->Contains(now);
}

float BonusXpWeekend::GetXpBonus() const {
    const Online::BonusXpWeekendSettings* settings = GetSettings();
    const Engine::DateTime now = _dateTimeProvider->now();
    const auto period = GetPeriod(settings, now);
    // A period exists only when settings was not null, so the dereference needs no check of its
    // own.
    return period && period->Contains(now) ? settings->xpBonus() : 0.0f;
}

// Three answers: empty when no weekend runs or the tag was never set, false when the tag was set
// outside this period, true when inside it.
std::optional<bool> BonusXpWeekend::IsActivePeriodTagged(BonusXpWeekendTag tag) const {
    const Engine::DateTime now = _dateTimeProvider->now();
    const auto period = GetPeriod(GetSettings(), now);
    if (!period || !period->Contains(now)) return std::nullopt;
    Engine::DateTime stored;
    if (!_saveGame->bonusXpWeekend().TryGetTagTimestamp(tag, stored)) return std::nullopt;
    // The stored ticks are marked as UTC before the conversion, since the period is in local time.
    // With a clock at UTC+2, a tag stored at Saturday 22:30 UTC is compared as Sunday 00:30.
    const Engine::DateTime local =
        _dateTimeProvider->ToLocal(Engine::DateTime::SpecifyKind(stored, Engine::DateTimeKind::Utc));
    return period->Contains(local);
}

void BonusXpWeekend::UpdateTag(BonusXpWeekendTag tag) {
    _saveGame->bonusXpWeekend().SetTagTimestamp(tag, _dateTimeProvider->utcNow());
}

void BonusXpWeekend::Reflect(Engine::TypeBuilder<BonusXpWeekend>& t) {
    t.Name("BonusXpWeekend")
        .Implements<IBonusXpWeekend>()
        .Constructor<std::shared_ptr<Persistence::Save::ISaveGame>,
                     std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>>,
                     std::shared_ptr<Online::IDateTimeProvider>>({"saveGame", "onlineSettings", "dateTimeProvider"});
}

} // namespace Vellgate::LiveOps::Events
