#pragma once
// The normal-run HUD's token counter, for the selected character's tokens:
// like the hammer counter it stays hidden until a pickup, slides in, counts
// up through its pickup notification, slides out and goes inactive. Init
// (at each showing of the HUD) moves it out at once, takes the run's token
// count without animation and shows the token kind's icon, since the kind
// follows the selected character; the first pickup counts up from that
// count.
//
// Fails: never throws; without its settings or its moved rectangle it
// builds nothing and ignores the calls.

#include "engine/scene/Behaviour.h"
#include "ui/menu/SideNotification.h"

#include <memory>
#include <string>

namespace Engine {
class CloneMap;
class Image;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Run {

class PickupNotification;
class PickupNotificationSettings;
class SideWidgetMover;
class SideWidgetMoverSettings;

class TokenCounter : public Engine::Behaviour {
public:
    TokenCounter();
    TokenCounter(const TokenCounter& other);
    ~TokenCounter() override;

    Engine::RectTransform* _rootTransform = nullptr;
    Engine::Image* _tokenImage = nullptr;
    SideWidgetMoverSettings* _moverSettings = nullptr;
    PickupNotificationSettings* _pickupNotificationSettings = nullptr;
    Menu::SideNotification::Payload _pickupNotificationPayload;

    bool isAnimating() const;
    void Init(int currentTokenCount, const std::string& icon);
    void Refresh(int count);
    int shownCount() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<TokenCounter>& t);

protected:
    void Awake() override;

private:
    bool Build();

    std::unique_ptr<SideWidgetMover> _counterMover;
    std::unique_ptr<PickupNotification> _pickupNotification;
};

} // namespace Vellgate::UI::Run
