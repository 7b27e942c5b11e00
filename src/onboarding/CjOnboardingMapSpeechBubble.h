#pragma once
// A speech bubble that scales in with a text and out again (0.2 s each,
// out-back in, in-back out); isAnimating while a scale runs. Nothing in
// the game calls it: designer bindings (buttons, animation events) do.

#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

#include <memory>
#include <string>

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Onboarding {

class CjOnboardingMapSpeechBubble : public Engine::Behaviour {
public:
    Engine::Label* _text = nullptr;
    float _scaleInDuration = 0.2f;
    Engine::Ease _scaleInEase = Engine::Ease::OutBack;
    float _scaleOutDuration = 0.2f;
    Engine::Ease _scaleOutEase = Engine::Ease::InBack;

    void Init();
    void Show(const std::string& text);
    void Hide();
    bool isAnimating() const { return _isAnimating; }

    static void Reflect(Engine::TypeBuilder<CjOnboardingMapSpeechBubble>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void ScaleTo(float value, float duration, Engine::Ease ease);

    bool _isAnimating = false;
};

} // namespace Vellgate::Onboarding
