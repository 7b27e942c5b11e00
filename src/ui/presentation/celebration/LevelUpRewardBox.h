#pragma once
// A reward box of a level: done (checkmark), locked (lock) or unlocked
// (grown to 1.2 with its glow, stars and rays and the reward footer, and a
// white flash). Every state tween and move lasts _duration. ChangeState to
// the state the box is in, or to None, does nothing; the first activation
// enters _startState.
//
// Tint: SetMaterial gives the box its own copy of the overlay material on
// every overlay graphic (the first call also captures each overlay
// label's face, outline and underlay colours; later calls reset the tint
// to clear with alpha 0). SetMaterialColor(c) sets "_OverlayColor" to c
// at ColorOverlayOpacity and blends each overlay label halfway from its
// captured colours towards c; SetMaterialColorWithAlpha(c, a) does the
// same at alpha a and blend a. A box without its copy neither tints nor
// flashes.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "ui/presentation/celebration/LevelRewardState.h"
#include "ui/presentation/celebration/RewardBox.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class Graphic;
class Material;
class Tween;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class LevelUpRewardBox : public RewardBox {
public:
    static constexpr float ColorOverlayOpacity = 0.5f;
    static constexpr const char* OverlayColorProperty = "_OverlayColor";
    static constexpr float UnlockedScale = 1.2f;
    static constexpr float FooterLockedScaleX = 0.75f;
    static constexpr float FlashHold = 0.1f;

    LevelUpRewardBox() = default;
    // A copy (an instantiated template) takes the designer data only.
    LevelUpRewardBox(const LevelUpRewardBox& other);

    // Designer data.
    Engine::CanvasGroup* _glowCanvasGroup = nullptr;
    Engine::CanvasGroup* _starsGroup = nullptr;
    Engine::CanvasGroup* _raysGroup = nullptr;
    Engine::CanvasGroup* _levelRewardFooter = nullptr;
    Engine::CanvasGroup* _levelFooter = nullptr;
    std::vector<Engine::Graphic*> _colorOverlay;
    std::vector<Engine::Label*> _colorOverlayText;
    Engine::Graphic* _checkmark = nullptr;
    Engine::Graphic* _lock = nullptr;
    LevelRewardState _startState = LevelRewardState::Locked;
    Engine::Label* _currentRewardLabel = nullptr;
    Engine::Label* _rewardLabel = nullptr;
    float _duration = 0.2f;

    LevelRewardState state() const { return _state; }
    const std::shared_ptr<Engine::Material>& colorOverlayMaterialInstance() const {
        return _colorOverlayMaterialInstance;
    }
    // The overlay colour the box's copy holds (clear without a copy).
    Engine::Color overlayColor() const;

    void ChangeState(LevelRewardState newState);
    void SetMaterial(const Engine::Material& material);
    void SetMaterialColor(Engine::Color color);
    void SetMaterialColorWithAlpha(Engine::Color color, float alpha);
    // World position, at once or over _duration.
    void SetPosition(Engine::Vector3 position);
    std::shared_ptr<Engine::Tween> DoMove(Engine::Vector3 position);
    void SetRewardLabel(const std::string& text);
    void SetLabel(const std::string& text);
    // Puts the box's copy of the overlay material on its reward picture.
    void SetMaterialOnUITemplate();

    void OnEnable() override;
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<LevelUpRewardBox>& t);

    // A label's face, outline and underlay colours.
    struct TextColors {
        Engine::Color face;
        Engine::Color outline;
        Engine::Color underlay;
    };

private:
    void SetOverlayColor(Engine::Color color);
    void SetTextColors(Engine::Color color, float blend);
    void Flash();

    LevelRewardState _state = LevelRewardState::None;
    bool _activatedOnce = false;
    std::shared_ptr<Engine::Material> _colorOverlayMaterialInstance;
    std::vector<TextColors> _defaultTextColors;
};

} // namespace Vellgate::UI::Presentation
