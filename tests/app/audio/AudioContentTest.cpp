// The shipped audio and device content loads through the registry and
// plays: the template's audio system comes up with its mixer, and a sound
// definition from content is heard through its group.

#include "AudioFixture.h"
#include "SourceTree.h"
#include "app/audio/AudioContentTypes.h"
#include "app/audio/StateBasedAudioData.h"
#include "app/device/CustomQualitySettingsData.h"
#include "app/device/DeviceContentTypes.h"
#include "app/device/SafeAreaData.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

using namespace AudioTest;

namespace {

class AudioContentTest : public AudioFixture {
protected:
    // The registry is reset before the database is made and before both Register calls, so the
    // audio and device types are registered after the reset and not wiped by it.
    AudioContentTest() {
        Engine::TypeRegistry::ResetDefaultForTests();
        database = std::make_unique<Engine::AssetDatabase>(TestSupport::ContentRoot());
        AudioContentTypes::Register(database->registry(), database->components());
        Vellgate::App::Device::DeviceContentTypes::Register(database->registry(), database->components());
    }
    ~AudioContentTest() override {
        // A derived destructor runs before the fixture's, so the templates go while the database,
        // the audio engine and the runtime are all still there.
        database->UnloadTemplates();
        database.reset();
    }
    std::unique_ptr<Engine::AssetDatabase> database;
};

TEST_F(AudioContentTest, TemplateAndDefinitionsLoadAndPlay) {
    Engine::SceneObject* root = database->LoadTemplate("Audio/AudioSystem");
    ASSERT_NE(root, nullptr);
    Engine::SceneObject* copy = runtime->scenes().Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    AudioSystem* s = copy->GetComponent<AudioSystem>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->idleSourceCount(), 32);
    ASSERT_NE(s->audioMixer(), nullptr);
    EXPECT_EQ(s->audioMixer()->FindMatchingGroups("Master/UI").size(), 1u);
    // MakeSystem is not used here, because the mixer and default snapshot are to come from the
    // content. These steps repeat the rest of its wiring: keep the pointer, set the providers,
    // give AudioInstance its system, and only then initialize.
    system = s;
    s->SetServiceProviders([this] { return std::shared_ptr<IAudioPreferences>(&prefs, [](auto*) {}); },
                           [this] { return std::shared_ptr<IMixerSnapshotSelector>(&selector, [](auto*) {}); });
    AudioInstance::InitializeType([s] { return std::shared_ptr<IAudioSystem>(s, [](auto*) {}); });
    s->Initialize();
    // At 60 frames a second this is the 0.5 s snapshot transition, 30 frames, and one more.
    Frames(31);
    // The shipped mixer gives -4 dB where the one built in the fixture gives -3, so the value also
    // shows which mixer is in use.
    EXPECT_FLOAT_EQ(s->GetParameter("musicVolume"), -4.0f);

    auto data = database->Load<StateBasedAudioData>("Audio/StateBasedAudioData");
    ASSERT_EQ(data->menuAudio().size(), 1u);
    AudioInstance music(data->menuAudio()[0]);
    music.Play();
    Frames(2);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.audioDefinition().outputGroup()->path(), "Master/Music");
    // Only the newest captured sample is looked at, and the absolute value lets either sign count
    // as sound.
    EXPECT_GT(std::fabs(device->captured().back()), 0.0f);
    music.Release();

    auto safe = database->Load<Vellgate::App::Device::SafeAreaData>("Device/SafeAreaData");
    EXPECT_EQ(safe->_safeAreas.size(), 3u);
    auto quality = database->Load<Vellgate::App::Device::CustomQualitySettingsData>("Device/CustomQualitySettingsData");
    EXPECT_FLOAT_EQ(quality->lowQualitySettings().fallbackRenderScale(), 0.85f);
}

} // namespace
