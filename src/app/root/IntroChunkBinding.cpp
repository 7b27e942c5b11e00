/*
 * Builds the intro menu context in the container and gives the intro chunks access to it and to
 * the main scene's intro look and sounds. Bind has to run before Wire, which resolves the menu and
 * searches the scene once, then installs three providers that answer on demand.
 */
#include "app/root/IntroChunkBinding.h"

#include "app/audio/IAudioSystem.h"
#include "app/audio/IntroChunkAudio.h"
#include "app/states/AppState.h"
#include "app/states/IntroMenuContext.h"
#include "core/injection/Resolver.h"
#include "core/states/IStateMachine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/IntroLevelChunk.h"
#include "rendering/IntroPresentation.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::App::Root {

void IntroChunkBinding::Bind(Core::Injection::Resolver& r) {
    r.ResultOf([](std::shared_ptr<UI::Core::IUISystem> ui,
                  std::shared_ptr<Core::States::IStateMachine<States::AppState>> machine) {
         return std::make_shared<States::IntroMenuContext>(std::move(ui), std::move(machine));
     }).ResolvesOwnType();
}

void IntroChunkBinding::Wire(Core::Injection::Resolver& r) {
    // Kept weakly, so the process-wide provider does not extend the menu's life beyond its
    // owner's.
    std::weak_ptr<States::IntroMenuContext> menu = r.Get<States::IntroMenuContext>();
    Engine::Handle<Rendering::IntroPresentation> look =
        Engine::SceneObject::FindObjectOfType<Rendering::IntroPresentation>(true);
    // The search happens only now, so the scene's parts must already exist; one placed later is
    // not picked up.
    Audio::IntroChunkAudio* placed = Engine::SceneObject::FindObjectOfType<Audio::IntroChunkAudio>(true);
    // Skipped when the scene has no intro sounds or no audio system is bound; the wiring still
    // completes.
    if (placed && r.HasBinding<Audio::IAudioSystem>()) placed->setAudioSystem(r.Get<Audio::IAudioSystem>());
    Engine::Handle<Audio::IntroChunkAudio> sounds = placed;
    // The menu's lock lasts only for the expression, so the raw pointer relies on the menu's other
    // owner and should be used at once.
    Level::IntroLevelChunk::InitializeType([look]() -> Level::IIntroPresentation* { return look.get(); },
                                           [sounds]() -> Level::IIntroAudio* { return sounds.get(); },
                                           [menu]() -> Level::IIntroMenu* { return menu.lock().get(); });
}

} // namespace Vellgate::App::Root
