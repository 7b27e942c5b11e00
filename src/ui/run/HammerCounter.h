#pragma once
// The normal-run HUD's hammer counter: hidden most of the time, it slides
// in when hammers are picked up, counts up through its pickup
// notification and slides out again, then goes inactive. RunStarted shows
// the run's hammers without animation; Refresh(new total) plays the count
// up from the last total (two quick pickups restart it with the newer
// total, and the counter hides only after the last). The run's hammer
// amount reaches it from whoever shows the HUD (the run lies above the
// UI).
//
// Fails: never throws; without its settings it builds nothing and ignores
// the calls.

#include "engine/scene/Behaviour.h"
#include "ui/menu/SideNotification.h"

#include <memory>

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Run {

class PickupNotification;
class PickupNotificationSettings;
class SideWidgetMover;
class SideWidgetMoverSettings;

class HammerCounter : public Engine::Behaviour {
public:
    HammerCounter();
    HammerCounter(const HammerCounter& other);
    ~HammerCounter() override;

    SideWidgetMoverSettings* _movement = nullptr;
    PickupNotificationSettings* _pickupNotificationSettings = nullptr;
    Menu::SideNotification::Payload _pickupNotificationPayload;

    bool isAnimating() const;
    void RunStarted(int currentCount);
    void Refresh(int newCount);
    int shownCount() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<HammerCounter>& t);

protected:
    void Awake() override;

private:
    bool Build();

    std::unique_ptr<SideWidgetMover> _mover;
    std::unique_ptr<PickupNotification> _pickupNotification;
};

} // namespace Vellgate::UI::Run
