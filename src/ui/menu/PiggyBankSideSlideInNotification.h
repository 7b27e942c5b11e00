#pragma once
// The piggy bank's chip counter: one chip flies per refresh (also when the
// bank was full already), the counter slid in part-way. When chips were
// added its landing shows the new count, punches the count and the icon,
// and floats a "+N" up while it fades; when nothing was added (a full
// bank) the full-label image shows in place of the count and nothing
// counts. Starting a punch or a fade kills the one still running.
//
// Fails: never throws; missing payload references are skipped.

#include "ui/menu/SideNotification.h"

#include <memory>

namespace Engine {
class Transform;
class Tween;
} // namespace Engine

namespace Vellgate::UI::Menu {

class PiggyBankSideSlideInNotification : public SideNotification {
public:
    PiggyBankSideSlideInNotification(const Run::PickupNotificationSettings& settings, Payload payload,
                                     Run::SideWidgetMover& counterMover);
    ~PiggyBankSideSlideInNotification() override;

    Engine::Routine IncrementGroupRoutine(int newCount) override;
    Engine::Routine IncrementRoutine(int showCount, int addedCount) override;
    Engine::Routine KillFlyingIcon(Engine::SceneObject* icon, Engine::SceneObject* trail) override;

private:
    std::shared_ptr<Engine::Tween> Punch(Engine::Transform* transform);
    static void KillTween(std::shared_ptr<Engine::Tween>& tween);

    std::shared_ptr<Engine::Tween> _textPunchTween;
    std::shared_ptr<Engine::Tween> _chipsAddedColorTween;
    std::shared_ptr<Engine::Tween> _chipsAddedMoveTween;
    std::shared_ptr<Engine::Tween> _iconPunchTween;
};

} // namespace Vellgate::UI::Menu
