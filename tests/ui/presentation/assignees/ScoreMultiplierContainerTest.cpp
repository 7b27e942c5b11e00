// The profile's score-multiplier block from the multiplier service.
#include "ui/presentation/assignees/ScoreMultiplierContainer.h"

#include "../../core/EffectsFixture.h"
#include "TestStrings.h"
#include "engine/text/Label.h"
#include "run/IMultiplierService.h"
#include "run/MultiplierChangedEventArgs.h"
#include "ui/core/SynchronizedLabels.h"
#include "ui/presentation/ScoreTokenSlot.h"
#include "ui/presentation/celebration/LevelUpRewardBox.h"
#include "ui/presentation/celebration/LevelUpRewardContainer.h"

using namespace Vellgate;
using namespace Vellgate::UI::Presentation;

namespace {

// One Setup call has to fill the whole block from a service that reports multiplier 3 and 2 of 5
// tokens. FixedMultiplier serves these numbers from public fields, and the test builds the labels,
// token slots and level boxes by hand before it calls Setup. The container writes its own texts
// and slots and passes the levels on to the carousel, so both are read back from the same call.
class FixedMultiplier final : public Run::IMultiplierService {
public:
    Engine::EventView<const IMultiplierService&, const Run::MultiplierChangedEventArgs&> multiplierChanged() override {
        return _changed.view();
    }
    float scoreMultiplier() const override { return multiplier; }
    int scoreMultiplierCharacters() const override { return 0; }
    int scoreMultiplierTokens() const override { return tokens; }
    int scoreMultiplierTokensForNextLevel() const override { return needed; }
    void AddScoreMultiplierTokens(int) override {}
    // One step per level: from 3 the next is 4, and the levels after it are 5 and 6, which the
    // level boxes are expected to show.
    int GetNextScoreMultiplier(int current) const override { return current + 1; }

    // A float in the service, but the texts expected below have no decimals: 3.0 reads as "x3".
    float multiplier = 3.0f;
    int tokens = 2;
    int needed = 5;

private:
    // Nothing raises this event, so all that the test reads was written by Setup itself and not by
    // a later change.
    Engine::Event<const IMultiplierService&, const Run::MultiplierChangedEventArgs&> _changed;
};

class ScoreMultiplierContainerTest : public UI::Core::Testing::EffectsFixture {};

TEST_F(ScoreMultiplierContainerTest, ShowsTheMultiplierTheNextAndTheTokensTowardIt) {
    Tests::TestStrings strings;
    strings.texts["ScoreMultiplierXFormat"] = "x{0}";
    strings.texts["ScoreMultiplierTitle"] = "Score multiplier";
    auto* container = Element("Block")->AddComponent<ScoreMultiplierContainer>();
    auto labels = [this](const char* name) {
        Engine::SceneObject* o = Element(name);
        // The object stays inactive until _texts is filled, so that its activation finds the label
        // already in the list.
        o->SetActive(false);
        auto* synced = o->AddComponent<UI::Core::SynchronizedLabels>();
        synced->_texts = {o->AddComponent<Engine::Label>()};
        o->SetActive(true);
        return synced;
    };
    container->_currentMultiplierText = labels("Current");
    container->_nextMultiplierText = labels("Next");
    container->_headerLabel = Element("Header")->AddComponent<Engine::Label>();
    container->_progressionText = Element("Progress")->AddComponent<Engine::Label>();
    // Seven slots are more than the 5 tokens needed, so all three looks occur: slots 0 and 1 are
    // lit, 2 to 4 are shown unlit, and 5 and 6 are hidden.
    for (int i = 0; i < 7; ++i) {
        Engine::SceneObject* o = Element("Slot" + std::to_string(i));
        auto* slot = o->AddComponent<ScoreTokenSlot>();
        slot->_activeContainer = Element("On", o->transform());
        slot->_inactiveContainer = Element("Off", o->transform());
        container->_scoreTokenSlots.push_back(slot);
    }
    auto* carousel = Element("Levels")->AddComponent<UI::Presentation::LevelUpRewardContainer>();
    // Holds the addresses of the carousel's fields, so that the loop below assigns the fields
    // themselves; an array of plain box pointers would only fill copies and leave the carousel
    // without boxes.
    UI::Presentation::LevelUpRewardBox** roles[] = {&carousel->_unlockedRewardBox, &carousel->_currentRewardBox,
                                                    &carousel->_lockedRewardBox, &carousel->_jokerRewardBox};
    for (UI::Presentation::LevelUpRewardBox** role : roles) {
        Engine::SceneObject* o = Element("Box", carousel->transform());
        *role = o->AddComponent<UI::Presentation::LevelUpRewardBox>();
        (*role)->_rewardLabel = Element("Level", o->transform())->AddComponent<Engine::Label>();
        (*role)->_currentRewardLabel = Element("Progress", o->transform())->AddComponent<Engine::Label>();
    }
    container->_levelRewards = carousel;
    FixedMultiplier multiplier;
    container->Setup(multiplier, strings);

    EXPECT_EQ(container->_headerLabel->text(), "Score multiplier");
    EXPECT_EQ(container->_currentMultiplierText->text(), "x3");
    EXPECT_EQ(container->_nextMultiplierText->text(), "x4");
    EXPECT_EQ(container->_progressionText->text(), "2/5");
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const ScoreTokenSlot* slot = container->_scoreTokenSlots[static_cast<std::size_t>(i)];
        EXPECT_EQ(slot->sceneObject()->activeSelf(), i < 5) << "one slot per token needed";
        // Holds for the hidden slots too: activeSelf is the object's own flag, so slots 5 and 6
        // need their lit part switched off as well.
        EXPECT_EQ(slot->_activeContainer->activeSelf(), i < 2) << "lit up to the tokens owned";
    }
    // The level boxes: the level reached, the one the tokens go to, and the
    // two after it.
    EXPECT_EQ(carousel->unlockedRewardBox()->_rewardLabel->text(), "x3");
    // The current box carries the next level, x4, and not the multiplier in force; it is also the
    // box that repeats the token progress.
    EXPECT_EQ(carousel->currentRewardBox()->_rewardLabel->text(), "x4");
    EXPECT_EQ(carousel->currentRewardBox()->_currentRewardLabel->text(), "2/5");
    EXPECT_EQ(carousel->lockedRewardBox()->_rewardLabel->text(), "x5");
    EXPECT_EQ(carousel->jokerRewardBox()->_rewardLabel->text(), "x6");
    EXPECT_EQ(carousel->lockedRewardBox()->_currentRewardLabel->text(), "");
}

} // namespace
