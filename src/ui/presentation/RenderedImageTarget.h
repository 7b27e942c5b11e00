#pragma once
// Development builds only: a marker on a scene object telling which
// rendered image it was made for (_source, and _sourcePath, the image's
// hierarchy path from its root, names joined by "/"), for finding models
// left behind by an image while debugging. SetSource puts it on an object
// (adding one when there is none); WarnIfThereAreActiveRenderedImageObjects
// goes over every marker of the loaded scenes and reports nothing yet.
// Nothing in the game calls either.

#if defined(VG_DEVELOPMENT_BUILD)

#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class RenderedImage;

class RenderedImageTarget : public Engine::Behaviour {
public:
    RenderedImage* _source = nullptr;
    std::string _sourcePath;

    static RenderedImageTarget* SetSource(Engine::SceneObject* obj, RenderedImage* source);
    // The number of markers in the loaded scenes, active or not.
    static int WarnIfThereAreActiveRenderedImageObjects();

    std::unique_ptr<Engine::Component> Clone() const override;
    static void Reflect(Engine::TypeBuilder<RenderedImageTarget>& t);
};

} // namespace Vellgate::UI::Presentation

#endif
