#pragma once
// What the side counters (the HUD's hammers and tokens, the menu's piggy
// bank chips) share: a mover sliding the counter's rectangle and a side
// notification counting up on it (the run's pickup notification unless
// the counter makes another),
// both built once from the designer's settings (when the component wakes,
// else on first use), the counter inactive except between a pickup and
// the end of its count-up. Refresh(new total) activates it and plays the
// count-up from the last total; a new Refresh restarts it with the newer
// total, and the counter hides only after the last.
//
// Fails: never throws; without its settings or its rectangle it builds
// nothing and ignores the calls.

#include "engine/scene/Behaviour.h"
#include "ui/menu/SideNotification.h"

#include <memory>

namespace Engine {
class CloneMap;
class RectTransform;
} // namespace Engine

namespace Vellgate::UI::Run {

class PickupNotificationSettings;
class SideWidgetMover;
class SideWidgetMoverSettings;

class SideCounter : public Engine::Behaviour {
public:
    PickupNotificationSettings* _pickupNotificationSettings = nullptr;
    Menu::SideNotification::Payload _pickupNotificationPayload;

    bool isAnimating() const;
    void Refresh(int newCount);
    // The count the counter shows (or counts up to).
    int shownCount() const;

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    SideCounter();
    SideCounter(const SideCounter& other);
    ~SideCounter() override;

    void Awake() override { Build(); }
    // The rectangle that slides and the settings of its slide.
    virtual Engine::RectTransform* movedRect() = 0;
    virtual const SideWidgetMoverSettings* moverSettings() const = 0;
    // The notification that counts on this counter.
    virtual std::unique_ptr<Menu::SideNotification> MakeNotification(const PickupNotificationSettings& settings,
                                                                     Menu::SideNotification::Payload payload,
                                                                     SideWidgetMover& mover);
    // Once, right after the mover and the notification were built.
    virtual void OnBuilt() {}
    bool Build();
    SideWidgetMover& mover() { return *_mover; }
    Menu::SideNotification& notification() { return *_notification; }

private:
    std::unique_ptr<SideWidgetMover> _mover;
    std::unique_ptr<Menu::SideNotification> _notification;
};

} // namespace Vellgate::UI::Run
