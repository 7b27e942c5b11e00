/*
 * Delays a label's recolour and punch by running an empty tween as a timer and hooking its
 * completion.
 */
#include "ui/menu/missions/MissionTweens.h"

#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "ui/presentation/AssigneeTweens.h"

namespace Vellgate::UI::Menu::Missions {

std::shared_ptr<Engine::Tween> MissionTweens::DelayedColorPunch(Engine::Label* label, Engine::Color color, float delay,
                                                                float duration) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) {
        label->setColor(color);
        return nullptr;
    }
    auto wait = tweens->To<float>([] { return 0.0f; }, [](float) {}, 1.0f, delay);
    // Only the wait is returned: the punch starts as a separate animation when it ends, and the
    // label must still exist then.
    wait->OnComplete([label, color, duration] {
        label->setColor(color);
        Presentation::AssigneeTweens::PunchScale(label->transform(), 0.5f, duration);
    });
    return wait;
}

} // namespace Vellgate::UI::Menu::Missions
