#pragma once
// What the hideout page asks of its first-visit introduction, which lives
// beside the page on its object: whether the introduction is over, whether
// a crew character is unlocked yet, the reward that opens the first room,
// and the two onboarding sequences (the guide towards the crew while no
// character is unlocked, the dialog with the model's flight otherwise).
//
// PayFirstRoomIfNeeded pays the first room only while its onboarding key
// is not completed and completes the key in the same step, so a repeated
// focus or a second introduction pays nothing. RepayFirstRoomIfLost pays it
// again when the key is completed but the room's unlock is not in force (a
// kill after the payout and before the save was written).

#include <functional>
#include <memory>

namespace Engine {
class Tween;
}

namespace Vellgate::UI::Core {
class IOnboardingSequence;
}

namespace Vellgate::UI::Menu::HideoutMenu {

class IHideoutIntroduction {
public:
    virtual ~IHideoutIntroduction() = default;

    virtual bool explained() const = 0;
    virtual bool characterUnlocked() const = 0;
    virtual void PayFirstRoomIfNeeded() = 0;
    virtual void RepayFirstRoomIfLost() = 0;

    // The guide ends (its onEnd runs) once lostFocus answers true.
    virtual std::shared_ptr<Core::IOnboardingSequence> Guide(std::function<bool()> lostFocus,
                                                             std::function<void()> onEnd) = 0;
    // flight is paused; the sequence plays it while the second dialog shows.
    virtual std::shared_ptr<Core::IOnboardingSequence> Introduction(std::shared_ptr<Engine::Tween> flight,
                                                                    std::function<void()> onEnd) = 0;
};

} // namespace Vellgate::UI::Menu::HideoutMenu
