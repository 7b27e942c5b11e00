#pragma once
// The rows of the bonus-effect stats popup, made from its templates at
// every showing: a headline (a group's icon and title) and a line (an
// effect's name and value over a background coloured from the palette).

#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class ColorAsset;
class SetGraphicColor;
} // namespace Vellgate::UI::Core

namespace Vellgate::Debug {

class BonusEffectHeaderElement : public Engine::Behaviour {
public:
    BonusEffectHeaderElement() = default;
    // A copy (an instantiated template) takes the designer data only.
    BonusEffectHeaderElement(const BonusEffectHeaderElement& other)
        : Engine::Behaviour(other), _bonusEffectIcon(other._bonusEffectIcon), _title(other._title) {}

    Engine::Image* _bonusEffectIcon = nullptr;
    Engine::Label* _title = nullptr;

    void Setup(const std::string& icon, const std::string& title);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BonusEffectHeaderElement>& t);
};

class BonusEffectItemElement : public Engine::Behaviour {
public:
    BonusEffectItemElement() = default;
    BonusEffectItemElement(const BonusEffectItemElement& other)
        : Engine::Behaviour(other), _title(other._title), _amountLabel(other._amountLabel),
          _backgroundColorSetter(other._backgroundColorSetter) {}

    Engine::Label* _title = nullptr;
    Engine::Label* _amountLabel = nullptr;
    UI::Core::SetGraphicColor* _backgroundColorSetter = nullptr;

    // The two texts, then the background's colour and opacity.
    void Setup(const std::string& title, const std::string& amount, UI::Core::ColorAsset* backgroundColor,
               float opacity);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BonusEffectItemElement>& t);
};

} // namespace Vellgate::Debug
