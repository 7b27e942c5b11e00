#pragma once
// The daily surprise (IDailySurpriseService) over DailySurpriseData and the
// save game's dailySurpriseData record.
//
// The series holds one reward per day: the day's reward while its loot can
// still be paid (not a character already in the crew), else its fallback
// when one is set, else the reward anyway. It is built at creation and
// again whenever the crew reports an unlocked character. Sound form: a day
// whose reward was claimed keeps it, so the character it unlocked does not
// turn the day into its fallback, claimable a second time.
//
// The feature unlocks on the first read after the primary tutorial is
// completed and the save's total run count reaches
// runsForDailySurpriseUnlock: the unlock is stored, the end time cleared
// (the first reward is due at once) and "DailySurprise" logged as the
// feature unlock, once. Without a primary tutorial only the run count
// counts; without an unlock asset or service the feature stays locked.
//
// A claim pays the reward with source "DailySurpriseService", records its
// id as completed and, while rewards are left, sets the end time to the
// next UTC midnight (after the last one it keeps its old value); then the
// prepared run is rebuilt so the new reward is part of the next run.
// Claims come from the menu: one asked for during a run is refused with an
// error log, since rebuilding the run under the player would end it.
// Nothing is saved here: the change reaches the file with the game's next
// regular save, the payout and its record together.
//
// Fails: a missing save, data or clock is ArgumentNullError.

#include "engine/base/Subscription.h"
#include "liveops/progression/IDailySurpriseService.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Analytics {
class IFeatureUnlockAnalytics;
}
namespace Vellgate::Crew {
class ICharacterDataService;
}
namespace Vellgate::Economy {
class IUnlockService;
}
namespace Vellgate::Level::Generation {
class TutorialProvider;
}
namespace Vellgate::Online {
class IDateTimeProvider;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
class ChangeableDailySurpriseData;
} // namespace Vellgate::Persistence::Save

namespace Vellgate::LiveOps::Progression {

class DailySurpriseData;

class DailySurpriseService final : public IDailySurpriseService {
public:
    static constexpr const char* Source = "DailySurpriseService";
    static constexpr const char* DailySurpriseAnalyticsName = "DailySurprise";

    struct Dependencies {
        std::shared_ptr<Persistence::Save::ISaveGame> saveGame;
        std::shared_ptr<DailySurpriseData> data;
        std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider;
        // Optional: without them nothing is reported / the feature stays
        // locked / no primary tutorial is waited for / no fallback is
        // rebuilt on a crew unlock.
        std::shared_ptr<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics;
        std::shared_ptr<Economy::IUnlockService> unlockService;
        std::shared_ptr<Level::Generation::TutorialProvider> tutorialProvider;
        std::shared_ptr<Crew::ICharacterDataService> characters;
        // The game controller's RebuildRun() and isInRun(); optional.
        std::function<void()> rebuildRun;
        std::function<bool()> isInRun;
    };

    explicit DailySurpriseService(Dependencies dependencies);

    bool isActive() const override;
    bool newSurprise() const override;
    Engine::DateTime endTime() const override;
    bool isUnlocked() const override;
    const DailySurpriseReward* TryClaim() override;
    bool IsSurpriseClaimed(const DailySurpriseReward& surprise) const override;
    bool IsSurpriseClaimed(std::string_view id) const override;
    const DailySurpriseReward* GetNextReward() const override;
    int GetNextRewardIndex() const override;
    int GetDayFromParameter(const Economy::LootParameters* loot) const override;
    void RefreshUnlockStatus() override;

    const std::vector<const DailySurpriseReward*>& dailySurpriseRewards() const override { return _rewards; }

    static void Reflect(Engine::TypeBuilder<DailySurpriseService>& t);

private:
    Persistence::Save::ChangeableDailySurpriseData& save() const;
    void BuildSeries();
    bool AnyLeft() const;
    bool PrimaryTutorialCompleted() const;

    Dependencies _d;
    std::vector<const DailySurpriseReward*> _rewards;
    Engine::Subscription _characterUnlocked;
};

} // namespace Vellgate::LiveOps::Progression
