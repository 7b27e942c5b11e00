#pragma once
// Opens the screen of the reminder that opened the app. Least form: no
// reminder can open the app yet, so there is never a redirect.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

class RemindersRedirect final {
public:
    // True when a reminder's screen was opened.
    bool RedirectIfNeeded() { return ++_asked, false; }
    int asked() const { return _asked; }

    static void Reflect(Engine::TypeBuilder<RemindersRedirect>& t);

private:
    int _asked = 0;
};

} // namespace Vellgate::Online
