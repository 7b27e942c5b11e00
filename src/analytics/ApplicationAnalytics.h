#pragma once
// The application-level analytics (sessions, pause and resume). Least
// form: created during loading; it sends nothing yet.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class ApplicationAnalytics final {
public:
    static void Reflect(Engine::TypeBuilder<ApplicationAnalytics>& t);
};

} // namespace Vellgate::Analytics
