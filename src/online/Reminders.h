#pragma once
// The reminder service (local notifications that bring the player back).
// Least form: Init records the start; the app-services issue schedules
// the reminders.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

class Reminders final {
public:
    void Init() { _started = true; }
    bool started() const { return _started; }

    static void Reflect(Engine::TypeBuilder<Reminders>& t);

private:
    bool _started = false;
};

} // namespace Vellgate::Online
