// The pause popup's micro-mission cell: the bar at progress / goal (full
// for a goal of 0), the numbers rounded half to even, the bonus icon, the
// title from its key, and the cell hidden without a mission.

#include "ui/run/PausePopupMicroMission.h"

#include "HudFixture.h"
#include "TestStrings.h"
#include "engine/text/Label.h"
#include "ui/core/UISlider.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vellgate::Tests {
namespace {

using UI::Run::MicroMissionState;
using UI::Run::PausePopupInternal::MicroMission;

// Builds one cell by hand on HudFixture's elements. The parts that SetMission fills are assigned
// straight to the cell's fields, so a new part needs a line in the constructor before a test may
// read it.
class PausePopupMicroMissionTest : public HudFixture {
protected:
    PausePopupMicroMissionTest() {
        Engine::RectTransform& root = Element("MicroMission");
        cell = root.sceneObject()->AddComponent<MicroMission>();
        cell->_title = Element("Title", &root).sceneObject()->AddComponent<Engine::Label>();
        cell->_objectiveLabel = Element("Objective", &root).sceneObject()->AddComponent<Engine::Label>();
        cell->_bonusRewardsActiveIcon = Element("Bonus", &root).sceneObject();
        cell->_progressSlider = Element("Bar", &root).sceneObject()->AddComponent<UI::Core::UISlider>();
        // The two number labels belong to the slider, not to the cell, so the tests reach them
        // through _progressSlider.
        cell->_progressSlider->_currentValueLabel =
            Element("Progress", &root).sceneObject()->AddComponent<Engine::Label>();
        cell->_progressSlider->_maxValueLabel = Element("Goal", &root).sceneObject()->AddComponent<Engine::Label>();
        // The key and the entry in strings.texts must be spelled alike, because the title is
        // looked up by that key in the strings passed to SetMission.
        cell->_titleIDKey = Localization::StringIDKey("PausePopupMicroMissionTitle");
        strings.texts["PausePopupMicroMissionTitle"] = "Micro mission";
    }

    MicroMission* cell = nullptr;
    TestStrings strings;
};

TEST_F(PausePopupMicroMissionTest, TheCellShowsTheMissionsBarNumbersBonusAndTitle) {
    struct Case {
        float progress;
        float goal;
        float bonus;
        float fill;
        const char* current;
        const char* max;
    };
    // 2.5 and 3.5 both lie on a half and go to the even neighbour, 2 and 4; rounding halves up
    // would show 3 for the first. Just the second case has a bonus above 0.
    for (const Case& c : {
             Case{2.5f, 10.0f, 0.0f, 0.25f, "2", "/10"},
             Case{3.5f, 10.0f, 0.5f, 0.35f, "4", "/10"},
             Case{0.0f, 0.0f, 0.0f, 1.0f, "0", "/0"}, // no goal: full, not NaN
             Case{7.0f, 0.0f, 0.0f, 1.0f, "7", "/0"},
             Case{10.0f, 10.0f, 0.0f, 1.0f, "10", "/10"},
         }) {
        SCOPED_TRACE(testing::Message() << c.progress << " of " << c.goal);
        // One cell serves all cases, so each call has to replace what the last one left: the icon
        // switched on by the bonus of 0.5 must go off again in the case after it.
        cell->SetMission(MicroMissionState{"Collect 10 coins", c.progress, c.goal, c.bonus}, strings);
        EXPECT_TRUE(cell->sceneObject()->activeSelf());
        EXPECT_FLOAT_EQ(cell->_progressSlider->value(), c.fill);
        // A plain division would give NaN for 0 / 0 and infinity for 7 / 0, so a goal of 0 needs a
        // rule of its own.
        EXPECT_FALSE(std::isnan(cell->_progressSlider->value()));
        EXPECT_EQ(cell->_progressSlider->_currentValueLabel->text(), c.current);
        EXPECT_EQ(cell->_progressSlider->_maxValueLabel->text(), c.max);
        EXPECT_EQ(cell->_bonusRewardsActiveIcon->activeSelf(), c.bonus > 0.0f);
        EXPECT_EQ(cell->_objectiveLabel->text(), "Collect 10 coins");
        EXPECT_EQ(cell->_title->text(), "Micro mission");
    }
}

TEST_F(PausePopupMicroMissionTest, WithoutAMissionTheCellIsHidden) {
    // Showing a mission first makes the hidden state a result of the second call, not of how the
    // cell was built.
    cell->SetMission(MicroMissionState{"Jump 3 times", 1.0f, 3.0f, 0.0f}, strings);
    cell->SetMission(std::nullopt, strings);
    EXPECT_FALSE(cell->sceneObject()->activeSelf());
}

} // namespace
} // namespace Vellgate::Tests
