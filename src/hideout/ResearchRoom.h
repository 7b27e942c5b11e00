#pragma once
// The hideout's research room: what every room has (unlock, levels and
// their prices) plus one research slot per assignment of its data. Each
// slot belongs to one crew character; starting it pays the slot's price
// (source "ResearchRoom", purchase "StartResearch"), sends the character
// away through the assignment service and saves {level, start} in the
// hideout record. The time of a research is the level entry of the
// character's current stars (entry clamp(stars − 1, 0, n − 1)) × the
// room's current time multiplier, rounded to the millisecond, and is read
// afresh every time: a star gained or a room upgrade changes a running
// research at once. Time left counts on the trusted clock from the saved
// start; the finish-now price is ceil(max(minimum, per day × days left))
// in single precision.
//
// At construction the running research (the first started slot) is
// refreshed to keep its completed fraction (one that ended while the game
// was closed now ends at start-up); the first frame that sees it ended
// (DoUpdate, on the central updater) turns the claim badge on.
//
// A claim (TryFinish, with the time check when the player claims; without
// it once TryToPurchaseFinish paid the finish-now price, source
// "ResearchRoom", purchase "FinishResearch") pays a robot of the
// character's colour not owned yet within the stars of the level entry the
// research was started at, else that entry's alternative reward, with
// bonus blueprints drawn in [min, max) of the room's current level (merged
// into an alternative reward of the blueprint kind). Everything is rolled
// and checked before anything changes; then the research is cleared, the
// character comes back and the rewards are paid (source "ResearchRoom"),
// all in the one save, so a kill leaves either the research pending with
// nothing paid or the research cleared with everything paid. Then
// onAssignmentClaimed is raised and the celebration is shown through the
// rewards.
//
// Least form: the onboarding price applies while the room's onboarding is
// not completed, which it always is here; the selected state joins with
// the research screen.
//
// Fails: a room with slots needs the save ("save") and the trusted clock
// ("dateTimeProvider"), else ArgumentNullError. A refused payment after the
// character was sent away brings the character back and starts nothing.
// A start-up research of total time 0 or less is logged and not refreshed.
// A claim without the rewards, or whose reward cannot be paid (checked
// before the clear), throws and leaves the research pending with nothing
// paid; a reward that fails while being paid is logged and the rest are
// paid. A purchased finish of a slot without a saved research fails before
// anything is spent.

#include "core/timing/IUpdate.h"
#include "economy/records/CurrencyItem.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/Provider.h"
#include "hideout/HideoutRoomOf.h"
#include "hideout/IResearchRewards.h"
#include "hideout/IResearchRoom.h"
#include "hideout/ResearchAssignment.h"
#include "hideout/ResearchRoomData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Economy {
class IWallet;
}
namespace Vellgate::Hideout::Assignments {
class AssignmentService;
}

namespace Vellgate::Hideout {

class IHideoutResearchSaveData;

class ResearchRoom final : public HideoutRoomOf<ResearchRoomData>, public IResearchRoom, public Core::Timing::IUpdate {
public:
    static constexpr const char* Source = "ResearchRoom";

    struct Services {
        std::shared_ptr<IHideoutResearchSaveData> save;
        // The trusted clock's now, kind UTC.
        std::function<Engine::DateTime()> utcNow;
        Engine::Provider<Economy::IWallet> wallet;
        // The crew character of an id; null for an id that names none.
        std::function<IResearchAssignee*(std::string_view characterId)> findCharacter;
        // Fetched on first use (the service is made after the rooms).
        Engine::Provider<Assignments::AssignmentService> assignments;
        // Fetched at each claim.
        Engine::Provider<IResearchRewards> rewards;
    };

    // One research slot.
    class AssignmentInfo {
    public:
        AssignmentInfo(ResearchRoom& room, const ResearchAssignmentData& data);

        const ResearchAssignmentData& data() const { return *_data; }
        ResearchAssignment& assignment() { return _assignment; }
        // The slot's character, found when the slot is made; null when the crew has none of that id.
        IResearchAssignee* assignee() const { return _assignee; }
        // A research is saved (running or finished).
        bool isStarted() const { return _assignment.state() != nullptr; }
        // Not started, and the character may be sent away.
        bool canStart() const;
        int maxStars() const { return LevelEntry().maxStars(); }
        Engine::TimeSpan totalTime() const;
        Engine::TimeSpan timeLeft() const;
        // The same without the floor at zero: negative once the research is overdue.
        Engine::TimeSpan signedTimeLeft() const;
        const std::vector<Economy::CurrencyItem>& researchCost() const;
        Economy::CurrencyItem costToFinishResearch() const;
        bool TryStart();
        // Pays the finish-now price, then claims without the time check.
        bool TryToPurchaseFinish(std::optional<ResearchReward>& reward, std::function<void()> dismissAction = {});
        // Claims a saved research (with checkTimeLeft only once its time is up).
        bool TryFinish(std::optional<ResearchReward>& reward, bool checkTimeLeft,
                       std::function<void()> dismissAction = {});
        // A started slot's research restarts so that the fraction is done now.
        void RefreshState(double percentageCompleted);

    private:
        struct Claim {
            std::shared_ptr<IResearchRewards> rewards;
            std::string name;
            ResearchReward primary;
            std::optional<ResearchReward> bonus;
        };
        // Throws (changing nothing) when the rewards are missing or cannot be paid.
        Claim PrepareClaim() const;
        ResearchReward CompleteClaim(Claim& claim, std::function<void()> dismissAction);
        const ResearchAssignmentLevel& LevelEntry() const;
        int Stars() const;

        ResearchRoom* _room;
        const ResearchAssignmentData* _data;
        ResearchAssignment _assignment;
        IResearchAssignee* _assignee = nullptr;
    };

    ResearchRoom(std::shared_ptr<RoomService> roomService, const ResearchRoomData* data, Services services = {});
    ~ResearchRoom() override;

    std::string className() const override { return "ResearchRoom"; }
    int level() const { return _level; }
    float currentResearchTimeMultiplier() const { return _currentResearchTimeMultiplier; }
    bool researching() const { return _researching; }

    const std::vector<std::unique_ptr<AssignmentInfo>>& GetResearchInfo() const { return _slots; }
    std::vector<ResearchAssignment*> GetAssignments() const;
    // The first started slot; null when none.
    AssignmentInfo* GetActiveResearch() const;
    void NewResearchStarted() { _researching = true; }

    // Locked while locked; finished or working while a research is saved; else the default key.
    const RoomEffectsStateKey* GetCurrentState() const override;
    void ApplyLevel(int level) override;
    void DoUpdate(float deltaTime) override;

    Engine::EventView<const ResearchAssignmentClaimedEventArgs&> onAssignmentClaimed() override {
        return _assignmentClaimed.view();
    }

    static void Reflect(Engine::TypeBuilder<ResearchRoom>& t);

private:
    Engine::DateTime Now() const { return _services.utcNow(); }
    Assignments::AssignmentService& Assignments() const;
    std::shared_ptr<IResearchRewards> Rewards() const;

    Services _services;
    Engine::Event<const ResearchAssignmentClaimedEventArgs&> _assignmentClaimed;
    std::vector<std::unique_ptr<AssignmentInfo>> _slots;
    int _level = 0;
    float _currentResearchTimeMultiplier = 1.0f;
    bool _researching = false;
};

} // namespace Vellgate::Hideout
