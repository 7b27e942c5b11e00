/*
 * Turns game events into banner entries and plays them one by one. The event handlers filter out
 * what is blacklisted or already seen, then pass a name, a sprite and an icon shape to QueueUI,
 * which starts ShowRoutine when none is running. That loop takes entries from the front and lets
 * Show play each one out before the next. The facts behind the filters come from one set of
 * callbacks shared by all instances, and each callback is tested before it is called. Setup has to
 * run before the first banner, Showing prepares each opening of the screen, and Hiding stops the
 * loop and drops what waits.
 */
#include "ui/run/InGameNotificationUI.h"

#include "core/app/RoutineUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "interactables/Powerup.h"
#include "level/chunks/LevelChunk.h"
#include "localization/IStrings.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"

#include <algorithm>

namespace Vellgate::UI::Run {

namespace {

// Held in a function-local static, so the set exists from the first call on, whatever the order of
// static initialization; until InitializeType fills it, each callback is empty.
InGameNotificationUI::Sources& ClassSources() {
    static InGameNotificationUI::Sources sources;
    return sources;
}

void SetUniformScale(Engine::Transform* target, float scale) {
    if (target) target->setLocalScale(Engine::Vector3(scale, scale, scale));
}

// A null tween counts as finished. ScaleTo returns null when it sets the scale at once, so the
// wait loops in Show end immediately in that case.
bool Running(const std::shared_ptr<Engine::Tween>& tween) { return tween && tween->isActive() && !tween->isComplete(); }

} // namespace

void InGameNotificationUI::WorldZoneBlacklistItem::Reflect(Engine::TypeBuilder<WorldZoneBlacklistItem>& t) {
    t.Name("WorldZoneBlacklistItem")
        .Field("world", &WorldZoneBlacklistItem::world)
        .Field("zone", &WorldZoneBlacklistItem::zone);
}

InGameNotificationUI::InGameNotificationUI() = default;

// Copies the designer fields only. The queue, the routine handle, the running tweens, the sound
// and the recorded offsets start empty in the copy, so a clone needs its own Setup. The sound is a
// unique_ptr, which rules out a defaulted copy; a new designer field must be added here by hand or
// clones silently get its default.
InGameNotificationUI::InGameNotificationUI(const InGameNotificationUI& other)
    : Engine::Behaviour(other), _canvasGroup(other._canvasGroup), _icon(other._icon),
      _centerLayout(other._centerLayout), _nameLabel(other._nameLabel), _newLabel(other._newLabel),
      _background(other._background), _audioDefinition(other._audioDefinition),
      _powerupBlacklist(other._powerupBlacklist), _worldZoneBlacklist(other._worldZoneBlacklist),
      _worldBlacklist(other._worldBlacklist), _newLabelScaleInDuration(other._newLabelScaleInDuration),
      _newLabelScaleInEase(other._newLabelScaleInEase), _newLabelScaleInOvershoot(other._newLabelScaleInOvershoot),
      _backgroundScaleInDuration(other._backgroundScaleInDuration),
      _backgroundScaleInEase(other._backgroundScaleInEase),
      _backgroundScaleInOvershoot(other._backgroundScaleInOvershoot), _iconScaleInDuration(other._iconScaleInDuration),
      _iconScaleInEase(other._iconScaleInEase), _iconScaleInOvershoot(other._iconScaleInOvershoot),
      _iconScaleInStartDelay(other._iconScaleInStartDelay), _nameLabelScaleInDuration(other._nameLabelScaleInDuration),
      _nameLabelScaleInEase(other._nameLabelScaleInEase), _nameLabelScaleInOvershoot(other._nameLabelScaleInOvershoot),
      _nameLabelInStartDelay(other._nameLabelInStartDelay),
      _containerScaleOutDuration(other._containerScaleOutDuration),
      _containerScaleOutEase(other._containerScaleOutEase),
      _containerScaleOutOvershoot(other._containerScaleOutOvershoot), _timeOnScreen(other._timeOnScreen),
      _timescaleCurve(other._timescaleCurve), _timescaleTarget(other._timescaleTarget),
      _timescaleDuration(other._timescaleDuration) {}

// The routine works on this object's members, so it must not outlive it.
InGameNotificationUI::~InGameNotificationUI() { Vellgate::Core::App::RoutineUtil::StopRoutine(_showRoutine); }

// Replaces the whole set for all banners; callbacks left out of the new set become empty rather
// than keeping their former value.
void InGameNotificationUI::InitializeType(Sources sources) { ClassSources() = std::move(sources); }
void InGameNotificationUI::ResetForTests() { ClassSources() = Sources{}; }
const Engine::OrderedMap<std::string, int>* InGameNotificationUI::RunPickupCounts() {
    return ClassSources().runPickupCounts ? ClassSources().runPickupCounts() : nullptr;
}
bool InGameNotificationUI::IsTutorialRun() { return ClassSources().isTutorialRun && ClassSources().isTutorialRun(); }

Engine::Transform* InGameNotificationUI::Banner() { return sceneObject() ? transform() : nullptr; }

// Records the icon's offsets as they stand now. Show adds each entry's shift to these values, so a
// call after a shifted icon was shown would take the shifted place as the origin.
void InGameNotificationUI::Setup(const Localization::IStrings* strings) {
    _strings = strings;
    if (Engine::RectTransform* rect = _icon ? _icon->rectTransform() : nullptr) {
        _originalOffsetMin = rect->offsetMin();
        _originalOffsetMax = rect->offsetMax();
    }
}

// The tutorial flag is kept until the next call, and the area and powerup handlers read this copy,
// not the class-wide IsTutorialRun.
void InGameNotificationUI::Showing(bool isTutorialRun) {
    _isTutorialRun = isTutorialRun;
    if (_canvasGroup) _canvasGroup->setAlpha(0.0f);
}

void InGameNotificationUI::Hiding() {
    Vellgate::Core::App::RoutineUtil::StopRoutine(_showRoutine);
    // QueueUI starts a routine only when this handle is empty; a stopped routine never reaches its
    // own reset at the end of ShowRoutine, so it is done here.
    _showRoutine = {};
    _uiQueue.clear();
}

void InGameNotificationUI::QueueArea(const Area& area) {
    ShowData data;
    // Without a translation, or without strings at all, the banner shows the key itself.
    data.name = _strings ? _strings->Get(area.nameKey).value_or(area.nameKey) : area.nameKey;
    data.sprite = area.sprite;
    data.iconTransform = area.iconTransform;
    QueueUI(std::move(data));
}

void InGameNotificationUI::OnTraveledToNewZone(const Level::LevelChunk* newChunk) {
    if (_isTutorialRun || !newChunk) return;
    const Level::LevelWorld world = newChunk->world();
    const Level::LevelZone zone = newChunk->zone();
    for (const WorldZoneBlacklistItem& item : _worldZoneBlacklist)
        if (item.world == world && item.zone == zone) return;
    const Sources& sources = ClassSources();
    const std::optional<Area> area = sources.area ? sources.area(world, zone) : std::nullopt;
    if (!area) return;
    // Outside the main world one visit to any zone settles the whole world; in the main world each
    // zone counts on its own. With the callback unset the area counts as not visited and is
    // announced. Nothing is marked here, so the answer depends on the level marking the chunk
    // after this call.
    const bool visited = world != Level::LevelWorld::Main ? sources.hasVisitedWorld && sources.hasVisitedWorld(world)
                                                          : sources.hasVisited && sources.hasVisited(world, zone);
    if (!visited) QueueArea(*area);
}

// The checks come before the visit is recorded, so a blacklisted world, a tutorial run or an
// already visited world returns without marking anything. The visited test must also precede the
// marking, or no world would ever be announced.
void InGameNotificationUI::VisitWorld(const Economy::AreaData& data) {
    const Sources& sources = ClassSources();
    if (!sources.readArea) return;
    const Area area = sources.readArea(data);
    if (std::find(_worldBlacklist.begin(), _worldBlacklist.end(), area.world) != _worldBlacklist.end()) return;
    if (_isTutorialRun) return;
    if (sources.hasVisitedWorld && sources.hasVisitedWorld(area.world)) return;
    QueueArea(area);
    if (sources.visit) sources.visit(area.world, area.zone);
}

// Returns true only when a banner was really queued; a powerup without banner data answers false
// even if it is a first pickup.
bool InGameNotificationUI::OnPowerUpPickedUp(const Interactables::Powerup& powerup,
                                             const Engine::OrderedMap<std::string, int>* runPickupCounts,
                                             Interactables::PowerupOrigin origin) {
    if (origin == Interactables::PowerupOrigin::Internal || origin == Interactables::PowerupOrigin::Infinite ||
        _isTutorialRun)
        return false;
    const std::string& name = powerup.lowerCaseName();
    if (std::find(_powerupBlacklist.begin(), _powerupBlacklist.end(), name) != _powerupBlacklist.end()) return false;
    const Sources& sources = ClassSources();
    if (sources.savedPickups && sources.savedPickups(name) > 0) return false;
    if (runPickupCounts) {
        const auto found = runPickupCounts->find(name);
        // The run's count may already include this pickup, so 1 still passes as the first and 2
        // does not. A name missing from the map passes too.
        if (found != runPickupCounts->end() && found->second > 1) return false;
    }
    std::optional<ShowData> banner = sources.powerupBanner ? sources.powerupBanner(powerup) : std::nullopt;
    if (!banner) return false;
    QueueUI(std::move(*banner));
    return true;
}

// The entry is pushed before the routine starts, so the loop finds it. While a routine runs, the
// push alone is enough, since the loop tests the queue again after every banner.
void InGameNotificationUI::QueueUI(ShowData data) {
    _uiQueue.push_back(std::move(data));
    if (!_showRoutine) _showRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(ShowRoutine());
}

Engine::Routine InGameNotificationUI::ShowRoutine() {
    while (!_uiQueue.empty()) {
        ShowData next = std::move(_uiQueue.front());
        // Taken off before it plays, so queued() does not count the banner on screen.
        _uiQueue.pop_front();
        co_yield Show(std::move(next));
        // The pause follows the last banner too; an entry queued during it is picked up by this
        // same loop, and showing() stays true until it ends.
        co_yield Engine::WaitForSeconds(WaitBetweenBanners);
    }
    _showRoutine = {};
}

// Animates from the target's current x scale to the given one and keeps the tween in _tweens, so
// the next Show can kill it. Without a target or an active tween manager the end scale is applied
// at once and null is returned. Negative durations and delays become 0.
std::shared_ptr<Engine::Tween> InGameNotificationUI::ScaleTo(Engine::Transform* target, float to, float duration,
                                                             Engine::Ease ease, float overshoot, float delay) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!target || !tweens) {
        SetUniformScale(target, to);
        return nullptr;
    }
    // The tween can outlive the scene object, so its callbacks hold a handle and check it on each
    // use instead of keeping the raw pointer.
    Engine::Handle<Engine::Transform> held(target);
    auto tween = tweens->To<float>([held] { return held.get() ? held->localScale().x : 0.0f; },
                                   [held](float s) { SetUniformScale(held.get(), s); }, to, std::max(duration, 0.0f));
    tween->SetEase(ease, overshoot).SetDelay(std::max(delay, 0.0f));
    _tweens.push_back(tween);
    return tween;
}

