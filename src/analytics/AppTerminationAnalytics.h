#pragma once
// The AppTermination analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class AppTerminationAnalytics final {
public:
    // Starts watching for the application being ended.
    void Initialize() { _initialized = true; }
    bool initialized() const { return _initialized; }

    static void Reflect(Engine::TypeBuilder<AppTerminationAnalytics>& t);

private:
    bool _initialized = false;
};

} // namespace Vellgate::Analytics
