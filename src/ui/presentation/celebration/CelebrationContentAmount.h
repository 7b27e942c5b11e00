#pragma once
// One element of a celebration's amount row: the reward's icon and its
// paid amount, grouped with thin spaces from five digits on.

#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class Loot;
}

namespace Vellgate::UI::Core {
class HorizontalLayout;
}

namespace Vellgate::UI::Presentation {

class CelebrationContentAmount : public Engine::Behaviour {
public:
    // Designer data.
    Engine::Image* _icon = nullptr;
    Engine::Label* _label = nullptr;
    Core::HorizontalLayout* _layout = nullptr;

    void SetAmount(const Economy::Loot& loot);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CelebrationContentAmount>& t);
};

} // namespace Vellgate::UI::Presentation