// Plays one banner from preparation to hiding. Everything up to the first yield happens in one
// step: the content is set, the parts are laid out at full size and then shrunk to 0. With the
// default timings the name finishes at 0.4 + 0.3 = 0.7 s, the hold lasts 0.5 s and the scale-out
// 0.3 s, about 1.5 s in all plus frame rounding.
Engine::Routine InGameNotificationUI::Show(ShowData data) {
    _shownNames.push_back(data.name);
    if (_nameLabel) _nameLabel->setText(data.name);
    if (_icon) {
        _icon->sceneObject()->SetActive(!data.sprite.empty());
        if (!data.sprite.empty()) {
            _icon->setSprite(data.sprite);
            const Core::IconTransform shape = data.iconTransform.value_or(Core::IconTransform{});
            _icon->transform()->setLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, shape.rotation));
            SetUniformScale(_icon->transform(), shape.scale);
            if (Engine::RectTransform* rect = _icon->rectTransform()) {
                // Added to the offsets from Setup, not to the current ones, so shifts do not pile
                // up: with an original minimum of (10, 10) and a shift of (5, 0), the result is
                // (15, 10) however often it is shown.
                rect->setOffsetMin(_originalOffsetMin + shape.offset);
                rect->setOffsetMax(_originalOffsetMax + shape.offset);
            }
        }
    }
    // A banner cut during its scale-out starts whole again.
    Engine::Transform* banner = Banner();
    // Old tweens must be dead before the scales are set below, or a leftover one would go on
    // writing over them.
    for (const std::shared_ptr<Engine::Tween>& tween : _tweens)
        if (Running(tween)) tween->Kill();
    _tweens.clear();
    SetUniformScale(banner, 1.0f);
    Engine::Transform* parts[] = {_newLabel ? _newLabel->transform() : nullptr, _background,
                                  _icon ? _icon->transform() : nullptr, _nameLabel ? _nameLabel->transform() : nullptr};
    // Read before the loop below sets the icon to 1. An entry with scale 0.8 is thus laid out at
    // 1, shrunk to 0 and animated back to 0.8.
    const float iconScale = _icon ? _icon->transform()->localScale().x : 1.0f;
    for (Engine::Transform* part : parts)
        SetUniformScale(part, 1.0f);
    // Runs between the two loops so that the parts stand at scale 1 during the layout, not at the
    // 0 from which they grow.
    if (_centerLayout) _centerLayout->Align();
    for (Engine::Transform* part : parts)
        SetUniformScale(part, 0.0f);

    // Created at the first banner that can have it, then reused for later ones.
    if (!_audioInstance && !_audioDefinition.empty() && Core::ViewServices::installed())
        _audioInstance = Core::View::system().CreateSound(_audioDefinition);
    if (_audioInstance) _audioInstance->Play();
    if (const Sources& sources = ClassSources(); sources.addTimeModifier)
        sources.addTimeModifier(_timescaleTarget, 1.0f, _timescaleDuration, _timescaleCurve);

    // Made visible only after the parts are at 0, so the new content never appears at full size
    // before it grows.
    if (_canvasGroup) _canvasGroup->setAlpha(1.0f);
    ScaleTo(parts[0], 1.0f, _newLabelScaleInDuration, _newLabelScaleInEase, _newLabelScaleInOvershoot, 0.0f);
    ScaleTo(parts[1], 1.0f, _backgroundScaleInDuration, _backgroundScaleInEase, _backgroundScaleInOvershoot, 0.0f);
    ScaleTo(parts[2], iconScale, _iconScaleInDuration, _iconScaleInEase, _iconScaleInOvershoot, _iconScaleInStartDelay);
    const std::shared_ptr<Engine::Tween> name =
        ScaleTo(parts[3], 1.0f, _nameLabelScaleInDuration, _nameLabelScaleInEase, _nameLabelScaleInOvershoot,
                _nameLabelInStartDelay);
    // Only the name's tween is waited for, which with the default delays ends last (0.7 s against
    // 0.5 s for the icon). If a designer makes another part slower, the hold begins while that
    // part is still growing.
    while (Running(name))
        co_yield nullptr;
    co_yield Engine::WaitForSeconds(_timeOnScreen);
    const std::shared_ptr<Engine::Tween> out =
        ScaleTo(banner, 0.0f, _containerScaleOutDuration, _containerScaleOutEase, _containerScaleOutOvershoot, 0.0f);
    while (Running(out))
        co_yield nullptr;
    if (_canvasGroup) _canvasGroup->setAlpha(0.0f);
    // The container gets its scale back once its alpha is 0; the parts inside it keep theirs until
    // the next Show resets them.
    SetUniformScale(banner, 1.0f);
}

