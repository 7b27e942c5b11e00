#pragma once
// The price-or-duration cell of the research views: an icon with a primary
// and a secondary label (and, for prices, a free label and a spacer).
//
// A duration shows the timer icon and either the compact form of
// MiscExtensions::FormatSimple (one unit, halves away from zero, "0" with
// the hours suffix at 0 s or less) or the clock form "hh:mm:ss" (the hours
// of the day); it goes to the secondary label (font size
// _secondaryAsPrimaryFontSize, colour _secondaryColorTime) with the primary
// hidden, or to the primary with the secondary hidden.
//
// A price shows its currency's icon. With _canShowFreeLabel a count of 0 is
// free: the free label shows the text of _freeLabelStringIDKey and both
// labels and the spacer hide. Otherwise the primary label is the wallet's
// amount of the currency (showCurrent) or the count, coloured affordable or
// not by whether the wallet can pay the price, and the secondary label
// ("/" and the count, shown only with showCurrent) uses
// _secondaryAsSecondaryFontSize and _secondaryColorAmount; numbers carry
// the thousands separator.

#include "economy/records/CurrencyItem.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class IWallet;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Research {

class InfoCell : public Engine::Behaviour {
public:
    // Designer data.
    Core::BaseLayout* _layouter = nullptr;
    Engine::Image* _icon = nullptr;
    std::string _timerIcon;
    Engine::Label* _labelPrimary = nullptr;
    Engine::Label* _labelSecondary = nullptr;
    float _secondaryAsPrimaryFontSize = 28;
    float _secondaryAsSecondaryFontSize = 26;
    Core::ColorAsset* _secondaryColorAmount = nullptr;
    Core::ColorAsset* _secondaryColorTime = nullptr;
    Core::ColorAsset* _primaryColorAffordable = nullptr;
    Core::ColorAsset* _primaryColorUnaffordable = nullptr;
    bool _canShowFreeLabel = false;
    Engine::Label* _freeLabel = nullptr;
    std::string _freeLabelStringIDKey;
    Engine::SceneObject* _spacer = nullptr;

    void SetInfo(Engine::TimeSpan duration, bool inHours, bool useSecondaryLabel);
    void SetInfo(const Economy::CurrencyItem& price, bool showCurrent);

    // The clock form of a duration: hours of the day, minutes, seconds.
    static std::string ClockForm(Engine::TimeSpan duration);

    static void InitializeType(Engine::Provider<Economy::IWallet> wallet,
                               Engine::Provider<Localization::IStrings> strings);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<InfoCell>& t);

private:
    void Align();
};

} // namespace Vellgate::UI::Menu::Research
