// The progress-cell row: its counts, their refusals, the highlight of the
// next cell and the cell widths from the row.
#include "../core/EffectsFixture.h"
#include "core/logging/Log.h"
#include "engine/loop/Console.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/presentation/ProgressCellModule.h"
#include "ui/presentation/ProgressCellSingle.h"

using namespace Vellgate::UI;
using namespace Vellgate::UI::Presentation;

namespace {

enum class Look { Unlit, Lit, Highlight, Hidden };

class ProgressCellsTest : public Core::Testing::EffectsFixture {
protected:
    ProgressCellsTest() {
        logged = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
            [this](Vellgate::Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                if (level >= Vellgate::Core::Logging::LogLevel::Error && tag == "ProgressCellModule")
                    errors.emplace_back(message);
            });
        Engine::SceneObject* row = Element("Row");
        Engine::RectTransform::Of(row)->setSizeDelta({300, 40});
        layout = row->AddComponent<Core::HorizontalLayout>();
        layout->_padding.left = 12;
        layout->_padding.right = 8;
        layout->_spacing = 10;
        module = row->AddComponent<ProgressCellModule>();
        module->_layout = layout;
        for (int i = 0; i < 5; ++i) {
            Engine::SceneObject* object = Element("Cell" + std::to_string(i), row->transform());
            Engine::RectTransform::Of(object)->setSizeDelta({25, 40});
            auto* cell = object->AddComponent<ProgressCellSingle>();
            cell->_background = Element("Background", object->transform());
            cell->_active = Element("Active", object->transform());
            cell->_highlight = Element("Highlight", object->transform());
            cell->_highlightAnimator = cell->_highlight->AddComponent<Engine::Image>();
            module->_cells.push_back(cell);
        }
    }
    Look LookOf(int i) const {
        const ProgressCellSingle* cell = module->cells()[static_cast<std::size_t>(i)];
        if (!cell->sceneObject()->activeSelf()) return Look::Hidden;
        if (cell->_highlight->activeSelf()) return Look::Highlight;
        return cell->_active->activeSelf() ? Look::Lit : Look::Unlit;
    }
    std::vector<Look> Looks() const {
        std::vector<Look> looks;
        for (int i = 0; i < 5; ++i)
            looks.push_back(LookOf(i));
        return looks;
    }
    float Width(int i) const {
        return Engine::RectTransform::Of(module->cells()[static_cast<std::size_t>(i)]->sceneObject())->rect().width;
    }

    Core::HorizontalLayout* layout = nullptr;
    ProgressCellModule* module = nullptr;
    std::vector<std::string> errors;
    Engine::Subscription logged;
};

TEST_F(ProgressCellsTest, MaxCountUpToTheCellCountIsTakenAndBeyondRefused) {
    module->setMaxCount(5);
    EXPECT_EQ(module->maxCount(), 5);
    module->setMaxCount(6);
    module->setMaxCount(-1);
    EXPECT_EQ(module->maxCount(), 5);
    EXPECT_EQ(errors, (std::vector<std::string>{"Invalid max cell count '6', using existing value '5'",
                                                "Invalid max cell count '-1', using existing value '5'"}));
}

TEST_F(ProgressCellsTest, ActiveCountLightsCellsAndHighlightsTheNext) {
    module->setActiveCount(0);
    EXPECT_EQ(errors, (std::vector<std::string>{"Invalid activeCount '0', using existing value '-1'"}))
        << "before maxCount";
    errors.clear();
    module->_highlightNextCell = true;
    module->setMaxCount(5);
    module->setActiveCount(2);
    EXPECT_EQ(Looks(), (std::vector<Look>{Look::Lit, Look::Lit, Look::Highlight, Look::Unlit, Look::Unlit}));
    EXPECT_FALSE(module->cells()[2]->_highlightAnimator->enabled()) << "not animated";
    module->setActiveCount(5);
    EXPECT_EQ(Looks(), std::vector<Look>(5, Look::Lit)) << "no cell after the last";
    module->setActiveCount(6);
    EXPECT_EQ(module->activeCount(), 5);
    EXPECT_EQ(errors, (std::vector<std::string>{"Invalid activeCount '6', using existing value '5'"}));

    module->setMaxCount(3);
    EXPECT_EQ(Looks(), (std::vector<Look>{Look::Lit, Look::Lit, Look::Lit, Look::Hidden, Look::Hidden}));
    EXPECT_FALSE(module->cells()[3]->_active->activeSelf()) << "reset to unlit";
}

// One spacing per cell comes off: (300 - 20 - 10 x n) / n.
TEST_F(ProgressCellsTest, CellWidthsFollowTheRow) {
    struct Row {
        int maxCount;
        float width;
    };
    const Row rows[] = {{4, 60.0f}, {1, 270.0f}, {0, 270.0f}}; // 0 keeps the last widths
    for (const Row& row : rows) {
        module->setMaxCount(row.maxCount);
        EXPECT_FLOAT_EQ(Width(0), row.width) << row.maxCount;
    }
    EXPECT_EQ(Looks(), std::vector<Look>(5, Look::Hidden));
    module->_adjustWidthOfCells = false;
    module->setMaxCount(2);
    EXPECT_FLOAT_EQ(Width(0), 270.0f);
}

TEST_F(ProgressCellsTest, AHighlightWithoutItsObjectIsLoggedAndIgnored) {
    std::vector<std::string> engineErrors;
    auto subscription = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error) engineErrors.push_back(message);
        });
    ProgressCellSingle* cell = module->cells()[0];
    cell->SetActive(true);
    cell->_highlight = nullptr;
    cell->SetHighlight(true);
    EXPECT_EQ(engineErrors, (std::vector<std::string>{"Tried to use highlight without a reference"}));
    EXPECT_FALSE(cell->_active->activeSelf());
    EXPECT_FALSE(cell->_background->activeSelf());
}

TEST_F(ProgressCellsTest, TheEvolutionMarkerMovesOntoItsCell) {
    Engine::SceneObject* marker = Element("Marker");
    marker->SetActive(false);
    module->_availableEvolutionImage = ImageOn(marker);
    module->setMaxCount(5);
    module->setActiveCount(1);
    module->ShowEvolutionAsImageAsAvailable(3);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->transform()->parent(), module->cells()[3]->transform());
    module->ShowEvolutionAsImageAsAvailable(5);
    EXPECT_EQ(errors, (std::vector<std::string>{"Invalid index 5"}));
    module->ShowEvolutionAsHighLightAsAvailable(2);
    EXPECT_TRUE(module->cells()[2]->_highlightAnimator->enabled()) << "animated";
    module->HideEvolutionAsAvailable();
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(Looks(), (std::vector<Look>{Look::Lit, Look::Unlit, Look::Unlit, Look::Unlit, Look::Unlit}));
}

} // namespace
