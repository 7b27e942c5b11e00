/*
 * Declares a component that holds one label reference and passes text to it.
 */
#pragma once
// The info line under the profile's score-multiplier block.

#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class ScoreMultiplierInfoContainer : public Engine::Behaviour {
public:
    // Not owned, and may be null, in which case SetInfoText does nothing.
    Engine::Label* _infoText = nullptr;

    void SetInfoText(const std::string& text);

    static void Reflect(Engine::TypeBuilder<ScoreMultiplierInfoContainer>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    // Must remap each scene pointer added to this class.
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::UI::Presentation
