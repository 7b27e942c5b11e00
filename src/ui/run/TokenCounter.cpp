/*
 * Adds a token icon and a starting total to the shared side counter. Init prepares the hidden
 * state, and later totals go through the inherited Refresh.
 */
#include "ui/run/TokenCounter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/run/PickupNotification.h"
#include "ui/run/PickupNotificationSettings.h"
#include "ui/run/SideWidgetMover.h"
#include "ui/run/SideWidgetMoverSettings.h"

namespace Vellgate::UI::Run {

void TokenCounter::Init(int currentTokenCount, const std::string& icon) {
    if (!Build()) return;
    // A duration of 0 places the rectangle at the out position immediately, but Move still needs
    // an active tween manager and throws without one.
    mover().Move(false, 0.0f);
    notification().Set(currentTokenCount);
    if (_tokenImage) _tokenImage->setSprite(icon);
}

void TokenCounter::OnCloned(const Engine::CloneMap& map) {
    SideCounter::OnCloned(map);
    _rootTransform = map.Map(_rootTransform);
    _tokenImage = map.Map(_tokenImage);
}

void TokenCounter::Reflect(Engine::TypeBuilder<TokenCounter>& t) {
    // Behaviour is given as the base, so the two pickup fields inherited from SideCounter are
    // registered here.
    t.Name("TokenCounter")
        .Base<Engine::Behaviour>()
        .Field("_rootTransform", &TokenCounter::_rootTransform)
        .Field("_tokenImage", &TokenCounter::_tokenImage)
        .Field("_moverSettings", &TokenCounter::_moverSettings)
        .Field("_pickupNotificationSettings", &TokenCounter::_pickupNotificationSettings)
        .Field("_pickupNotificationPayload", &TokenCounter::_pickupNotificationPayload);
}

} // namespace Vellgate::UI::Run
