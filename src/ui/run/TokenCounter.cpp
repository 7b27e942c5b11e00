#include "ui/run/TokenCounter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/run/PickupNotification.h"
#include "ui/run/PickupNotificationSettings.h"
#include "ui/run/SideWidgetMover.h"
#include "ui/run/SideWidgetMoverSettings.h"

namespace Vellgate::UI::Run {

TokenCounter::TokenCounter() = default;

TokenCounter::TokenCounter(const TokenCounter& other)
    : Engine::Behaviour(other), _rootTransform(other._rootTransform), _tokenImage(other._tokenImage),
      _moverSettings(other._moverSettings), _pickupNotificationSettings(other._pickupNotificationSettings),
      _pickupNotificationPayload(other._pickupNotificationPayload) {}

TokenCounter::~TokenCounter() = default;

void TokenCounter::Awake() { Build(); }

bool TokenCounter::Build() {
    if (_pickupNotification) return true;
    if (!_moverSettings || !_pickupNotificationSettings || !_rootTransform) return false;
    if (!_pickupNotificationPayload.source) _pickupNotificationPayload.source = this;
    _counterMover = std::make_unique<SideWidgetMover>(*_rootTransform, *_moverSettings);
    _pickupNotification =
        std::make_unique<PickupNotification>(*_pickupNotificationSettings, _pickupNotificationPayload, *_counterMover);
    _pickupNotification->onHid = [this] { sceneObject()->SetActive(false); };
    sceneObject()->SetActive(false);
    return true;
}

bool TokenCounter::isAnimating() const { return _pickupNotification && _pickupNotification->isAnimating(); }

int TokenCounter::shownCount() const { return _pickupNotification ? _pickupNotification->previousCount : 0; }

void TokenCounter::Init(int currentTokenCount, const std::string& icon) {
    if (!Build()) return;
    _counterMover->Move(false, 0.0f);
    _pickupNotification->Set(currentTokenCount);
    if (_tokenImage) _tokenImage->setSprite(icon);
}

void TokenCounter::Refresh(int count) {
    if (!Build()) return;
    sceneObject()->SetActive(true);
    _pickupNotification->Refresh(count);
}

void TokenCounter::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _rootTransform = map.Map(_rootTransform);
    _tokenImage = map.Map(_tokenImage);
    _pickupNotificationPayload.Map(map);
}

void TokenCounter::Reflect(Engine::TypeBuilder<TokenCounter>& t) {
    t.Name("TokenCounter")
        .Base<Engine::Behaviour>()
        .Field("_rootTransform", &TokenCounter::_rootTransform)
        .Field("_tokenImage", &TokenCounter::_tokenImage)
        .Field("_moverSettings", &TokenCounter::_moverSettings)
        .Field("_pickupNotificationSettings", &TokenCounter::_pickupNotificationSettings)
        .Field("_pickupNotificationPayload", &TokenCounter::_pickupNotificationPayload);
}

} // namespace Vellgate::UI::Run
