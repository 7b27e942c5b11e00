#pragma once
// The image of the city's loading background, for the screens shown while
// it is still loaded (the age, consent and tracking screens of the first
// start): the background image takes the loading background's sprite when
// a loading background with an image is in the scene, and keeps its own
// look otherwise. Returns whether a sprite was taken.

namespace Engine {
class Image;
}

namespace Vellgate::Shop {

bool ApplyLoadingBackground(Engine::Image* background);

} // namespace Vellgate::Shop
