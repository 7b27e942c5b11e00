#include "ui/core/ButtonAudio.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::UI::Core {

ButtonAudio::ButtonAudio() = default;

ButtonAudio::ButtonAudio(const ButtonAudio& other)
    : Engine::Behaviour(other), _audioDefinition(other._audioDefinition), _targetButton(other._targetButton) {}

ButtonAudio::~ButtonAudio() = default;

void ButtonAudio::Start() {
    if (!_targetButton || _audioDefinition.empty() || !ViewServices::installed()) return;
    _audioInstance = View::system().CreateSound(_audioDefinition);
    if (!_audioInstance) return;
    _clicked = _targetButton->onClick().Subscribe([this] { _audioInstance->Play(); });
}

void ButtonAudio::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _targetButton = map.Map(_targetButton);
}

void ButtonAudio::Reflect(Engine::TypeBuilder<ButtonAudio>& t) {
    t.Name("ButtonAudio")
        .Base<Engine::Behaviour>()
        .Field("_audioDefinition", &ButtonAudio::_audioDefinition)
        .Field("_targetButton", &ButtonAudio::_targetButton);
}

} // namespace Vellgate::UI::Core
