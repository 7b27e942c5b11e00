#pragma once
// The claim button of the outfit onboarding: the guide shows a copy of it,
// and a tap on the copy claims the onboarding's tokens through the page
// (which the copy keeps pointing at).

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class CrewPage;

class SkinOnboardingClaimButton : public Engine::Behaviour {
public:
    SkinOnboardingClaimButton() = default;
    // A copy (an instantiated template) takes the designer data only.
    SkinOnboardingClaimButton(const SkinOnboardingClaimButton& other)
        : Engine::Behaviour(other), _button(other._button), _page(other._page) {}

    // Designer data.
    Engine::Button* _button = nullptr;
    CrewPage* _page = nullptr;

    void OnEnable() override;
    void OnDisable() override { _clicked = {}; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SkinOnboardingClaimButton>& t);

private:
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu
