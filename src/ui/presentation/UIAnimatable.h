#pragma once
// An animated model shown inside the user interface (the menu's character,
// portraits, the revive popup, game-over screens, celebrations). The
// screens that show it choose what it plays; the model's own component
// (the character's UI animation) decides how.

#include "engine/scene/Behaviour.h"
#include "ui/presentation/IAssigneePresentation.h"

namespace Vellgate::UI::Presentation {

class UIAnimatable : public Engine::Behaviour {
public:
    virtual void PlayStillIdleAnimation() = 0;
    virtual void PlaySteadyIdleAnimation() = 0;
    virtual void PlayFreeIdleAnimation() = 0;
    virtual void PlaySmallCelebrationAnimation(bool resetAnimationIfAlreadyPlaying) = 0;
    virtual void PlayBigCelebrationAnimation() = 0;
    virtual void PlayDefeatedIdleAnimation() = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual bool hasCelebration() const = 0;
    // Whether the model may play free idles now and then on its own; a
    // model without free idles ignores it.
    virtual void setAllowFreeIdles(bool value) { (void)value; }

    // A thumbnail shows the still idle when the character's presentation
    // forces it, else the steady idle.
    void ChooseAndPlayThumbnailIdle(bool thumbnailForceStillIdle) {
        if (thumbnailForceStillIdle) PlayStillIdleAnimation();
        else PlaySteadyIdleAnimation();
    }
    void ChooseAndPlayThumbnailIdle(const IAssigneePresentation& presentation) {
        ChooseAndPlayThumbnailIdle(presentation.thumbnailForceStillIdle());
    }
};

} // namespace Vellgate::UI::Presentation
