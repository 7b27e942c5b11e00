#pragma once
// The speech bubble over the hammer-earning bonus event's popup: the
// player already holds enough hammers for the rest of the day's drone
// delivery crates. Its texts ("BonusEventHammersTooltipBubbleHeader",
// "BonusEventHammersTooltipBubble") are set when it wakes, its layouts
// aligned and its arrow pointed down.

#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class BaseLayout;
}
namespace Vellgate::UI::Menu {
class SpeechBubbleArrowReference;
}

namespace Vellgate::UI::Menu::Challenges {

class HammerBonusEventToolTipSpeechBubble : public Engine::Behaviour {
public:
    HammerBonusEventToolTipSpeechBubble() = default;
    // A copy (an instantiated template) takes the designer data only.
    HammerBonusEventToolTipSpeechBubble(const HammerBonusEventToolTipSpeechBubble& other);

    SpeechBubbleArrowReference* _arrowReference = nullptr;
    Core::BaseLayout* _contentHorizontalLayout = nullptr;
    Core::BaseLayout* _headerLayout = nullptr;
    Core::BaseLayout* _verticalLayout = nullptr;
    Engine::Label* _bubbleTextLabel = nullptr;
    Engine::Label* _bubbleHeaderLabel = nullptr;

    static void InitializeType(Engine::Provider<Localization::IStrings> strings);
    static void ResetTypeForTests();

    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<HammerBonusEventToolTipSpeechBubble>& t);
};

} // namespace Vellgate::UI::Menu::Challenges
