#pragma once
// Marks its element as outside every layout: rows and grids neither place
// nor measure it.

#include "engine/scene/Behaviour.h"
#include "ui/core/ILayoutIgnorer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class IgnoreLayout : public Engine::Behaviour, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return true; }

    static void Reflect(Engine::TypeBuilder<IgnoreLayout>& t);
};

} // namespace Vellgate::UI::Core
