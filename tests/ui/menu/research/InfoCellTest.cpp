/*
 * Drives one hand-wired cell through tables of durations and prices and compares what a player
 * would see. The fixture gives the cell type a recording wallet and a string table, builds the
 * cell's labels, icon and spacer as children, and turns the visible parts into one string through
 * Shown. The same cell serves every row of a table, so SetInfo must also undo what the row before
 * it left showing. The type-wide hooks are set in the constructor and taken back in the
 * destructor.
 */
#include "ui/menu/research/InfoCell.h"

#include "../../core/UIFixture.h"
#include "../../presentation/assignees/AssigneeElementsFixture.h"
#include "core/util/MiscExtensions.h"
#include "economy/CurrencyParameters.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/ColorAsset.h"

#include <gtest/gtest.h>

// The research views' price-or-duration cell: the compact and clock forms
// of a duration on either label, and a price as held over needed, coloured
// by what the wallet can pay, or the free label for a zero price.

namespace Vellgate::UI::Menu::Research::Testing {
namespace {

using Engine::TimeSpan;

class InfoCellTest : public Core::Testing::UIFixture {
protected:
    InfoCellTest() {
        // The lambdas capture this fixture and are kept by the type, not by the cell, so they must
        // be reset before the fixture is gone.
        InfoCell::InitializeType([this] { return wallet; }, [this] { return strings; });
        strings->texts["PriceFree"] = "Free";
        affordable._value = Engine::Color::Green;
        unaffordable._value = Engine::Color::Red;
        keys._icon = "Icons/Keys";
        cell = Engine::RectTransform::Create("InfoCell")->AddComponent<InfoCell>();
        cell->_icon = Part("Icon")->AddComponent<Engine::Image>();
        cell->_labelPrimary = Part("Primary")->AddComponent<Engine::Label>();
        cell->_labelSecondary = Part("Secondary")->AddComponent<Engine::Label>();
        cell->_freeLabel = Part("Free")->AddComponent<Engine::Label>();
        // Shown lists whichever labels are active and a duration row expects a single text, so the
        // free label starts hidden.
        cell->_freeLabel->sceneObject()->SetActive(false);
        cell->_freeLabelStringIDKey = "PriceFree";
        cell->_spacer = Part("Spacer");
        cell->_timerIcon = "Icons/Watch";
        cell->_primaryColorAffordable = &affordable;
        cell->_primaryColorUnaffordable = &unaffordable;
    }
    ~InfoCellTest() override {
        // Drops the lambdas that point at this fixture, so that a later test cannot call into a
        // destroyed object.
        InfoCell::ResetTypeForTests();
        Vellgate::Core::Util::MiscExtensions::ResetUnitStrings();
    }
    Engine::SceneObject* Part(const char* name) { return Engine::RectTransform::Create(name, cell->transform()); }
    // What shows: the shown labels' texts and the icon.
    std::string Shown() const {
        std::string shown;
        // The order primary, secondary, free decides how the expected strings read: a price gives
        // the held amount first and the slashed need second. The separator is added only once some
        // text is present.
        for (Engine::Label* label : {cell->_labelPrimary, cell->_labelSecondary, cell->_freeLabel})
            if (label->sceneObject()->activeSelf()) shown += (shown.empty() ? "" : " | ") + label->text();
        return shown + " [" + cell->_icon->sprite() + "]";
    }

