#pragma once
// The selected upgrade's value block. A duration upgrade shows the current
// tier's value ("{0:0.##}" in the increment key's format, in the bonus
// colour while the powerup's bonus effect is active) and, only while there
// is a next tier the room's level allows, the next value in
// "ColoredNextFormat" with the next colour's hex; the tooltip then sits at
// _toolTipDefaultYPos, else at _toolTipYPosWhenMaxed (x kept)
// (SetupDuration). A power upgrade shows the power block under the same
// rule instead, its icon the upgrade's tier icon for the integer part of
// the next tier's value, or the upgrade's own icon without tier icons
// (SetupPower). SetUpgrade picks one by the card's useDurationUI.

#include "engine/scene/Behaviour.h"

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
namespace Vellgate::Hideout {
class WorkshopRoom;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Workshop {

class PowerupUpgradeCell;

class WorkshopUpgradeValueElement : public Engine::Behaviour {
public:
    static constexpr const char* NextPowerKey = "PowerUpNextValueColoredFormat";
    static constexpr const char* NextValueKey = "ColoredNextFormat";

    WorkshopUpgradeValueElement() = default;
    WorkshopUpgradeValueElement(const WorkshopUpgradeValueElement& other);

    // Designer data.
    Engine::SceneObject* _durationContainer = nullptr;
    Engine::SceneObject* _nextDurationContainer = nullptr;
    Engine::Label* _currentValueLabel = nullptr;
    Core::BaseLayout* _currentValueLayout = nullptr;
    Engine::Label* _nextValueLabel = nullptr;
    Engine::RectTransform* _durationTooltip = nullptr;
    Engine::SceneObject* _powerContainer = nullptr;
    Engine::Label* _nextPowerLabel = nullptr;
    Engine::Image* _nextPowerIcon = nullptr;
    float _toolTipYPosWhenMaxed = 55.0f;
    float _toolTipDefaultYPos = 2.0f;
    Core::ColorAsset* _nextTextColor = nullptr;
    Core::ColorAsset* _normalValueTextColor = nullptr;
    Core::ColorAsset* _bonusEffectActiveTextColor = nullptr;

    void Init(const Localization::IStrings& strings, const Hideout::WorkshopRoom* room);
    void SetUpgrade(const PowerupUpgradeCell& cell, bool bonusEffectActive);
    void SetupDuration(const PowerupUpgradeCell& cell, bool bonusEffectActive);
    void SetupPower(const PowerupUpgradeCell& cell);

    // The tooltip's parameters: the title key and the current text.
    const std::string& tooltipTitleKey() const { return _tooltipTitleKey; }
    const std::string& tooltipValue() const { return _tooltipValue; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<WorkshopUpgradeValueElement>& t);

private:
    bool NextShown(const PowerupUpgradeCell& cell) const;
    std::string Text(const std::string& key) const;

    const Localization::IStrings* _strings = nullptr;
    const Hideout::WorkshopRoom* _room = nullptr;
    std::string _nextValueStringFormat;
    std::string _nextTextColorHex;
    std::string _tooltipTitleKey;
    std::string _tooltipValue;
};

} // namespace Vellgate::UI::Menu::Workshop
