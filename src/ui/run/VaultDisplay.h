#pragma once
// The HUD box that shows a vault won in the run: it slides in from the side
// with the vault kind's icon and the number of vaults of that kind the
// player owns, pulses and counts up by one when the vault is collected, and
// slides out again. The milestone feedback shows and hides it and flies the
// vault icon to vaultTarget; the normal-run HUD initialises it when shown
// and calls AddVault when the run reports its picked-up vault.
//
// One routine runs at a time (show, hide or count-up, on scaled time);
// starting one stops the previous. isAnimating holds from a show or a
// count-up until the end of the next hide. The owned counts and the vault
// kinds' icons come from the class's sources (InitializeType, bound over
// the vault service and the vault parameters); without them the label
// shows 0 and the icon stays. Nothing here throws.

#include "engine/base/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "hideout/upgrades/VaultType.h"

#include <functional>
#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Run {

class VaultDisplay : public Engine::Behaviour {
public:
    // The icon of a vault kind's loot, and how many of the kind are owned.
    using VaultIconSource = std::function<std::string(Hideout::Upgrades::VaultType)>;
    using VaultCountSource = std::function<int(Hideout::Upgrades::VaultType)>;

    // The collected pulse's fixed steps (seconds) and its growth.
    static constexpr float JumpDuration = 0.1f;
    static constexpr float FlashDuration = 0.1f;
    static constexpr float ScaleDifference = 0.3f;
    static constexpr const char* OverlayColorProperty = "_OverlayColor";

    Engine::RectTransform* _rootTransform = nullptr;
    Engine::Label* _label = nullptr;
    Engine::RectTransform* _vaultIcon = nullptr;
    Engine::Image* _vaultImage = nullptr;
    Engine::RectTransform* _vaultTargetTransform = nullptr;
    Engine::ParticleSystem* _vaultImpactParticle = nullptr;
    float _boxInPosition = -118.0f;
    float _boxOutPosition = 0.0f;
    float _boxAnimationDuration = 0.3f;
    Engine::AnimationCurve _boxAnimationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _labelAnimationTime = 0.2f;
    Engine::AnimationCurve _labelAnimationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    static void InitializeType(VaultIconSource vaultIcon, VaultCountSource vaultCount);
    static void ResetForTests();

    // Each time the HUD is shown: box out, overlay clear, display inactive.
    void Init();
    void SetVaultType(Hideout::Upgrades::VaultType type);
    void ShowDisplay();
    void HideDisplay();
    // Counts the displayed kind up by the vault just won; nothing while the
    // display is hidden.
    void AddVault();
    bool isAnimating() const { return static_cast<bool>(_addVaultRoutine); }
    Engine::RectTransform* vaultTarget() const { return _vaultTargetTransform; }
    void SetPosition(float x);
    Hideout::Upgrades::VaultType displayingType() const { return _displayingType; }
    // The overlay colour's alpha last written (the white flash).
    float overlayAlpha() const { return _overlayAlpha; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<VaultDisplay>& t);

private:
    Engine::Routine ShowRoutine();
    Engine::Routine HideRoutine();
    Engine::Routine CountUpRoutine();
    Engine::Routine CollectedPulse();
    Engine::Routine SlideBox(float to);
    void StartExclusive(Engine::Routine routine);
    void SetOverlayAlpha(float alpha);
    int OwnedCount() const;

    Engine::RoutineHandle _addVaultRoutine;
    Hideout::Upgrades::VaultType _displayingType{};
    VaultIconSource _iconSource;
    VaultCountSource _countSource;
    float _overlayAlpha = 0.0f;
};

} // namespace Vellgate::UI::Run
