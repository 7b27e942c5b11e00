/*
 * Creates the mover and the notification on demand and passes each new total to them. Awake and
 * Refresh both go through Build, which makes the pair once and tells whether it exists. Refresh
 * then switches the scene object on, and the notification's onHid switches it off.
 */
#include "ui/run/SideCounter.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/run/PickupNotification.h"
#include "ui/run/PickupNotificationSettings.h"
#include "ui/run/SideWidgetMover.h"
#include "ui/run/SideWidgetMoverSettings.h"

namespace Vellgate::UI::Run {

SideCounter::SideCounter() = default;

// Leaves the mover and the notification null, so the copy's own Build ties new ones to its own
// rectangle.
SideCounter::SideCounter(const SideCounter& other)
    : Engine::Behaviour(other), _pickupNotificationSettings(other._pickupNotificationSettings),
      _pickupNotificationPayload(other._pickupNotificationPayload) {}

// Defined here, where SideWidgetMover is a complete type, because the header only declares it and
// the unique_ptr has to delete it.
SideCounter::~SideCounter() = default;

std::unique_ptr<Menu::SideNotification> SideCounter::MakeNotification(const PickupNotificationSettings& settings,
                                                                      Menu::SideNotification::Payload payload,
                                                                      SideWidgetMover& mover) {
    return std::make_unique<PickupNotification>(settings, payload, mover);
}

bool SideCounter::Build() {
    if (_notification) return true;
    Engine::RectTransform* rect = movedRect();
    const SideWidgetMoverSettings* settings = moverSettings();
    // Nothing has been created yet at this point, so a later call can still build once the fields
    // are set.
    if (!settings || !_pickupNotificationSettings || !rect) return false;
    if (!_pickupNotificationPayload.source) _pickupNotificationPayload.source = this;
    _mover = std::make_unique<SideWidgetMover>(*rect, *settings);
    _notification = MakeNotification(*_pickupNotificationSettings, _pickupNotificationPayload, *_mover);
    _notification->onHid = [this] { sceneObject()->SetActive(false); };
    OnBuilt();
    sceneObject()->SetActive(false);
    return true;
}

bool SideCounter::isAnimating() const { return _notification && _notification->refreshing(); }

int SideCounter::shownCount() const { return _notification ? _notification->previousCount : 0; }

void SideCounter::Refresh(int newCount) {
    if (!Build()) return;
    // Has to follow Build, since a first Build ends by deactivating the object.
    sceneObject()->SetActive(true);
    _notification->Refresh(newCount);
}

void SideCounter::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _pickupNotificationPayload.Map(map);
}

} // namespace Vellgate::UI::Run
