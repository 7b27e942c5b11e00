#pragma once
// Keeps several labels on one text. On creation an empty shared text is
// taken from the first label and set on all; with no labels the error
// "No texts were assigned!" is logged (setting text then only stores it).

#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class SynchronizedLabels : public Engine::Behaviour {
public:
    static constexpr const char* NoTextsMessage = "No texts were assigned!";

    std::vector<Engine::Label*> _texts;
    std::string _text;

    const std::string& text() const { return _text; }
    void setText(std::string value);

    // A copy (an instantiated template) keeps its own labels.
    void OnCloned(const Engine::CloneMap& map) override;

    static void Reflect(Engine::TypeBuilder<SynchronizedLabels>& t);

protected:
    void Awake() override;
};

} // namespace Vellgate::UI::Core
