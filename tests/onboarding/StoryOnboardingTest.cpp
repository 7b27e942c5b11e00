// The character stories as built sequences (their exact steps) and as
// played in the onboarding view, without the popup: the background wait
// ends at once when no story popup is on screen.
#include "../run/MemorySaveGame.h"
#include "OnboardingFixture.h"
#include "core/logging/Log.h"
#include "crew/CharacterParameters.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeBuilder.h"
#include "localization/LocalizationChecks.h"
#include "localization/LocalizationTypes.h"
#include "onboarding/ChangeDialogSequence.h"
#include "onboarding/FlashCharacterOnboardingData.h"
#include "onboarding/HideCharacterSequence.h"
#include "onboarding/HideDialogSequence.h"
#include "onboarding/KikoCharacterOnboardingData.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/RunActionSequence.h"
#include "onboarding/ScaleCharacterSequence.h"
#include "onboarding/SetInputActiveSequence.h"
#include "onboarding/ShowCharacterSequence.h"
#include "onboarding/ShowDialogSequence.h"
#include "onboarding/WaitForBackgroundClickedSequence.h"
#include "onboarding/WaitWhileSequence.h"
#include "onboarding/WrenCharacterOnboardingData.h"
#include "onboarding/ZolaCharacterOnboardingData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace Vellgate::Onboarding;
using namespace Vellgate::Onboarding::Testing;
using Vellgate::Crew::CharacterParameters;
using Vellgate::Localization::StringIDKey;
using Vellgate::UI::Presentation::CharacterAnimation;
using Vellgate::UI::Presentation::ShowSide;

namespace {

// Checks the character stories in two ways: the steps of a built sequence are turned into lines of
// text and compared with an expected script, and sequences are played in the view with simulated
// taps. Calling sequence() on a story builds its steps from the characters, line keys and save key
// in its fields, so those must be filled first. Describe and Side produce the text, Script the
// expected list, and TapThrough does the playing. The last test leaves the view aside and runs the
// localization check over content files in a temporary folder.
const char* Side(ShowSide side) { return side == ShowSide::Right ? "R" : side == ShowSide::Left ? "L" : "?"; }

// One line per step: its kind, side, target and text; "||" marks a step
// that runs in parallel.
std::string Describe(const AbstractSequence& step) {
    // A step that matches no branch becomes "?", which no script contains, so a new kind of step
    // in a story fails the comparison until it gets a branch here. As an example, a right-hand
    // scale step with x above 1 that runs in parallel gives "ScaleUp R ||".
    std::string text;
    if (auto* s = dynamic_cast<const SetInputActiveSequence*>(&step))
        text = std::string("Input background ") + (s->backgroundInputActive() ? "on" : "off") + " foreground " +
               (s->foregroundInputActive() ? "on" : "off");
    else if (dynamic_cast<const WaitWhileSequence*>(&step)) text = "WaitWhile";
    else if (auto* s = dynamic_cast<const ShowCharacterSequence*>(&step))
        text = std::string("ShowCharacter ") + Side(s->side()) + " " +
               (s->character() ? s->character()->id() : "none") +
               (s->animation() == CharacterAnimation::Still ? " Still" : "");
    else if (auto* s = dynamic_cast<const ScaleCharacterSequence*>(&step))
        text = std::string(s->scale().x > 1.0f ? "ScaleUp " : "ScaleReset ") + Side(s->side());
    else if (auto* s = dynamic_cast<const ShowDialogSequence*>(&step))
        text = std::string("ShowDialog ") + Side(s->side()) + " " + s->message();
    else if (auto* s = dynamic_cast<const ChangeDialogSequence*>(&step))
        text = std::string("ChangeDialog ") + Side(s->side()) + " " + s->message();
    else if (auto* s = dynamic_cast<const WaitForBackgroundClickedSequence*>(&step))
        text = std::string("Tap") + (s->showTapToContinue() ? " label" : "") + (s->timeout() > 0 ? " timed" : "");
    else if (dynamic_cast<const HideDialogSequence*>(&step)) text = "HideDialog";
    else if (auto* s = dynamic_cast<const HideCharacterSequence*>(&step))
        text = std::string("HideCharacter ") + Side(s->side());
    else if (dynamic_cast<const RunActionSequence*>(&step)) text = "Action";
    else text = "?";
    return text + (step.runInParallel() ? " ||" : "");
}

// Owns the key and the characters whose addresses the stories take, so a story must not be used
// once its fixture is gone.
class StoryOnboardingTest : public OnboardingFixture {
protected:
    // Save keys find their save game through a function set on the type, not on the single key, so
    // it is installed before a test uses one. The save member is declared further down but already
    // exists here, as members are initialized before the constructor body runs.
    StoryOnboardingTest() {
        OnboardingSaveKey::InitializeType(
            [this] { return std::static_pointer_cast<Vellgate::Persistence::Save::ISaveGame>(save); });
        key.setName("StoryKey");
        // Describe prints a character's id, and the scripts expect these names in its place.
        for (auto [asset, name] :
             {std::pair{&wren, "Wren"}, {&kiko, "Kiko"}, {&jet, "Jet"}, {&flash, "Flash"}, {&zola, "Zola"}})
            asset->setName(name);
        errorsLogged = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
            [this](Vellgate::Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                // Warnings and lower levels are left out, so they do not disturb a test that
                // counts errors.
                if (level >= Vellgate::Core::Logging::LogLevel::Error)
                    errors.push_back(tag + ": " + std::string(message));
            });
    }
    // The installed function captures this fixture and would otherwise stay on the type after the
    // fixture is destroyed.
    ~StoryOnboardingTest() override { OnboardingSaveKey::ResetTypeForTests(); }

