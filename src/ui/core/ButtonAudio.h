#pragma once
// A button's click sound: at start it makes one sound of the named audio
// definition through the UI system and plays it on every click of the
// target button. The sound and the listener stay for the component's
// life. Without a button, a name or a sound the UI system can make (no
// factory, unknown definition) the button stays silent.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class IUISound;

class ButtonAudio : public Engine::Behaviour {
public:
    ButtonAudio();
    ButtonAudio(const ButtonAudio& other);
    ~ButtonAudio() override;

    // The audio definition's name, as the UI system's sounds take it.
    std::string _audioDefinition;
    Engine::Button* _targetButton = nullptr;

    IUISound* audioInstance() const { return _audioInstance.get(); }

    static void Reflect(Engine::TypeBuilder<ButtonAudio>& t);

protected:
    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    std::unique_ptr<IUISound> _audioInstance;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Core
