#pragma once
// The play button that shows whether a run can be started: clickable while
// the energy system is off or there is energy left. Clickable, it wears the
// enough-energy colours, else the not-enough colours; the moment it becomes
// clickable again it bounces and flashes its overlay first (each callback
// of that tween re-evaluates it, which then applies the enough-energy
// colours). Any change of the wallet re-evaluates it once it is
// initialised. The energy icon beside the label (with the layout's
// designed left padding, else none) is shown on request; the glow starts
// and stops on request.
//
// The energy and the wallet's change events come from the class's sources
// (InitializeType); without an energy source the button counts as
// clickable.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"

#include <functional>
#include <memory>

namespace Engine {
class CloneMap;
class Image;
class Label;
class RectTransform;
class SceneObject;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class IEnergyAmounts;
}

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Core {
class ButtonColors;
class ButtonEffect;
class GlowEffect;
class HorizontalLayout;
namespace Tweens {
class UIBounceAndFlashTween;
}
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu {

class EnergyPlayButtonController : public Engine::Behaviour {
public:
    EnergyPlayButtonController() = default;
    // A copy (an instantiated template) takes the designer data only.
    EnergyPlayButtonController(const EnergyPlayButtonController& other);
    ~EnergyPlayButtonController() override;

    Core::ButtonEffect* _buttonEffect = nullptr;
    Engine::Image* _overlay = nullptr;
    Engine::SceneObject* _energyIconContainer = nullptr;
    Core::HorizontalLayout* _buttonLayout = nullptr;
    Core::ButtonColors* _enoughEnergyButtonColors = nullptr;
    Core::ButtonColors* _notEnoughEnergyButtonColors = nullptr;
    Core::Tweens::UIBounceAndFlashTween* _bounceAndFlashFX = nullptr;
    Core::GlowEffect* _pulsatingGlow = nullptr;
    Engine::Label* _playLabel = nullptr;
    Localization::StringIDKey _playLabelKey;

    // Resolves the energy, follows the wallet, sets the label's text and
    // aligns the layout (its left padding as designed is the one with the
    // icon).
    void Init(const Localization::IStrings& strings);
    void UpdateVisuals();
    void SetEnergyIconEnabled(bool enabledState);
    void AlignButton();
    void StartGlow();
    void StopGlow();
    virtual bool IsCurrentlyClickable() const;

    bool canClick() const { return _canClick; }
    bool bouncing() const;
    Engine::RectTransform* rectTransform() const { return _rectTransform; }

    using WalletChanges = std::function<Engine::Subscription(std::function<void()>)>;
    static void InitializeType(Engine::Provider<Economy::IEnergyAmounts> energyService, WalletChanges walletChanged);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<EnergyPlayButtonController>& t);

private:
    void Apply(Core::ButtonColors* colors);

    mutable std::shared_ptr<Economy::IEnergyAmounts> _energyService;
    Engine::Subscription _walletChanged;
    std::shared_ptr<Engine::Tween> _bounce;
    Engine::RectTransform* _rectTransform = nullptr;
    bool _canClick = true;
    int _leftPaddingWithIcon = 0;
};

} // namespace Vellgate::UI::Menu
