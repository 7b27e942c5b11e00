#pragma once
// An area source of a presentation value: a trigger volume that registers
// itself with its selector while the runner is inside. Subclasses (camera
// theme, camera transform, mixer snapshot triggers) name the data, the log
// and the selector; T is a pointer-like handle to a data asset, so "missing"
// is a null one.
//
// Only colliders whose scene object carries DataTriggerDetection activate
// it. Because a collider that is disabled or destroyed inside leaves without
// a leave report, a watchdog in the physics step deregisters the trigger
// when a step passes without an enter or stay of its activating collider
// (so within two steps). Disabling the component deregisters it too.
//
// The physics step reports contacts through ITriggerReceiver; the
// Component& forms take any component of the other object's collider side
// (what the physics calls forward to).
//
// Fails: _overrideData set without override data logs the error
// "Override Data not set on: '<object>' but overrideTheme is true!" at
// wake-up and falls back to the zone's data.

#include "core/logging/Log.h"
#include "core/values/EventVariable.h"
#include "core/values/IDataObjectProvider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerReceiver.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "run/DataTriggerDetection.h"

#include <memory>
#include <optional>

namespace Vellgate::Run {

using Core::Values::EventVariable;
using Core::Values::IDataObjectProvider;
using Core::Values::IEventVariable;

template <class T>
class DataObjectProviderTrigger : public Engine::Behaviour,
                                  public IDataObjectProvider<T>,
                                  public Engine::ITriggerReceiver {
public:
    const IEventVariable<T>& dataObject() const override { return *_dataVariable; }

    void OnTriggerEnter(Engine::Component& other) {
        if (!Detects(other)) return;
        _currentlyActivatingCollider = Engine::Handle<Engine::Component>(&other);
        _stillColliding = true;
        Register();
    }
    void OnTriggerStay(Engine::Component& other) {
        if (_currentlyActivatingCollider.get() == &other) _stillColliding = true;
    }
    void OnTriggerExit(Engine::Component& other) {
        if (!Detects(other)) return;
        _stillColliding.reset();
        _currentlyActivatingCollider = Engine::Handle<Engine::Component>();
        Deregister();
    }

    void OnTriggerEnter(Engine::Collider& other) override { OnTriggerEnter(static_cast<Engine::Component&>(other)); }
    void OnTriggerStay(Engine::Collider& other) override { OnTriggerStay(static_cast<Engine::Component&>(other)); }
    void OnTriggerExit(Engine::Collider& other) override { OnTriggerExit(static_cast<Engine::Component&>(other)); }

    // Designer settings.
    bool _overrideData = false;
    Vellgate::Level::LevelWorld _world = Vellgate::Level::LevelWorld::Main;
    Vellgate::Level::LevelZone _zone = Vellgate::Level::LevelZone::Zone1;

protected:
    DataObjectProviderTrigger() : _dataVariable(std::make_unique<EventVariable<T>>()) {}
    DataObjectProviderTrigger(const DataObjectProviderTrigger& other)
        : Engine::Behaviour(other), _overrideData(other._overrideData), _world(other._world), _zone(other._zone),
          _dataVariable(std::make_unique<EventVariable<T>>()) {}

    virtual T zoneSpecificDataObject() const = 0;
    virtual T overrideDataObject() const = 0;
    virtual const std::shared_ptr<Core::Logging::Log>& log() const = 0;
    virtual void Register() = 0;
    virtual void Deregister() = 0;

    void Awake() override {
        const T overrideData = overrideDataObject();
        if (_overrideData && !overrideData)
            log()->Error("Override Data not set on: '" + sceneObject()->name() + "' but overrideTheme is true!", this);
        _dataVariable =
            std::make_unique<EventVariable<T>>(_overrideData && overrideData ? overrideData : zoneSpecificDataObject());
    }

    void FixedUpdate() override {
        if (!_stillColliding) return;
        if (*_stillColliding) {
            _stillColliding = false;
            return;
        }
        _stillColliding.reset();
        Deregister();
    }

    void OnDisable() override {
        _stillColliding.reset();
        Deregister();
    }

private:
    static bool Detects(const Engine::Component& other) {
        return other.sceneObject() && other.sceneObject()->template GetComponent<DataTriggerDetection>();
    }

    std::unique_ptr<EventVariable<T>> _dataVariable;
    Engine::Handle<Engine::Component> _currentlyActivatingCollider;
    std::optional<bool> _stillColliding;
};

} // namespace Vellgate::Run
