#pragma once
// The UI root's brief poster: a pool of BriefToolTips (_briefToolTips).
// ShowBrief restarts the brief of a source that posted before in its own
// slot; a new source takes the next slot in turn (the oldest once the pool
// is used up). The brief is reset (scale 1, alpha 1, at the poster),
// given its text and font size (else _defaultSize), moved to the position
// given (else _defaultPosition; world x and y, z 0), activated and flown
// up; the show sound (_showAudioDefinition, made once through the UI
// system) plays. An empty pool shows nothing.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "ui/menu/IBriefPoster.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class IUISound;
}

namespace Vellgate::UI::Menu {

class BriefToolTip;

class BriefPoster : public Engine::Behaviour, public IBriefPoster {
public:
    BriefPoster() = default;
    // A copy (an instantiated template) takes the designer data only.
    BriefPoster(const BriefPoster& other);
    ~BriefPoster() override;

    std::vector<BriefToolTip*> _briefToolTips;
    Engine::Vector2 _defaultPosition{0.0f, -0.3f};
    int _defaultSize = 45;
    std::string _showAudioDefinition;

    void ShowBrief(const std::string& briefText, int sourceKey, std::optional<Engine::Vector2> position,
                   std::optional<int> size) override;

    const std::vector<int>& lastSourceKeys() const { return _lastSourceKeys; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BriefPoster>& t);

private:
    std::unique_ptr<Core::IUISound> _showAudioInstance;
    bool _showAudioMade = false;
    int _nextBrief = 0;
    std::vector<int> _lastSourceKeys;
};

} // namespace Vellgate::UI::Menu
