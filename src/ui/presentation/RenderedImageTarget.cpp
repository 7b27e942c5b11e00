/*
 * Tags a scene object with the image it came from and counts such tags, in development builds
 * only.
 */
#include "ui/presentation/RenderedImageTarget.h"

#if defined(VG_DEVELOPMENT_BUILD)

#include "core/util/ComponentExtensions.h"
#include "core/util/SceneObjectExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "ui/presentation/RenderedImage.h"

#include <vector>

namespace Vellgate::UI::Presentation {

// Reuses a marker already on the object, so a second call overwrites the earlier source. The path
// is taken as text at this moment and does not follow later moves or renames; a null source stores
// an empty path.
RenderedImageTarget* RenderedImageTarget::SetSource(Engine::SceneObject* obj, RenderedImage* source) {
    if (!obj) return nullptr;
    auto* target = Vellgate::Core::Util::SceneObjectExtensions::GetOrAdd<RenderedImageTarget>(obj);
    target->_source = source;
    target->_sourcePath =
        source ? Vellgate::Core::Util::ComponentExtensions::GetFullHierarchyPath(source) : std::string();
    return target;
}

int RenderedImageTarget::WarnIfThereAreActiveRenderedImageObjects() {
    std::vector<RenderedImageTarget*> targets;
    // Passing true includes markers on inactive objects in the count.
    Engine::SceneObject::FindObjectsOfType(targets, true);
    return static_cast<int>(targets.size());
}

// The copy starts with the same _source pointer and path text as the original.
std::unique_ptr<Engine::Component> RenderedImageTarget::Clone() const {
    return std::unique_ptr<Engine::Component>(new RenderedImageTarget(*this));
}

void RenderedImageTarget::Reflect(Engine::TypeBuilder<RenderedImageTarget>& t) {
    t.Name("RenderedImageTarget")
        .Base<Engine::Behaviour>()
        .Field("_source", &RenderedImageTarget::_source)
        .Field("_sourcePath", &RenderedImageTarget::_sourcePath);
}

} // namespace Vellgate::UI::Presentation

#endif
