#pragma once
// The slide-in of a bonus event whose last tier was reached: its title is
// the text of the payload's key in the current language.

#include "ui/core/SlideIn.h"
#include "ui/menu/SlideInRegistry.h"

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class BonusEventCompletedSlideIn : public Core::SlideInOf<BonusEventCompletedSlideInPayload> {
public:
    using Payload = BonusEventCompletedSlideInPayload;

    Engine::Label* _titleLabel = nullptr;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BonusEventCompletedSlideIn>& t);

protected:
    void Showing() override;
};

} // namespace Vellgate::UI::Menu
