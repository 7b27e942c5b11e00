#pragma once
// A UI element that shows 3D objects through its own camera. Least form:
// the objects added to it (instantiated under its object, placed by a
// TransformSetup) and its camera settings; drawing them comes with the
// presentation issue.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/presentation/CameraSettings.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Presentation {

struct TransformSetup;

class RenderedImage : public Engine::Behaviour {
public:
    // The instance of template, registered as added.
    Engine::SceneObject* InstantiateAndAddObject(const Engine::SceneObject& templateObject,
                                                 const TransformSetup* transformSetup);
    // Destroys addedObject when it was added here; otherwise nothing.
    void RemoveObject(Engine::SceneObject* addedObject);
    // Destroys every object added here.
    void Clear();
    int addedCount() const;
    CameraSettings& cameraSettings() { return _cameraSettings; }

    static void Reflect(Engine::TypeBuilder<RenderedImage>& t);

private:
    std::vector<Engine::Handle<Engine::SceneObject>> _added;
    CameraSettings _cameraSettings;
};

} // namespace Vellgate::UI::Presentation
