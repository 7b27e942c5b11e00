#pragma once
// The main page's piggy bank button: shown while the bank is unlocked (it
// looks again whenever it is enabled); a tap marks the bank's states as
// seen (UpdateBreadcrumbInfo) and opens the main popup (the popup
// registry's piggyBankPopup).

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}

namespace Vellgate::LiveOps::ProgressionViews {

class PiggyBankButton : public Engine::Behaviour {
public:
    PiggyBankButton() = default;
    // A copy (an instantiated template) takes the designer data only.
    PiggyBankButton(const PiggyBankButton& other)
        : Engine::Behaviour(other), _button(other._button), _visual(other._visual) {}

    Engine::Button* _button = nullptr;
    // What shows and hides with the bank's unlock (the button's own object
    // when unset would hide this component too).
    Engine::SceneObject* _visual = nullptr;

    static void InitializeType(Engine::Provider<Progression::IPiggyBankService> piggyBank);
    static void ResetTypeForTests();

    void Refresh();
    void OnClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PiggyBankButton>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Subscription _clicked;
};

} // namespace Vellgate::LiveOps::ProgressionViews
