#pragma once
// The parts of an in-run feedback that its transition animates: the moving
// body, its group alpha and the background band that widens.

#include "engine/scene/Behaviour.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class TTTransitionReferences : public Engine::Behaviour {
public:
    Engine::RectTransform* rectTransform = nullptr;
    Engine::CanvasGroup* canvasGroup = nullptr;
    Engine::RectTransform* flashBackground = nullptr;

    static void Reflect(Engine::TypeBuilder<TTTransitionReferences>& t);
};

} // namespace Vellgate::UI::Core
