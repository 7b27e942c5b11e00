#pragma once
// The count-up of a side counter (the run's token and hammer counters):
// Refresh(count) flies one icon per unit added from the flight layer into
// the counter, sliding the counter in on the way, lands each one on the
// counter (the count it carries shown), waits the settings' delay and, if
// the counter is in sight, slides it out and raises onHid (a counter that
// never slid in raises nothing). A new Refresh stops the waiting one
// and starts over with the newer total: icons already flying land all the
// same, each showing the absolute count it carries, and the counter hides
// only after the last refresh. Set(count) shows a count without any of it.
//
// The routines run on the payload's source component, on scaled frame
// time. A flight rises from the settings' start place to its row place
// (the counter asked to slide in once the rise reaches the settings'
// share of it, so never by a share above 1), pauses, then flies to the
// counter's image; it always ends with exactly one landing. Without a
// flight layer, or without an image to fly, the landing comes at once.
// The base's group and landing steps only wait a frame; the run's pickup
// notification and the piggy bank's chip counter fill them in.
//
// Fails: never throws; missing payload references are skipped.

#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <functional>
#include <memory>

namespace Engine {
class Behaviour;
class CloneMap;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
class SceneObject;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class IUISound;
}

namespace Vellgate::UI::Run {
class PickupNotificationSettings;
class SideWidgetMover;
} // namespace Vellgate::UI::Run

namespace Vellgate::UI::Menu {

class SideNotification {
public:
    // The counter's parts (designer references on the counter).
    struct Payload {
        Engine::Behaviour* source = nullptr;
        Engine::Label* amountLabel = nullptr;
        Engine::Image* counterImage = nullptr;
        Engine::ParticleSystem* impactParticleSystem = nullptr;
        Engine::RectTransform* transitionParent = nullptr;
        Engine::Image* flyingImage = nullptr;
        Engine::Label* amountAddedLabel = nullptr;
        Engine::Image* fullLabelImage = nullptr;

        void Map(const Engine::CloneMap& map);
        static void Reflect(Engine::TypeBuilder<Payload>& t);
    };

    SideNotification(const Run::PickupNotificationSettings& settings, Payload payload, Run::SideWidgetMover& mover);
    virtual ~SideNotification();
    SideNotification(const SideNotification&) = delete;
    SideNotification& operator=(const SideNotification&) = delete;

    int previousCount = 0;
    // Raised once the counter has slid out after a refresh.
    std::function<void()> onHid;

    void Set(int count);
    void Refresh(int count);
    // A refresh is under way (until onHid).
    bool refreshing() const { return static_cast<bool>(_refreshRoutine); }

    virtual Engine::Routine IncrementGroupRoutine(int newCount);
    virtual Engine::Routine IncrementRoutine(int showCount, int addedCount);
    virtual Engine::Routine KillFlyingIcon(Engine::SceneObject* icon, Engine::SceneObject* trail);

    Engine::Routine ShowCounterRoutine();
    Engine::Routine TransitionRoutine(std::function<Engine::Routine()> onShouldSlideIn,
                                      std::function<Engine::Routine()> onHit, Engine::Vector2 targetPosition);
    void ResetUIElements();

    // The punch's offset at progress p of its time: a swing that dies out,
    // its swings back weaker by the elasticity.
    static float PunchOffset(float strength, float p, int vibrato, float elasticity);
    // The counters' punch: five swings, those back a quarter as far.
    static constexpr int PunchVibrato = 5;
    static constexpr float PunchElasticity = 0.25f;

protected:
    const Run::PickupNotificationSettings& settings() const { return *_settings; }
    const Payload& payload() const { return _payload; }
    Engine::RoutineHandle StartOnSource(Engine::Routine routine);

private:
    Engine::Routine RefreshRoutine(int count);
    void PlayFlySound();

    const Run::PickupNotificationSettings* _settings;
    Payload _payload;
    Run::SideWidgetMover* _mover;
    std::unique_ptr<Core::IUISound> _flySound;
    bool _flySoundMade = false;
    Engine::RoutineHandle _refreshRoutine;
};

} // namespace Vellgate::UI::Menu
