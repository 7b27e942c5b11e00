#pragma once
// Adds the open screens and popups to crash reports. Least form: Init
// records the start; there is no crash reporter stand-in yet.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class UICrashReporterContext final {
public:
    void Init() { _started = true; }
    bool started() const { return _started; }

    static void Reflect(Engine::TypeBuilder<UICrashReporterContext>& t);

private:
    bool _started = false;
};

} // namespace Vellgate::UI::Core
