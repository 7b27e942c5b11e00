/*
 * Holds two designer references and keeps them right when the object is cloned.
 */
#include "ui/core/LowMemoryReferences.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"

namespace Vellgate::UI::Core {

void LowMemoryReferences::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The copy constructor leaves both pointers naming the source's objects, so each is passed
    // through the map to find its counterpart in the copy.
    _canvas = map.Map(_canvas);
    _memoryLabel = map.Map(_memoryLabel);
}

void LowMemoryReferences::Reflect(Engine::TypeBuilder<LowMemoryReferences>& t) {
    t.Name("LowMemoryReferences")
        .Base<Engine::Behaviour>()
        .Field("_canvas", &LowMemoryReferences::_canvas)
        .Field("_memoryLabel", &LowMemoryReferences::_memoryLabel);
}

} // namespace Vellgate::UI::Core