    // Makes a new story on every call, but all of them share the fixture's key and characters. A
    // test that checks the lines fills strings->texts itself before it reads the sequence.
    std::shared_ptr<WrenCharacterOnboardingData> Wren() {
        auto story = std::make_shared<WrenCharacterOnboardingData>();
        story->_characterSaveKey = &key;
        story->_wrenCharacter = &wren;
        story->_kikoCharacter = &kiko;
        story->_wrenFirstDialog = StringIDKey("WrenOnboardingFirstDialog");
        story->_kikoResponseDialog = StringIDKey("WrenOnboardingFirstResponse");
        return story;
    }
    // Plays the story, tapping at each wait for a tap; the texts the dialog
    // showed at each tap.
    std::vector<std::string> TapThrough(const std::shared_ptr<OnboardingSequence>& sequence) {
        auto handle = ui->QueueOnboardingSequence(sequence);
        std::vector<std::string> shown;
        // Gives up after 2000 frames, about 33 s at 60 Hz, so a stalled story fails the state
        // check below instead of hanging the run.
        for (int frame = 0; frame < 2000 && handle->state() != State::Done; ++frame) {
            // Taps can fall on frames 29, 59, 89 and so on. The 30 frames between them are longer
            // than the 0.1 s (6 frames) a tapped label takes to fade out, so a wait that has had
            // its tap is over by the next one and its line is not recorded twice.
            if (dynamic_cast<WaitForBackgroundClickedSequence*>(sequence->activeSequence()) && frame % 30 == 29) {
                // Read before the click, which lets the sequence go on to the next line.
                shown.push_back(dialog()->_text->text());
                backgroundButton->Click();
            }
            Frames(1);
        }
        EXPECT_EQ(handle->state(), State::Done);
        return shown;
    }

    std::shared_ptr<Vellgate::Tests::MemorySaveGame> save = std::make_shared<Vellgate::Tests::MemorySaveGame>();
    OnboardingSaveKey key;
    CharacterParameters wren, kiko, jet, flash, zola;
    std::vector<std::string> errors;
    // Declared after errors and so destroyed before it, as its handler writes into that vector.
    Engine::Subscription errorsLogged;
};

// The script every story follows around its own lines.
std::vector<std::string> Script(const std::string& right, const std::string& left, bool still,
                                const std::vector<std::string>& lines) {
    // Two lines give 4 opening, 8 line and 5 closing steps, 17 in all; three lines give 21. The
    // right portrait is shown in parallel, so the left one does not wait for it.
    std::vector<std::string> steps = {"Input background off foreground on", "WaitWhile",
                                      "ShowCharacter R " + right + " ||",
                                      "ShowCharacter L " + left + (still ? " Still" : "")};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string side = i % 2 == 0 ? "R" : "L";
        steps.push_back("ScaleUp " + side + " ||");
        steps.push_back((i == 0 ? "ShowDialog " : "ChangeDialog ") + side + " " + lines[i]);
        steps.push_back("Tap label");
        steps.push_back("ScaleReset " + side);
    }
    // The portraits leave as they came, the right one in parallel. Input is back on before the
    // final action runs.
    for (const char* end :
         {"HideDialog", "HideCharacter R ||", "HideCharacter L", "Input background on foreground on", "Action"})
        steps.push_back(end);
    return steps;
}

