#pragma once
// Render and physics layer names. The first six are the engine's own; the
// rest must exist in the project settings.

namespace Vellgate::App::Build {

struct Layers {
    static constexpr const char* Default = "Default";
    static constexpr const char* TransparentFX = "TransparentFX";
    static constexpr const char* Ignore_Raycast = "Ignore Raycast";
    static constexpr const char* Water = "Water";
    static constexpr const char* UI = "UI";
    static constexpr const char* PostProcessing = "PostProcessing";
    static constexpr const char* PathColliders = "PathColliders";
    static constexpr const char* InteractableObject = "InteractableObject";
    static constexpr const char* InteractableObjectDetection = "InteractableObjectDetection";
    static constexpr const char* Character = "Character";
    static constexpr const char* Camera = "Camera";
    static constexpr const char* CoinPickup = "CoinPickup";
    static constexpr const char* UI2 = "UI+2";
    static constexpr const char* _3DGUI = "3DGUI";
    static constexpr const char* UI1 = "UI+1";
    static constexpr const char* CharacterTriggers = "CharacterTriggers";
    static constexpr const char* ParallaxBackground = "ParallaxBackground";
    static constexpr const char* CustomRender = "CustomRender";
    static constexpr const char* NoRender = "NoRender";
    static constexpr const char* CharacterIgnoreCollisions = "CharacterIgnoreCollisions";
    static constexpr const char* LaserScanner = "LaserScanner";
    static constexpr const char* Scannable = "Scannable";
    static constexpr const char* ProjectionLayer = "ProjectionLayer";
};

} // namespace Vellgate::App::Build
