#pragma once
// A badge on a button: of the kinds it lists (_relevantBreadcrumbs), it
// shows the visuals of the one the breadcrumb system chooses, refreshed
// every frame while active, when enabled and on wallet changes. A change
// of shown visuals destroys the old icon and speech bubble and makes the
// new ones (the icon pops from a scale of 0.3 to 1 over 0.2 s); the same
// visuals again only show the instances again. While the visuals ask for
// it, the button's background gradient, highlight and volume pulse towards
// their colours (0 up to 1.5 s of the cycle, then between 0.2 s and 1.5 s).
//
// Events: onBreadcrumbChanged(active, parameters) at every refresh: true
// with the visuals shown, false with those shown so far (none after the
// first) while nothing is enabled.
//
// ConsumeActiveBreadcrumb switches off every listed kind that is enabled
// (DisableIfEnabled); seen() tells whether it ran while the badge showed.
// The system comes from the provider InitializeType gave (the composition
// root), shared by every badge; without one a badge shows nothing.

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Gradient.h"
#include "engine/reflect/Provider.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
class RectTransform;
class Routine;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class Gradient3;
}

namespace Vellgate::UI::Menu {

class BreadcrumbAsset;
class BreadcrumbTemplateParameters;
class IBreadcrumbSystem;

class Breadcrumb : public Engine::Behaviour {
public:
    Breadcrumb() = default;
    // A copy (an instantiated template) takes the designer data only.
    Breadcrumb(const Breadcrumb& other);
    ~Breadcrumb() override;

    // Designer data.
    bool _allowIconBreadcrumb = true;
    Engine::RectTransform* _breadcrumbAnchor = nullptr;
    bool _allowBackgroundBreadcrumb = true;
    Core::Gradient3* _breadcrumbButtonBackground = nullptr;
    Engine::Image* _breadcrumbButtonHighlight = nullptr;
    Engine::Image* _breadcrumbButtonVolume = nullptr;
    bool _allowSpeechBubbleBreadcrumb = true;
    Engine::RectTransform* _breadcrumbButtonTopAnchor = nullptr;
    std::vector<BreadcrumbAsset*> _relevantBreadcrumbs;

    static void InitializeType(Engine::Provider<IBreadcrumbSystem> breadcrumbSystemProvider);
    static void ResetTypeForTests();

    void Refresh();
    // The one-kind form reuses one list; the list form keeps the caller's
    // list (no copy): it must outlive its use.
    void SetRelevantBreadcrumbs(BreadcrumbAsset* asset);
    void SetRelevantBreadcrumbs(const std::vector<BreadcrumbAsset*>& assets);
    const std::vector<BreadcrumbAsset*>& relevantBreadcrumbs() const;
    void ConsumeActiveBreadcrumb();
    void OnWalletChanged(const std::string& source);
    void StartBackgroundAnimation();
    void StopBackgroundAnimation();
    void EnableBreadcrumb();
    void DisableBreadcrumb();

    BreadcrumbTemplateParameters* currentBreadcrumb() const { return _currentBreadcrumb; }
    BreadcrumbAsset* currentBreadcrumbAsset() const { return _currentBreadcrumbAsset; }
    Engine::SceneObject* spawnedBreadcrumb() const { return _spawnedBreadcrumb; }
    Engine::SceneObject* spawnedSpeechBubble() const { return _spawnedSpeechBubble; }
    bool isPulsing() const { return static_cast<bool>(_currentBackgroundAnimation); }
    float pulseTimer() const { return _timer; }
    bool seen() const { return _seen; }
    Engine::EventView<bool, BreadcrumbTemplateParameters*> onBreadcrumbChanged() { return _onBreadcrumbChanged.view(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<Breadcrumb>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CleanUp();
    void ShowInstances(bool visible);
    void Setup(BreadcrumbTemplateParameters& parameters);
    Engine::Routine Pulse();
    void ApplyPulse(float t);
    void RestoreColors();

    static std::shared_ptr<IBreadcrumbSystem> System();

    BreadcrumbAsset* _currentBreadcrumbAsset = nullptr;
    BreadcrumbTemplateParameters* _currentBreadcrumb = nullptr;
    Engine::SceneObject* _spawnedBreadcrumb = nullptr;
    Engine::SceneObject* _spawnedSpeechBubble = nullptr;
    std::vector<Engine::Color> _targetGradientColors;
    std::vector<Engine::Color> _originalGradientColors;
    Engine::Color _targetHighlightColor;
    Engine::Color _originalHighlightColor;
    Engine::Color _originalVolumeColor;
    std::vector<Engine::GradientColorKey> _currentGradientColors;
    Engine::RoutineHandle _currentBackgroundAnimation;
    std::vector<BreadcrumbAsset*> _internalRelevantBreadcrumbArray = std::vector<BreadcrumbAsset*>(1);
    const std::vector<BreadcrumbAsset*>* _relevant = nullptr;
    bool _animateBackground = false;
    bool _pulsingIn = true;
    float _timer = 0.0f;
    float _animationDuration = 1.5f;
    bool _seen = false;
    Engine::Event<bool, BreadcrumbTemplateParameters*> _onBreadcrumbChanged;
};

} // namespace Vellgate::UI::Menu
