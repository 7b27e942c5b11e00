/*
 * Starts the whole game through the startup harness and checks what start-up put together: audio
 * for the menu state, the quality and lag services, the log levels and the crash reporter's keys.
 * A second test carries a save folder from one game to another to show that muted music survives.
 * The fixture installs its own platform SDK and replaces one binding before the game starts,
 * because both have to be in place when start-up reads them. The SDK writes its calls to the
 * fixture's journal, where the first test counts them.
 */
#include "StartupHarness.h"
#include "app/audio/AudioAppState.h"
#include "app/audio/AudioInstance.h"
#include "app/audio/AudioSystem.h"
#include "app/audio/IAudioSystem.h"
#include "app/audio/StateBasedAudio.h"
#include "app/build/BuildInformation.h"
#include "app/build/ISignatureProvider.h"
#include "app/device/FrameTimingReporter.h"
#include "app/device/IPerformanceHelper.h"
#include "app/device/IQualityPerformanceService.h"
#include "app/device/LocalPerformanceTuner.h"
#include "app/device/QualityService.h"
#include "core/injection/Resolver.h"
#include "core/logging/LogData.h"
#include "engine/platform/AppPlatformSdk.h"
#include "engine/platform/ManualExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/platform/VirtualClock.h"
#include "persistence/save/ChangeablePreferencesSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// Answers with a fixed signature, so the crash report's PackageSignature can be compared with a
// known text on any machine.
class SignedPackage final : public App::Build::ISignatureProvider {
public:
    const std::string& packageSignature() const override { return _signature; }

private:
    std::string _signature = "5f:3a:signed";
};

// The game as vellgate starts it, with the platform SDK's stand-in
// installed so its crash reporter can be read.
class AssemblyTest : public ::testing::Test {
protected:
    // The SDK and the binding change come before Start, the rest after it. The helper returns void
    // because ASSERT_GT can only leave a void function.
    void StartGame(StartupHarness& game) {
        sdk = std::make_shared<Engine::AppPlatformSdk>(journal, script, executor, clock);
        App::Build::AnalyticsSdkInitializer::SetSdk(sdk);
        game.settings.adjustBindings = [](Core::Injection::Resolver& r) {
            // The game's own provider is unbound first, so that SignedPackage takes its place
            // instead of being bound beside it.
            r.Unbind<App::Build::ISignatureProvider>();
            r.ResultOf([] {
                 return std::shared_ptr<App::Build::ISignatureProvider>(std::make_shared<SignedPackage>());
             }).Resolves<App::Build::ISignatureProvider>();
        };
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
    }

    // Reads the volume through the concrete AudioSystem. A function returning a float can't use
    // ASSERT, so a failed cast is recorded with EXPECT and answered with 0.
    static float MusicVolume() {
        auto audio = std::dynamic_pointer_cast<App::Audio::AudioSystem>(Service::Get<App::Audio::IAudioSystem>());
        EXPECT_NE(audio, nullptr);
        return audio ? audio->GetParameter(App::Audio::AudioSystem::MusicVolumeParam) : 0.0f;
    }

    // These four are declared before sdk, which is built over them. Members are destroyed in
    // reverse order, so the fixture lets go of its sdk pointer first.
    Engine::PlatformJournal journal;
    Engine::PlatformScript script;
    Engine::VirtualClock clock;
    Engine::ManualExecutor executor;
    std::shared_ptr<Engine::AppPlatformSdk> sdk;
};

