/*
 * Posts short texts through a fixed set of reusable tooltips, picking the slot by who is posting.
 * Entry i of _lastSourceKeys names the source that last used _briefToolTips[i], so the two lists
 * must stay in step and the pool must keep its size between calls. ShowBrief prepares a tooltip
 * and starts it; from then on the tooltip runs and deactivates itself.
 */
#include "ui/menu/BriefPoster.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/BriefToolTip.h"

#include <algorithm>

namespace Vellgate::UI::Menu {

// The source keys, the turn counter and the sound stay at their defaults, so a copy starts at slot
// 0 and makes its own sound.
BriefPoster::BriefPoster(const BriefPoster& other)
    : Engine::Behaviour(other), IBriefPoster(other), _briefToolTips(other._briefToolTips),
      _defaultPosition(other._defaultPosition), _defaultSize(other._defaultSize),
      _showAudioDefinition(other._showAudioDefinition) {}

BriefPoster::~BriefPoster() = default;

void BriefPoster::ShowBrief(const std::string& briefText, int sourceKey, std::optional<Engine::Vector2> position,
                            std::optional<int> size) {
    const int pool = static_cast<int>(_briefToolTips.size());
    if (pool == 0) return;
    int slot = static_cast<int>(std::find(_lastSourceKeys.begin(), _lastSourceKeys.end(), sourceKey) -
                                _lastSourceKeys.begin());
    // The key was not found, so this is a new source. With a pool of 3, keys 7, 9, 7, 4, 5 take
    // slots 0, 1, 0, 2, 0, and the last one replaces 7.
    if (slot >= static_cast<int>(_lastSourceKeys.size())) {
        slot = _nextBrief;
        _nextBrief = (slot + 1) % pool;
    }
    BriefToolTip* brief = _briefToolTips[static_cast<std::size_t>(slot)];
    if (brief) {
        brief->ResetBrief();
        brief->transform()->setPosition(transform()->position());
        brief->SetText(briefText, size.value_or(_defaultSize));
        const Engine::Vector2 at = position.value_or(_defaultPosition);
        brief->transform()->setPosition(Engine::Vector3(at.x, at.y, 0.0f));
        // A finished flight left the object inactive, so it is activated before the next one
        // starts. The position is already set because FlyUp measures its rise from there.
        brief->sceneObject()->SetActive(true);
        brief->StartFlyUp();
    }
    if (slot < static_cast<int>(_lastSourceKeys.size())) _lastSourceKeys[static_cast<std::size_t>(slot)] = sourceKey;
    else _lastSourceKeys.push_back(sourceKey);
    // The flag allows one creation attempt, even if that yields no sound; while the services are
    // not installed it stays unset and a later post tries again.
    if (!_showAudioMade && !_showAudioDefinition.empty() && Core::ViewServices::installed()) {
        _showAudioMade = true;
        _showAudioInstance = Core::ViewServices::Get<Core::IUISystem>()->CreateSound(_showAudioDefinition);
    }
    if (_showAudioInstance) _showAudioInstance->Play();
}

void BriefPoster::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    for (BriefToolTip*& brief : _briefToolTips)
        brief = map.Map(brief);
}

void BriefPoster::Reflect(Engine::TypeBuilder<BriefPoster>& t) {
    t.Name("BriefPoster")
        .Base<Engine::Behaviour>()
        .Field("_briefToolTips", &BriefPoster::_briefToolTips)
        .Field("_defaultPosition", &BriefPoster::_defaultPosition)
        .Field("_defaultSize", &BriefPoster::_defaultSize)
        .Field("_showAudioDefinition", &BriefPoster::_showAudioDefinition);
}

} // namespace Vellgate::UI::Menu
