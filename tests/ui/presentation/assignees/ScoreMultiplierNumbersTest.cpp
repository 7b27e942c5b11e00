// The multiplier number's parts: their own widths side by side, centred on
// x = 0, and the animated hide that shrinks them and then clears them.
#include "ui/presentation/assignees/ScoreMultiplierNumbers.h"

#include "../../core/EffectsFixture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

#include <vector>

using namespace Vellgate;
using namespace Vellgate::UI::Presentation;

namespace {

// Spawns numbers from bare digit templates and reads back where the parts stand and how long they
// live. Number makes a fresh component for each value, and Xs lists the parts' centres in spawn
// order. The hide test runs frames by hand, because the parts shrink over time before they are
// removed.
class ScoreMultiplierNumbersTest : public UI::Core::Testing::EffectsFixture {
protected:
    ScoreMultiplierNumbers* Number(bool prepend) {
        auto* number = Element("Number")->AddComponent<ScoreMultiplierNumbers>();
        number->_useOutline = false;
        for (int digit = 0; digit < 10; ++digit)
            number->_digits.push_back(Engine::SceneManager::active()->CreateTemplate("Digit" + std::to_string(digit)));
        // Without it _prependObject is left unset and the number has digits only: 7 then gives a
        // single part at 0.
        if (prepend) number->_prependObject = Engine::SceneManager::active()->CreateTemplate("Times");
        return number;
    }
    static std::vector<float> Xs(const ScoreMultiplierNumbers& number) {
        std::vector<float> xs;
        for (const Engine::Transform* part : number.spawnedDigits())
            xs.push_back(part->localPosition().x);
        return xs;
    }
};

TEST_F(ScoreMultiplierNumbersTest, PartsSitSideBySideByTheirOwnWidthsCentredOnZero) {
    // The positions are centres. With the prepend, 10 is 0.6 + 0.6 + 0.25 = 1.45 wide and starts
    // at -0.725, so the centres lie at -0.425, 0.175 and 0.6.
    struct Row {
        bool prepend;
        int value;
        std::vector<float> xs;
    };
    // Widths: prepend 0.6, the digit 1 0.6, other digits 0.25.
    for (const Row& row :
         {Row{true, 10, {-0.425f, 0.175f, 0.6f}}, Row{false, 7, {0.0f}}, Row{false, 21, {-0.3f, 0.125f}}}) {
        SCOPED_TRACE(row.value);
        ScoreMultiplierNumbers* number = Number(row.prepend);
        number->Spawn(row.value);
        const std::vector<float> xs = Xs(*number);
        // Stops the row on a wrong count, since the loop below indexes both lists by the size of
        // the first.
        ASSERT_EQ(xs.size(), row.xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], row.xs[i], 1e-5f) << i;
    }
}

TEST_F(ScoreMultiplierNumbersTest, AnAnimatedHideShrinksThePartsThenClearsThem) {
    ScoreMultiplierNumbers* number = Number(false);
    number->Spawn(42);
    ASSERT_EQ(number->spawnedDigits().size(), 2u);
    // Read only while the parts are still spawned; it must not be used after the clear.
    Engine::Transform* first = number->spawnedDigits()[0];
    number->AnimatedHide();
    Frames(6, 16.0); // 0.1 s
    EXPECT_LT(first->localScale().x, 1.0f);
    EXPECT_EQ(number->spawnedDigits().size(), 2u);
    // Brings the total to 18 frames of 16 ms, 288 ms, well past the end of the hide.
    Frames(12, 16.0);
    EXPECT_TRUE(number->spawnedDigits().empty()) << "cleared after 0.2 s";
}

} // namespace
