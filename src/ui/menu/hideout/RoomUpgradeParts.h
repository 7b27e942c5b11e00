#pragma once
// The parts of the room upgrade popup: a stat line (title, icon, current
// and next value), a line of the maximum-level view, one level cell of the
// row (its number, its active look and its glow), and what the popup asks
// of its price button (IRoomUpgradeElement, implemented above the
// economy): the price with the action of a press, the fully upgraded look,
// and the button the not-enough-currency flow is anchored at.

#include "economy/records/CurrencyItem.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <span>
#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::UI::Menu::HideoutMenu {

class RoomUpgradeStatModule : public Engine::Behaviour {
public:
    Engine::Image* _image = nullptr;
    Engine::Label* _title = nullptr;
    Engine::Label* _currentValue = nullptr;
    Core::BaseLayout* _currentValueLayout = nullptr;
    Engine::Label* _nextValue = nullptr;
    Core::BaseLayout* _nextValueLayout = nullptr;
    Core::BaseLayout* _verticalLayout = nullptr;
    Engine::Label* _nextLabel = nullptr;

    // current is left alone when the line has no current-value label.
    void SetVisuals(const Localization::IStrings& strings, const std::string& sprite, const std::string& title,
                    const std::string& next, const std::string& current);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<RoomUpgradeStatModule>& t);
};

class RoomUpgradeMaxLevelStatModule : public Engine::Behaviour {
public:
    Engine::Image* _image = nullptr;
    Engine::Label* _title = nullptr;
    Engine::Label* _value = nullptr;

    void SetVisuals(const std::string& sprite, const std::string& title, const std::string& value);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<RoomUpgradeMaxLevelStatModule>& t);
};

class RoomUpgradeLevelCellSingle : public Engine::Behaviour {
public:
    Engine::Label* label = nullptr;
    // Shown while the cell is active (a level the room has).
    Engine::SceneObject* _activeState = nullptr;
    Engine::SceneObject* glowEffect = nullptr;

    void SetActive(bool active);
    bool isActive() const { return _active; }
    void SetGlow(bool glow);
    bool glowing() const { return _glowing; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<RoomUpgradeLevelCellSingle>& t);

private:
    bool _active = false;
    bool _glowing = false;
};

class IRoomUpgradeElement {
public:
    virtual ~IRoomUpgradeElement() = default;
    virtual void SetUpgrade(std::span<const Economy::CurrencyItem> price, std::function<void()> onPressed,
                            const std::string& purchaseName) = 0;
    virtual void SetFullyUpgraded() = 0;
    virtual Engine::RectTransform* buttonRect() const = 0;
};

} // namespace Vellgate::UI::Menu::HideoutMenu
