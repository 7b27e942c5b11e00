#include "ui/run/HammerCounter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/run/PickupNotification.h"
#include "ui/run/PickupNotificationSettings.h"
#include "ui/run/SideWidgetMover.h"
#include "ui/run/SideWidgetMoverSettings.h"

namespace Vellgate::UI::Run {

HammerCounter::HammerCounter() = default;

HammerCounter::HammerCounter(const HammerCounter& other)
    : Engine::Behaviour(other), _movement(other._movement),
      _pickupNotificationSettings(other._pickupNotificationSettings),
      _pickupNotificationPayload(other._pickupNotificationPayload) {}

HammerCounter::~HammerCounter() = default;

void HammerCounter::Awake() { Build(); }

bool HammerCounter::Build() {
    if (_pickupNotification) return true;
    auto* rect = Engine::RectTransform::Of(sceneObject());
    if (!_movement || !_pickupNotificationSettings || !rect) return false;
    if (!_pickupNotificationPayload.source) _pickupNotificationPayload.source = this;
    _mover = std::make_unique<SideWidgetMover>(*rect, *_movement);
    _pickupNotification =
        std::make_unique<PickupNotification>(*_pickupNotificationSettings, _pickupNotificationPayload, *_mover);
    _pickupNotification->onHid = [this] { sceneObject()->SetActive(false); };
    _mover->Move(false, 0.0f);
    sceneObject()->SetActive(false);
    return true;
}

bool HammerCounter::isAnimating() const { return _pickupNotification && _pickupNotification->isAnimating(); }

int HammerCounter::shownCount() const { return _pickupNotification ? _pickupNotification->previousCount : 0; }

void HammerCounter::RunStarted(int currentCount) {
    if (Build()) _pickupNotification->Set(currentCount);
}

void HammerCounter::Refresh(int newCount) {
    if (!Build()) return;
    sceneObject()->SetActive(true);
    _pickupNotification->Refresh(newCount);
}

void HammerCounter::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _pickupNotificationPayload.Map(map);
}

void HammerCounter::Reflect(Engine::TypeBuilder<HammerCounter>& t) {
    t.Name("HammerCounter")
        .Base<Engine::Behaviour>()
        .Field("_movement", &HammerCounter::_movement)
        .Field("_pickupNotificationSettings", &HammerCounter::_pickupNotificationSettings)
        .Field("_pickupNotificationPayload", &HammerCounter::_pickupNotificationPayload);
}

} // namespace Vellgate::UI::Run