// The copied pointers still name the source's scene objects, and the map swaps them for the
// clone's counterparts. A new scene pointer needs a line here as well as in the copy constructor.
void InGameNotificationUI::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _canvasGroup = map.Map(_canvasGroup);
    _icon = map.Map(_icon);
    _centerLayout = map.Map(_centerLayout);
    _nameLabel = map.Map(_nameLabel);
    _newLabel = map.Map(_newLabel);
    _background = map.Map(_background);
}

// Lists the same designer fields as the copy constructor; runtime state such as the queue and the
// offsets is left out of both.
void InGameNotificationUI::Reflect(Engine::TypeBuilder<InGameNotificationUI>& t) {
    t.Name("InGameNotificationUI")
        .Base<Engine::Behaviour>()
        .Field("_canvasGroup", &InGameNotificationUI::_canvasGroup)
        .Field("_icon", &InGameNotificationUI::_icon)
        .Field("_centerLayout", &InGameNotificationUI::_centerLayout)
        .Field("_nameLabel", &InGameNotificationUI::_nameLabel)
        .Field("_newLabel", &InGameNotificationUI::_newLabel)
        .Field("_background", &InGameNotificationUI::_background)
        .Field("_audioDefinition", &InGameNotificationUI::_audioDefinition)
        .Field("_powerupBlacklist", &InGameNotificationUI::_powerupBlacklist)
        .Field("_worldZoneBlacklist", &InGameNotificationUI::_worldZoneBlacklist)
        .Field("_worldBlacklist", &InGameNotificationUI::_worldBlacklist)
        .Field("_newLabelScaleInDuration", &InGameNotificationUI::_newLabelScaleInDuration)
        .Field("_newLabelScaleInEase", &InGameNotificationUI::_newLabelScaleInEase)
        .Field("_newLabelScaleInOvershoot", &InGameNotificationUI::_newLabelScaleInOvershoot)
        .Field("_backgroundScaleInDuration", &InGameNotificationUI::_backgroundScaleInDuration)
        .Field("_backgroundScaleInEase", &InGameNotificationUI::_backgroundScaleInEase)
        .Field("_backgroundScaleInOvershoot", &InGameNotificationUI::_backgroundScaleInOvershoot)
        .Field("_iconScaleInDuration", &InGameNotificationUI::_iconScaleInDuration)
        .Field("_iconScaleInEase", &InGameNotificationUI::_iconScaleInEase)
        .Field("_iconScaleInOvershoot", &InGameNotificationUI::_iconScaleInOvershoot)
        .Field("_iconScaleInStartDelay", &InGameNotificationUI::_iconScaleInStartDelay)
        .Field("_nameLabelScaleInDuration", &InGameNotificationUI::_nameLabelScaleInDuration)
        .Field("_nameLabelScaleInEase", &InGameNotificationUI::_nameLabelScaleInEase)
        .Field("_nameLabelScaleInOvershoot", &InGameNotificationUI::_nameLabelScaleInOvershoot)
        .Field("_nameLabelInStartDelay", &InGameNotificationUI::_nameLabelInStartDelay)
        .Field("_containerScaleOutDuration", &InGameNotificationUI::_containerScaleOutDuration)
        .Field("_containerScaleOutEase", &InGameNotificationUI::_containerScaleOutEase)
        .Field("_containerScaleOutOvershoot", &InGameNotificationUI::_containerScaleOutOvershoot)
        .Field("_timeOnScreen", &InGameNotificationUI::_timeOnScreen)
        .Field("_timescaleCurve", &InGameNotificationUI::_timescaleCurve)
        .Field("_timescaleTarget", &InGameNotificationUI::_timescaleTarget)
        .Field("_timescaleDuration", &InGameNotificationUI::_timescaleDuration);
}

} // namespace Vellgate::UI::Run
