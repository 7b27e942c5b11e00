#pragma once
// The shop's offers (IShopOffersManager) over ShopOfferData, the save
// game's shopOffers record and the online "shopOffers" settings.
//
// Video offers: each has its saved uses left and refresh time. A refresh
// restores the uses to the offer's defaultUses and sets the next refresh:
// coins at the next local midnight; keys at the next local midnight, or
// `cooldown` hours from now when the online switchToCooldown is on, where
// each key video also pushes the refresh to `cooldown` hours after it. The
// times are the trusted clock's local ones, so a zone change moves them.
// The first refresh runs at creation (a new save has no times). Two
// routines (one per offer) check once a second of scaled game time, so no
// refresh happens while the game is paused; once past its time a check asks
// every second and refreshes only what the saved times say is due.
//
// Flash deals: periods of 4 h from 2022-06-09 00:00:00 UTC. The first
// request in a period draws one free deal, then with chance 0.5 one video
// deal and one conversion, else two conversions (fewer when a pool is
// short), and saves them; later requests in the period restore them with
// their consumed flags. Saved deals whose offer left the asset are left out
// of the restored lists but still count for HasFreeFlashDeal. The draws use
// a random stream of their own, seeded by the period, so a run's seeded
// level is the same whether or not deals were drawn first.
//
// Sound forms: an online cooldown that is not finite or outside (0, 168]
// hours counts as 24; uses never go below 0 (a video reported with none
// left changes nothing); a consumed deal stays consumed; a deal kept from a
// period whose records were replaced reads as consumed and consumes nothing
// (it cannot mark the new period's deal of the same gain).
//
// Nothing is saved here: changes reach the file with the game's next save.
// Fails: a missing save, data or clock is ArgumentNullError.

#include "engine/base/Event.h"
#include "engine/routines/RoutineHandle.h"
#include "liveops/events/Schedule.h"
#include "shop/IShopOffersManager.h"

#include <memory>

namespace Engine {
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Analytics {
class ICurrencyConversionAnalytics;
}
namespace Vellgate::Online {
class IDateTimeProvider;
struct SettingsData;
struct ShopOffers;
template <class T>
class IOnlineSettings;
} // namespace Vellgate::Online
namespace Vellgate::Persistence::Save {
class ISaveGame;
class ShopOffers;
} // namespace Vellgate::Persistence::Save

namespace Vellgate::Shop::Services {

class ShopOfferData;

class ShopOffersManager final : public IShopOffersManager {
public:
    static constexpr float DefaultCooldownHours = 24.0f;
    static constexpr float MaxCooldownHours = 168.0f;

    struct Dependencies {
        std::shared_ptr<Persistence::Save::ISaveGame> saveGame;
        std::shared_ptr<ShopOfferData> data;
        std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider;
        // Optional: without them the online defaults hold / nothing is
        // reported.
        std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings;
        std::shared_ptr<Analytics::ICurrencyConversionAnalytics> analytics;
        // Whether to start the refresh checks on the global routine runner
        // (needs a running engine).
        bool startRefreshChecks = true;
    };

    explicit ShopOffersManager(Dependencies dependencies);
    ~ShopOffersManager() override;

    int GetRemainingAdForKeys() const override;
    int GetRemainingAdForCoins() const override;
    void ConsumeAdForKeys() override;
    void ConsumeAdForCoins() override;
    std::optional<ShopFlashDeals> GetFlashDeals() override;
    bool HasFreeFlashDeal() const override;
    const std::vector<VaultDeal>& GetVaultDeals() const override;
    const std::vector<CurrencyConversion>& GetKeysToCoinsConversions() const override;
    const AdRewardData& GetAdForCoinsData() const override;
    const AdRewardData& GetAdForKeysData() const override;
    Economy::CurrencyItem GetAdForCoinsReward() const override;
    Economy::CurrencyItem GetAdForKeysReward() const override;
    std::vector<ProgressionPackBundle> GetProgressionPacks() const override;
    Engine::DateTime coinEndTime() const override;
    Engine::DateTime keyEndTime() const override;
    Engine::EventView<> refreshed() override { return _refreshed.view(); }

    // Refreshes each video offer whose saved time is missing or not later
    // than the local now.
    void RefreshOffersIfNeeded();
    // The online cooldown in hours, checked (see above).
    float cooldownHours() const;
    static float CheckedCooldownHours(float hours);
    // The flash-deal schedule.
    static const LiveOps::Events::Schedule& flashDealSchedule();

    static void Reflect(Engine::TypeBuilder<ShopOffersManager>& t);

private:
    Persistence::Save::ShopOffers& save() const;
    const Online::ShopOffers* online() const;
    std::optional<ShopFlashDeals> RestoreFlashDeals(const Core::Util::TimePeriod& period);
    ShopFlashDeals GenerateFlashDeals(const Core::Util::TimePeriod& period);
    Engine::Routine RefreshOfferCheck(Engine::DateTime endTime);

    Dependencies _d;
    Engine::Event<> _refreshed;
    Engine::RoutineHandle _coinCheck;
    Engine::RoutineHandle _keyCheck;
};

} // namespace Vellgate::Shop::Services
