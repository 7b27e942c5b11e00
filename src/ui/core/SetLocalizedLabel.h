#pragma once
// Shows the text of its key on the label of its own object, set again
// each time it is enabled. The text service comes from the view services;
// before they are installed, or without a label, nothing changes.

#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"

#include <string>

namespace Engine {
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class SetLocalizedLabel : public Engine::Behaviour {
public:
    Localization::StringIDKey _key;

    static void Reflect(Engine::TypeBuilder<SetLocalizedLabel>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    // The text the label shows for a looked-up text.
    virtual std::string Compose(const std::string& text) { return text; }

    Engine::Label* _label = nullptr;
};

} // namespace Vellgate::UI::Core
