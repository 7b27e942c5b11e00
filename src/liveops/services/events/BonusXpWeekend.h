#pragma once
// The bonus-XP weekend: a scheduled period in which the season pass pays
// extra XP (xpBonus of the remote configuration's "bonusXpWeekend", a
// fraction: 0.5 = +50 %). Its schedules are asked with the local now of the
// trusted clock, so the configured date-times count as wall-clock times: a
// schedule from a Saturday 00:00 lasting two days runs from each player's
// own Saturday 00:00 to Monday 00:00, across a daylight-saving change too.
// A bonus that is not above 0 (zero, negative, not a number) switches the
// weekend off whatever the schedules say; no schedules, off too.
//
// Tags (the main-menu button and the popup seen) are stored as UTC
// instants; a tag reads as set in the running period when that instant,
// in the clock's zone now, lies in it, so a change of zone between setting
// and reading keeps the moment exact, and a tag of an earlier weekend
// reads false. Every answer reads the settings and the clock afresh.
//
// Fails: made without one of its three parts, ArgumentNullError naming
// "saveGame", "onlineSettings" or "dateTimeProvider".

#include "liveops/events/IBonusXpWeekend.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {
class IDateTimeProvider;
struct SettingsData;
class BonusXpWeekendSettings;
template <class T>
class IOnlineSettings;
} // namespace Vellgate::Online

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::LiveOps::Events {

class BonusXpWeekend final : public IBonusXpWeekend {
public:
    BonusXpWeekend(std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                   std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings,
                   std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider);

    float GetXpBonus() const override;
    bool IsActive() const override;
    std::optional<bool> IsActivePeriodTagged(BonusXpWeekendTag tag) const override;
    void UpdateTag(BonusXpWeekendTag tag) override;
    std::optional<Core::Util::TimePeriod> GetPeriod() const override;

    static void Reflect(Engine::TypeBuilder<BonusXpWeekend>& t);

private:
    const Online::BonusXpWeekendSettings* GetSettings() const;
    std::optional<Core::Util::TimePeriod> GetPeriod(const Online::BonusXpWeekendSettings* settings,
                                                    Engine::DateTime localNow) const;

    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> _onlineSettings;
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
};

} // namespace Vellgate::LiveOps::Events
