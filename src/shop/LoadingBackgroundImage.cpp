/*
 * Copies the sprite of the scene's loading background onto the given image; each check comes
 * before the single write, so a false return leaves the image untouched.
 */
#include "shop/LoadingBackgroundImage.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "level/art/LoadingBackgroundContainer.h"

namespace Vellgate::Shop {

bool ApplyLoadingBackground(Engine::Image* background) {
    if (!background) return false;
    auto* container = Engine::SceneObject::FindObjectOfType<Level::Art::LoadingBackgroundContainer>(true);
    if (!container || container->loadImage().empty()) return false;
    background->setSprite(container->loadImage());
    return true;
}

} // namespace Vellgate::Shop