TEST_F(StoryOnboardingTest, EachStoryBuildsItsScriptWithItsSpeakersAndLocalizedLinesInOrder) {
    // The steps are compared by their localized text, so the table is filled before a sequence is
    // read. Each text is the story's initial and the line's number, which makes a line from the
    // wrong story or out of turn easy to spot in a failure.
    strings->texts = {{"WrenOnboardingFirstDialog", "w1"},    {"WrenOnboardingFirstResponse", "w2"},
                      {"KikoOnboardingFirstDialog", "k1"},    {"KikoOnboardingFirstResponse", "k2"},
                      {"KikoOnboardingSecondDialog", "k3"},   {"FlashOnboardingFirstDialog", "f1"},
                      {"FlashOnboardingFirstResponse", "f2"}, {"ZolaOnboardingFirstDialog", "z1"},
                      {"ZolaOnboardingResponseDialog", "z2"}, {"ZolaOnboardingSecondDialog", "z3"}};
    auto kikoStory = std::make_shared<KikoCharacterOnboardingData>();
    kikoStory->_rightCharacter = &kiko;
    kikoStory->_leftCharacter = &jet;
    kikoStory->_kikoFirstDialog = StringIDKey("KikoOnboardingFirstDialog");
    kikoStory->_jetResponseDialog = StringIDKey("KikoOnboardingFirstResponse");
    kikoStory->_kikoSecondDialog = StringIDKey("KikoOnboardingSecondDialog");
    auto flashStory = std::make_shared<FlashCharacterOnboardingData>();
    flashStory->_flashCharacter = &flash;
    flashStory->_jetCharacter = &jet;
    flashStory->_flashFirstDialog = StringIDKey("FlashOnboardingFirstDialog");
    flashStory->_jetResponseDialog = StringIDKey("FlashOnboardingFirstResponse");
    auto zolaStory = std::make_shared<ZolaCharacterOnboardingData>();
    // Jet opens this story, so the script expects Jet on the right and Zola on the left, and
    // Zola's portrait as a still.
    zolaStory->_jetCharacter = &jet;
    zolaStory->_zolaCharacter = &zola;
    zolaStory->_jetFirstDialog = StringIDKey("ZolaOnboardingFirstDialog");
    zolaStory->_zolaResponseDialog = StringIDKey("ZolaOnboardingResponseDialog");
    zolaStory->_jetSecondDialog = StringIDKey("ZolaOnboardingSecondDialog");

    const struct {
        const char* name;
        std::shared_ptr<CharacterOnboardingData> story;
        std::vector<std::string> steps;
    } cases[] = {
        {"Wren", Wren(), Script("Wren", "Kiko", false, {"w1", "w2"})},
        {"Kiko", kikoStory, Script("Kiko", "Jet", false, {"k1", "k2", "k3"})},
        {"Flash", flashStory, Script("Flash", "Jet", false, {"f1", "f2"})},
        {"Zola", zolaStory, Script("Jet", "Zola", true, {"z1", "z2", "z3"})},
    };
    for (const auto& c : cases) {
        std::shared_ptr<OnboardingSequence> sequence = c.story->sequence();
        // Stops the test here, as the loop below would dereference a null sequence.
        ASSERT_NE(sequence, nullptr) << c.name;
        std::vector<std::string> steps;
        for (const auto& step : sequence->sequences())
            steps.push_back(Describe(*step));
        EXPECT_EQ(steps, c.steps) << c.name;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(StoryOnboardingTest, EveryReadBuildsAnIndependentSequenceThatPlaysToTheKeyOnOneTapPerLine) {
    strings->texts = {{"WrenOnboardingFirstDialog", "first"}, {"WrenOnboardingFirstResponse", "answer"}};
    auto story = Wren();
    // Both are built before either is played; one built afterwards could not show whether the
    // first play disturbs it.
    std::shared_ptr<OnboardingSequence> one = story->sequence();
    std::shared_ptr<OnboardingSequence> two = story->sequence();
    ASSERT_NE(one, two);
    // Two different sequence objects could still hold the same steps, and what the first play left
    // in a shared step would reach the second.
    for (std::size_t i = 0; i < one->sequences().size(); ++i)
        EXPECT_NE(one->sequences()[i], two->sequences()[i]) << "step " << i;

    EXPECT_EQ(TapThrough(one), (std::vector<std::string>{"first", "answer"}));
    EXPECT_TRUE(key.completed());
    EXPECT_FALSE(references->inputBlocker()->enabled()) << "input is back";
    // The second one was untouched by the first play and plays on its own.
    key.setCompleted(false);
    // The key is cleared beforehand, or the value left by the first play would satisfy the check
    // that follows.
    EXPECT_EQ(TapThrough(two), (std::vector<std::string>{"first", "answer"}));
    EXPECT_TRUE(key.completed());
}

TEST_F(StoryOnboardingTest, FinishedEarlyTheKeyIsCompletedAndDialogAndPortraitsAreHidden) {
    std::shared_ptr<OnboardingSequence> sequence = Wren()->sequence();
    auto handle = ui->QueueOnboardingSequence(sequence);
    // Runs for at most 300 frames (5 s) until a tap wait is active; the dialog has been shown by
    // then, so Finish has something to hide.
    for (int frame = 0; frame < 300 && !dynamic_cast<WaitForBackgroundClickedSequence*>(sequence->activeSequence());
         ++frame)
        Frames(1);
    ASSERT_TRUE(dialog()->sceneObject()->activeSelf());
    handle->Finish();
    RunUntilDone(handle);
    EXPECT_EQ(handle->state(), State::Done);
    EXPECT_TRUE(key.completed());
    // Scale is checked instead of activeSelf, because a dialog hide in its instant form leaves the
    // box active at scale 0.
    EXPECT_EQ(Scale(dialog()), 0.0f);
}

TEST_F(StoryOnboardingTest, AStoryMissingACharacterLogsOneErrorAndHasNoSequence) {
    auto story = Wren();
    // The rest of the story is complete, so the one error must come from this field and carry its
    // name.
    story->_kikoCharacter = nullptr;
    EXPECT_EQ(story->sequence(), nullptr);
    // An ASSERT, since the next checks index errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("CharacterOnboardingData"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("_kikoCharacter"), std::string::npos) << errors[0];
    EXPECT_FALSE(key.completed());
}

// The content check reads a story's line keys as every text key content
// names: one missing from the English table is refused with its name and
// the story's field.
TEST(StoryOnboardingContent, ALineKeyMissingFromTheEnglishTableIsRefusedWithItsName) {
    auto& registry = Engine::TypeRegistry::Default();
    Vellgate::Localization::RegisterLocalizationTypes(registry);
    registry.Register<OnboardingSaveKey>();
    registry.Register<CharacterOnboardingData>();
    registry.Register<WrenCharacterOnboardingData>();
    // The process id keeps test processes that run side by side out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("vellgate-story-texts-" + std::to_string(::getpid()));
    // Files left by an earlier process with the same id would otherwise be checked along with the
    // new ones.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Localization");
    std::filesystem::create_directories(root / "Onboarding/Stories");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the database reads it. The table has the first line's key and lacks the response's,
    // which makes one problem the expected count.
    std::ofstream(root / "Localization/en.json") << R"({"WrenOnboardingFirstDialog": "Hello"})";
    std::ofstream(root / "Onboarding/Stories/WrenStory.json")
        << R"({"type": "WrenCharacterOnboardingData", "fields": {"_wrenFirstDialog": {"_key": "WrenOnboardingFirstDialog"},
              "_kikoResponseDialog": {"_key": "WrenOnboardingFirstResponse"}}})";
    std::vector<std::string> messages;
    {
        // The inner scope destroys the database before its folder is removed; the messages are
        // copied out as strings first.
        Engine::AssetDatabase database(root);
        for (const auto& problem : Vellgate::Localization::LocalizationChecks::Run(database))
            messages.push_back(problem.message);
    }
    // Done ahead of the checks, because a failing ASSERT returns at once and would leave the
    // folder behind.
    std::filesystem::remove_all(root);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("lacks the text 'WrenOnboardingFirstResponse'"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("WrenCharacterOnboardingData._kikoResponseDialog"), std::string::npos) << messages[0];
}

} // namespace
