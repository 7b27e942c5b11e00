#pragma once
// An invisible graphic that only catches touches: it draws nothing and
// never asks for a rebuild, but while enabled it stops pointer rays like
// any graphic (the onboarding's input blockers).

#include "engine/ui/Graphic.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class Widget : public Engine::Graphic {
public:
    Widget() = default;
    void AppendQuads(const Engine::Canvas& canvas, Engine::DrawList& list) const override { (void)canvas, (void)list; }
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::unique_ptr<Engine::Component>(new Widget(*this));
    }

    static void Reflect(Engine::TypeBuilder<Widget>& t);
};

} // namespace Vellgate::UI::Core
