#pragma once
// One workshop card: locked it shows the lock and the text of its unlock
// origin's key; unlocked, the icon and the value ("{0:0.##}" of the
// current tier's value in the increment key's format, in the bonus colour
// while the powerup's bonus effect is active) and, only when the next tier
// is available, affordable and allowed at the room's level, the upgrade
// arrow. The card's colours follow its style: upgrade (arrow shown), else
// selected, else regular; locked while locked. A style (CellStyle) is the
// card module's colour preset and, when it names one, the icon backdrop's
// colour with its opacity (RefreshStyle).
//
// isLocked starts true exactly when the provider is not unlocked and turns
// false only through the unlock animation, so a card whose upgrade became
// available while the screen was closed stays locked (readyToUnlock: locked,
// and the next tier is available or there is none) until the screen plays
// it. Selecting scales the card to _selectedCardScale and shows the
// selection frame in place of the drop shadow.

#include "core/values/EventVariable.h"
#include "engine/scene/Behaviour.h"

#include <functional>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
class SetGraphicColor;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Presentation {
class CardModule;
struct CardModuleColors;
} // namespace Vellgate::UI::Presentation

namespace Vellgate::UI::Menu::Workshop {

class IWorkshopCellContentProvider;

class WorkshopUpgradeElement : public Engine::Behaviour {
public:
    enum class Style { Regular, Selected, Upgrade, Locked };

    struct CellStyle {
        Presentation::CardModuleColors* cardColors = nullptr;
        // Null leaves the backdrop as it is.
        Core::ColorAsset* iconBackdropColor = nullptr;
        float iconBackdropOpacity = 1.0f;

        static void Reflect(Engine::TypeBuilder<CellStyle>& t);
    };

    WorkshopUpgradeElement() = default;
    // A copy (an instantiated template) takes the designer data only.
    WorkshopUpgradeElement(const WorkshopUpgradeElement& other);
    ~WorkshopUpgradeElement() override;

    // Designer data.
    CellStyle _regularStyle;
    CellStyle _selectedStyle;
    CellStyle _upgradeStyle;
    CellStyle _lockedStyle;
    Engine::SceneObject* _dropShadow = nullptr;
    float _selectionScaleAnimDuration = 0.15f;
    Engine::SceneObject* _unlockedContainer = nullptr;
    Engine::SceneObject* _lockedContainer = nullptr;
    Engine::Image* _lockIcon = nullptr;
    Engine::Label* _lockedLabel = nullptr;
    Engine::Image* _mainIcon = nullptr;
    Core::SetGraphicColor* _iconBackdrop = nullptr;
    Presentation::CardModule* _cardModule = nullptr;
    Engine::SceneObject* _selectionContainer = nullptr;
    Engine::Label* _valueLabel = nullptr;
    Core::BaseLayout* _valueLayout = nullptr;
    Core::ColorAsset* _normalValueLabelColor = nullptr;
    Core::ColorAsset* _activeBonusEffectValueLabelColor = nullptr;
    Engine::SceneObject* _upgradeArrow = nullptr;
    Engine::Button* _button = nullptr;
    float _normalCardScale = 1.0f;
    float _selectedCardScale = 1.08f;

    void Initialize(IWorkshopCellContentProvider& provider, const Localization::IStrings& strings, int uiPriority);
    // Wired to the card's button.
    void OnClick();
    void SetSelected(bool value);
    void Refresh();
    // Plays the unlock when the card is active and ready to unlock: at its
    // apex the card turns unlocked; then onAnimationFinished.
    void PlayUnlockAnimation(std::function<void()> onAnimationFinished);
    // The card module's "new" marker objects.
    void SetNewActive(bool active);
    void RefreshStyle(const CellStyle& style);
    void ElementWasSeen();
    // The debug look: every card locked until it plays its unlock.
    void MarkLocked() { _isLocked.setValue(true); }

    bool readyToUnlock() const;
    bool arrowCondition() const;
    Style style() const { return _style; }
    bool newActive() const { return _newActive; }
    const ::Vellgate::Core::Values::EventVariable<bool>& isLocked() const { return _isLocked; }
    const ::Vellgate::Core::Values::EventVariable<bool>& selected() const { return _selected; }
    int uiPriority() const { return _uiPriority; }
    void setUiPriority(int value) { _uiPriority = value; }
    IWorkshopCellContentProvider* provider() const { return _provider; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<WorkshopUpgradeElement>& t);

protected:
    void OnDestroy() override;

private:
    void ApplyStyle(Style style);
    void ColorValueLabel();

    IWorkshopCellContentProvider* _provider = nullptr;
    const Localization::IStrings* _strings = nullptr;
    ::Vellgate::Core::Values::EventVariable<bool> _isLocked{true};
    ::Vellgate::Core::Values::EventVariable<bool> _selected{false};
    int _uiPriority = 0;
    Style _style = Style::Locked;
    bool _newActive = false;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu::Workshop
