/*
 * Fills one small cell with either a duration or a price, choosing the labels, colours and font
 * sizes to match. Both SetInfo forms write the text and visibility first and align the layout
 * last, since the layout depends on what is shown. The wallet and the strings come from two
 * providers shared by all cells, which InitializeType sets and each price call asks again. Without
 * them a price still displays, but counts as unaffordable.
 */
#include "ui/menu/research/InfoCell.h"

#include "core/util/MiscExtensions.h"
#include "core/util/NumberExtensions.h"
#include "economy/CurrencyParameters.h"
#include "economy/records/IWallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "localization/IStrings.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"

#include <cmath>

namespace Vellgate::UI::Menu::Research {

namespace {

// File-wide rather than per cell, so cells made from a template need no setup call of their own.
Engine::Provider<Economy::IWallet> infoCellWallet;
Engine::Provider<Localization::IStrings> infoCellStrings;

void Show(Engine::Label* label, bool shown) {
    if (label) label->sceneObject()->SetActive(shown);
}

// A missing colour asset leaves the label with the colour it had.
void Colour(Engine::Label* label, const Core::ColorAsset* color) {
    if (label && color) label->setColor(color->value());
}

} // namespace

void InfoCell::InitializeType(Engine::Provider<Economy::IWallet> wallet,
                              Engine::Provider<Localization::IStrings> strings) {
    infoCellWallet = std::move(wallet);
    infoCellStrings = std::move(strings);
}

void InfoCell::ResetTypeForTests() {
    infoCellWallet = {};
    infoCellStrings = {};
}

// The backslashes make the colons literal in the time format. Whole days drop out: 26 h 5 min
// gives "02:05:00".
std::string InfoCell::ClockForm(Engine::TimeSpan duration) { return duration.ToString("hh\\:mm\\:ss"); }

void InfoCell::SetInfo(Engine::TimeSpan duration, bool inHours, bool useSecondaryLabel) {
    if (_icon) _icon->setSprite(_timerIcon);
    const std::string text =
        inHours ? Vellgate::Core::Util::MiscExtensions::FormatSimple(duration) : ClockForm(duration);
    if (useSecondaryLabel) {
        if (_labelSecondary) {
            _labelSecondary->setText(text);
            // The secondary label has one size when it stands alone and another beside a price, so
            // each use sets it again. Rounding is to the nearest integer, halves away from zero:
            // 26.5 becomes 27.
            _labelSecondary->setFontSize(static_cast<int>(std::lround(_secondaryAsPrimaryFontSize)));
        }
        Colour(_labelSecondary, _secondaryColorTime);
        Show(_labelSecondary, true);
        Show(_labelPrimary, false);
    } else {
        if (_labelPrimary) _labelPrimary->setText(text);
        Show(_labelPrimary, true);
        Show(_labelSecondary, false);
    }
    Align();
}

// Shows a price in one of two ways. The free form returns early; the normal form puts back
// whatever an earlier free price had hidden, so one cell can be filled again and again.
void InfoCell::SetInfo(const Economy::CurrencyItem& price, bool showCurrent) {
    if (_icon) _icon->setSprite(price.type() ? price.type()->icon() : std::string());
    // Without _canShowFreeLabel a zero price takes the normal path: with 120 held and showCurrent
    // set, the labels read "120" and "/0".
    const bool free = _canShowFreeLabel && price.count() == 0;
    if (free) {
        if (_freeLabel) {
            _freeLabel->sceneObject()->SetActive(true);
            auto strings = infoCellStrings ? infoCellStrings() : nullptr;
            _freeLabel->setText(strings ? strings->Get(_freeLabelStringIDKey).value_or(std::string()) : std::string());
        }
        Show(_labelPrimary, false);
        Show(_labelSecondary, false);
        if (_spacer) _spacer->SetActive(false);
        Align();
        return;
    }
    Show(_freeLabel, false);
    Show(_labelPrimary, true);
    Show(_labelSecondary, true);
    if (_spacer) _spacer->SetActive(true);
    auto wallet = infoCellWallet ? infoCellWallet() : nullptr;
    using Vellgate::Core::Util::NumberExtensions;
    // Falls back to 0 when there is no wallet or the price has no currency type, so the type is
    // not dereferenced when null.
    const int held = wallet && price.type() ? wallet->GetCurrencyAmount(*price.type()) : 0;
    if (_labelPrimary)
        _labelPrimary->setText(NumberExtensions::ToStringWithThousandSeparator(showCurrent ? held : price.count()));
    if (_labelSecondary) {
        _labelSecondary->setText("/" + NumberExtensions::ToStringWithThousandSeparator(price.count()));
        _labelSecondary->setFontSize(static_cast<int>(std::lround(_secondaryAsSecondaryFontSize)));
    }
    Colour(_labelSecondary, _secondaryColorAmount);
    // Overrides the unconditional show above, as the secondary label belongs to the held amount.
    Show(_labelSecondary, showCurrent);
    // CanSpend takes a list of items, so the single price is wrapped in an array.
    const Economy::CurrencyItem items[] = {price};
    // Tests the wallet whether or not showCurrent is set, so a bare price is coloured by
    // affordability too.
    const bool affordable = wallet && price.type() && wallet->CanSpend(items);
    Colour(_labelPrimary, affordable ? _primaryColorAffordable : _primaryColorUnaffordable);
    Align();
}

void InfoCell::Align() {
    if (_layouter) _layouter->Align();
}

// Only pointers to scene objects are remapped. The colour assets stay as copied, so clones use the
// same ones.
void InfoCell::OnCloned(const Engine::CloneMap& map) {
    _layouter = map.Map(_layouter);
    _icon = map.Map(_icon);
    _labelPrimary = map.Map(_labelPrimary);
    _labelSecondary = map.Map(_labelSecondary);
    _freeLabel = map.Map(_freeLabel);
    _spacer = map.Map(_spacer);
}

// The strings are the names under which the fields are known to reflection; InitializeType is also
// exposed here by name.
void InfoCell::Reflect(Engine::TypeBuilder<InfoCell>& t) {
    t.Name("InfoCell")
        .Base<Engine::Behaviour>()
        .Field("_layouter", &InfoCell::_layouter)
        .Field("_icon", &InfoCell::_icon)
        .Field("_timerIcon", &InfoCell::_timerIcon)
        .Field("_labelPrimary", &InfoCell::_labelPrimary)
        .Field("_labelSecondary", &InfoCell::_labelSecondary)
        .Field("_secondaryAsPrimaryFontSize", &InfoCell::_secondaryAsPrimaryFontSize)
        .Field("_secondaryAsSecondaryFontSize", &InfoCell::_secondaryAsSecondaryFontSize)
        .Field("_secondaryColorAmount", &InfoCell::_secondaryColorAmount)
        .Field("_secondaryColorTime", &InfoCell::_secondaryColorTime)
        .Field("_primaryColorAffordable", &InfoCell::_primaryColorAffordable)
        .Field("_primaryColorUnaffordable", &InfoCell::_primaryColorUnaffordable)
        .Field("_canShowFreeLabel", &InfoCell::_canShowFreeLabel)
        .Field("_freeLabel", &InfoCell::_freeLabel)
        .Field("_freeLabelStringIDKey", &InfoCell::_freeLabelStringIDKey)
        .Field("_spacer", &InfoCell::_spacer)
        .Method("InitializeType", &InfoCell::InitializeType);
}

} // namespace Vellgate::UI::Menu::Research
