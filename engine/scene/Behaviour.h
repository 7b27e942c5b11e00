#pragma once
// A component with an enabled flag, the per-frame callbacks and routines.
//
// Only behaviours whose type overrides Update, FixedUpdate or LateUpdate are
// ticked for that callback: the base versions take the behaviour off the
// callback's list the first time they run, so an idle behaviour costs
// nothing per frame after its first. An override must not call the base
// version. Ticks run in (execution order of the type, creation) order, only
// after Start, and not for behaviours destroyed this frame.
//
// Routines and delayed calls started here are owned by this behaviour and
// stop when it is disabled, deactivated or destroyed. Starting one while the
// behaviour is not active-and-enabled logs an error and returns an empty
// handle (it would never be stopped otherwise).

#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

class Routine;
class IEnumerator;

class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void setEnabled(bool value);
    bool isActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::shared_ptr<IEnumerator> routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    std::uint64_t Invoke(std::function<void()> fn, float seconds);
    std::uint64_t InvokeRepeating(std::function<void()> fn, float delay, float rate);
    void CancelInvoke(std::uint64_t id);
    void CancelInvoke();
    bool IsInvoking() const;

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) = default;

    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();

private:
    friend class SceneManager;
    static constexpr std::uint8_t TickUpdate = 1;
    static constexpr std::uint8_t TickFixed = 2;
    static constexpr std::uint8_t TickLate = 4;
    bool CanStart() const;
    std::uint8_t _tickMask = TickUpdate | TickFixed | TickLate;
};

} // namespace Engine