TEST_F(AssemblyTest, AfterStartUpAudioQualityAndLagTrackingRunAndTheLogAndCrashReportAreSet) {
    StartupHarness game{"assembly"};
    StartGame(game);

    EXPECT_NE(Service::Get<App::Audio::IAudioSystem>(), nullptr);
    auto stateAudio = Service::Get<App::Audio::StateBasedAudio>();
    ASSERT_NE(stateAudio, nullptr);
    EXPECT_NE(Service::Get<App::Device::QualityService>(), nullptr);
    EXPECT_NE(Service::Get<App::Device::IQualityPerformanceService>(), nullptr);
    EXPECT_NE(Service::Get<App::Device::IPerformanceHelper>(), nullptr);

    // Music on (a new save): the active snapshot's volume, not the mute.
    EXPECT_NE(MusicVolume(), App::Audio::AudioSystem::MinVolume);
    const auto& menuAudio = stateAudio->instancesFor(App::Audio::AudioAppState::Menu);
    // any_of is false for an empty list, so a missing set of instances is reported here as its own
    // failure.
    ASSERT_FALSE(menuAudio.empty());
    EXPECT_TRUE(std::any_of(menuAudio.begin(), menuAudio.end(), [](const auto& i) { return i->isPlaying(); }));
    // One playing instance is enough for the menu, but each run instance has to be silent while
    // the menu is up.
    for (const auto& i : stateAudio->instancesFor(App::Audio::AudioAppState::Run))
        EXPECT_FALSE(i->isPlaying());

    // The cast gives null both when no tuner is installed and when it is of another class.
    auto* tuner = dynamic_cast<App::Device::LocalPerformanceTuner*>(App::Device::FrameTimingReporter::tuner());
    ASSERT_NE(tuner, nullptr);
    const auto& calls = tuner->journal();
    // rfind with position 0 matches only at the start of an entry, so whatever follows the name
    // doesn't matter. Exactly one such call may have been made by now.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.rfind("SetFidelityParameters", 0) == 0; }),
              1);

    // The expected levels come from the game's own log asset, so editing that asset needs no
    // change here.
    auto asset = Core::Logging::LogData::LoadInstance(*game.database);
    std::vector<std::string> expectedTags;
    for (const auto& setting : asset->settings) {
        expectedTags.push_back(setting.tag);
        EXPECT_EQ(Core::Logging::Log::Create(setting.tag)->level(), setting.level) << setting.tag;
    }
    // Both lists are sorted because registration order is irrelevant. Comparing them whole also
    // catches a tag the asset doesn't list.
    std::vector<std::string> tags = Core::Logging::Log::GetTags();
    std::sort(tags.begin(), tags.end());
    std::sort(expectedTags.begin(), expectedTags.end());
    EXPECT_EQ(tags, expectedTags);

    EXPECT_EQ(sdk->crashReporter().customKey("BuildType"), App::Build::BuildInformation::buildType());
    EXPECT_EQ(sdk->crashReporter().customKey("BuildFlavor"), App::Build::BuildInformation::buildFlavor());
    EXPECT_EQ(sdk->crashReporter().customKey("PackageSignature"), "5f:3a:signed");
    // Counts calls, not distinct keys: setting BuildType twice would give 4 and fail.
    std::size_t buildKeys = 0;
    // The view on top and the run's chunk follow the game; the rest is set once.
    for (const auto& arguments : journal.CallsTo("CrashReporter.setCustomKey"))
        buildKeys += arguments[0] != "currentUI" && arguments[0] != "CurrentChunk";
    EXPECT_EQ(buildKeys, 3u) << journal.Describe();
    EXPECT_EQ(sdk->crashReporter().customKey("CurrentChunk"), "None") << "the prepared run is in no chunk yet";
    // The view on top follows the UI: the menu's screen once start-up is over.
    auto* screen = Service::Get<UI::Core::IUISystem>()->currentScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(sdk->crashReporter().customKey("currentUI"), screen->name());
}

TEST_F(AssemblyTest, MusicSwitchedOffAndSavedStartsMutedNextTime) {
    // The process id keeps test processes running side by side out of each other's folder.
    const auto saved =
        std::filesystem::temp_directory_path() / ("vellgate-assembly-saved-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saved);
    {
        // The inner scope ends the first game before the second one is built.
        StartupHarness first{"assembly-first"};
        StartGame(first);
        // This flips the setting instead of setting it, so it relies on a new save starting with
        // music on.
        Service::Get<App::Audio::IAudioSystem>()->ToggleMusic();
        EXPECT_EQ(MusicVolume(), App::Audio::AudioSystem::MinVolume);
        // The folder copy takes only what is on disk, so the change must be saved first.
        ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
        std::filesystem::copy(first.dataFolder, saved, std::filesystem::copy_options::recursive);
    }
    StartupHarness second{"assembly-second"};
    // The copy goes in after the harness has named its data folder and before StartGame, so
    // start-up loads the carried save. Files already there under the same names are overwritten.
    std::filesystem::copy(saved, second.dataFolder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove_all(saved);
    StartGame(second);
    EXPECT_EQ(MusicVolume(), App::Audio::AudioSystem::MinVolume);
    EXPECT_FALSE(Service::Get<Persistence::Save::ISaveGame>()->preferences().music());
}

} // namespace
} // namespace Vellgate::Tests
