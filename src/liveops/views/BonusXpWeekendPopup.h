#pragma once
// The bonus-XP weekend's popup (no payload; the popup registry's
// "bonusXpWeekendPopup", opened from the weekend's main-menu button): the
// XP bonus as a signed whole percentage ("+0.%;-0.%": 0.5 shows "+50%")
// and a countdown to the end of the weekend's period (to the largest
// date-time when there is no period or it has no end). Showing it marks
// the period's popup as seen (PopupSeen).
//
// The weekend comes from the provider handed in by the composition root
// (InitializeType), resolved when the popup shows. Without it, or without
// its label or countdown, the part is left as the template has it.

#include "engine/reflect/Provider.h"
#include "ui/core/Popup.h"

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Events {
class IBonusXpWeekend;
}
namespace Vellgate::UI::Core {
class Countdown;
}

namespace Vellgate::LiveOps::Views {

class BonusXpWeekendPopup : public UI::Core::Popup {
public:
    static constexpr const char* XpBonusFormat = "+0.%;-0.%";

    BonusXpWeekendPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    BonusXpWeekendPopup(const BonusXpWeekendPopup& other)
        : UI::Core::Popup(other), _xpBonusLabel(other._xpBonusLabel), _countDown(other._countDown) {}

    Engine::Label* _xpBonusLabel = nullptr;
    UI::Core::Countdown* _countDown = nullptr;

    // The text of a bonus: 0.5 gives "+50%".
    static std::string XpBonusText(float xpBonus);

    static void InitializeType(Engine::Provider<Events::IBonusXpWeekend> bonusXpWeekend);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BonusXpWeekendPopup>& t);

protected:
    void Showing() override;
};

} // namespace Vellgate::LiveOps::Views
