/*
 * Ties a model instance to the showing of a view: Showing asks the rendered image on the same
 * element for one, and Hiding gives it back through RemoveObject.
 */
#include "ui/core/RenderedImageSource.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/core/View.h"
#include "ui/presentation/RenderedImage.h"

namespace Vellgate::UI::Core {

void RenderedImageSource::Showing() {
    if (!_template || _addedObject) return;
    auto* image = sceneObject()->GetComponent<Presentation::RenderedImage>();
    if (!image) return;
    _addedObject = image->InstantiateAndAddObject(*_template, &_transformSetup);
}

void RenderedImageSource::Hiding() {
    if (Engine::SceneObject* added = _addedObject.get()) {
        if (auto* image = sceneObject()->GetComponent<Presentation::RenderedImage>()) image->RemoveObject(added);
    }
    // Cleared even when the image is gone, so the next Showing can add a new one.
    _addedObject = nullptr;
}

std::unique_ptr<Engine::Component> RenderedImageSource::Clone() const {
    auto copy = std::unique_ptr<RenderedImageSource>(new RenderedImageSource(*this));
    // The copied handle names the original's instance; kept, it would make the clone's Showing
    // return early.
    copy->_addedObject = nullptr;
    return copy;
}

void RenderedImageSource::Reflect(Engine::TypeBuilder<RenderedImageSource>& t) {
    t.Name("RenderedImageSource").Base<Engine::Behaviour>().Field("_template", &RenderedImageSource::_template);
}

} // namespace Vellgate::UI::Core