    Presentation::Testing::Journal journal;
    // Built from the journal, which must therefore stay declared above it, since members are
    // initialised in declaration order.
    std::shared_ptr<Presentation::Testing::RecordingWallet> wallet =
        std::make_shared<Presentation::Testing::RecordingWallet>(journal);
    Core::ColorAsset affordable, unaffordable;
    Economy::CurrencyParameters keys;
    InfoCell* cell = nullptr;
};

// In the compact form the unit is chosen before rounding: 59.5 seconds is under a minute, so it
// becomes 60s and not 1m, while 90 seconds is 1.5 minutes and becomes 2m. Zero and negative
// durations both read 0h. The clock form drops whole days, so 1 day, 2 hours and 5 seconds reads
// 02:00:05.
TEST_F(InfoCellTest, ADurationShowsTheCompactOrClockFormOnTheChosenLabel) {
    struct Row {
        TimeSpan duration;
        bool inHours;
        bool secondary;
        const char* shown;
    } rows[] = {
        {TimeSpan::FromSeconds(59.5), true, false, "60s [Icons/Watch]"},
        {TimeSpan::FromSeconds(90), true, false, "2m [Icons/Watch]"},
        {TimeSpan::Zero, true, false, "0h [Icons/Watch]"},
        {TimeSpan::FromSeconds(-5), true, true, "0h [Icons/Watch]"},
        {TimeSpan::FromHours(4), true, true, "4h [Icons/Watch]"},
        {TimeSpan(3, 25, 7), false, false, "03:25:07 [Icons/Watch]"},
        {TimeSpan(1, 2, 0, 5), false, true, "02:00:05 [Icons/Watch]"},
        {TimeSpan::Zero, false, false, "00:00:00 [Icons/Watch]"},
    };
    for (const Row& row : rows) {
        // Rows switch between the two labels, so the call has to hide the label used before as
        // well as show the chosen one.
        cell->SetInfo(row.duration, row.inHours, row.secondary);
        EXPECT_EQ(Shown(), row.shown) << row.duration.ToString();
        EXPECT_EQ(cell->_labelSecondary->sceneObject()->activeSelf(), row.secondary) << row.duration.ToString();
        EXPECT_EQ(cell->_labelPrimary->sceneObject()->activeSelf(), !row.secondary) << row.duration.ToString();
    }
    EXPECT_EQ(cell->_labelSecondary->fontSize(), 28) << "the secondary label as the primary";
}

// With 12000 held, a price of 12000 is still affordable and 12001 is not, so equality counts as
// enough. Without the held amount, the need moves to the primary label and loses its slash. Zero
// turns into the free label only where the cell allows it; otherwise it reads as the ordinary
// price /0.
TEST_F(InfoCellTest, APriceShowsHeldOverNeededColouredByTheWalletOrTheFreeLabel) {
    // Grouped by three with thin spaces from 10,000 on.
    wallet->balances[&keys] = 12000;
    struct Row {
        int count;
        bool showCurrent;
        bool canShowFree;
        const char* shown;
        bool affordableColour;
    } rows[] = {
        {9999, true, false, "12\u2009000 | /9999 [Icons/Keys]", true},
        {12000, true, false, "12\u2009000 | /12\u2009000 [Icons/Keys]", true},
        {12001, true, false, "12\u2009000 | /12\u2009001 [Icons/Keys]", false},
        {12001, false, false, "12\u2009001 [Icons/Keys]", false},
        {0, true, true, "Free [Icons/Keys]", true},
        {0, true, false, "12\u2009000 | /0 [Icons/Keys]", true},
        {1, true, true, "12\u2009000 | /1 [Icons/Keys]", true},
    };
    for (const Row& row : rows) {
        // Set ahead of SetInfo, which decides there between the free label and the price.
        cell->_canShowFreeLabel = row.canShowFree;
        cell->SetInfo(Economy::CurrencyItem(&keys, row.count), row.showCurrent);
        EXPECT_EQ(Shown(), row.shown) << row.count;
        const bool free = row.canShowFree && row.count == 0;
        EXPECT_EQ(cell->_spacer->activeSelf(), !free) << row.count;
        // A free row shows its text on the free label, so the primary label's colour means nothing
        // there and is not checked.
        if (!free) {
            EXPECT_EQ(cell->_labelPrimary->color(), row.affordableColour ? Engine::Color::Green : Engine::Color::Red)
                << row.count;
        }
    }
}

} // namespace
} // namespace Vellgate::UI::Menu::Research::Testing
