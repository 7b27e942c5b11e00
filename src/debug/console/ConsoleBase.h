#pragma once
// What the two on-screen log consoles share (Utility::Console and
// Diagnostics::Console): the kept messages, their filter and trimming, and
// the window's content drawn with the debug GUI.
//
// Messages arrive on whichever thread logs (HandleLog): the list and the
// settings the storing reads (filter, limits, the automatic-show flags)
// are guarded by one lock, so a worker thread may log while the main thread
// draws. Everything else (shown state, scroll position, window rectangle)
// is the main thread's: a console that shows itself from a logging thread
// only raises a request the main thread applies in its next GUI pass.
//
// Texts are kept and drawn as they were logged (cut to maxMessageLength
// characters when that is above 0).

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Rect.h"
#include "engine/base/Subscription.h"
#include "engine/debug/GuiTypes.h"
#include "engine/loop/LogType.h"
#include "engine/scene/Behaviour.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {
class Gui;
}

namespace Vellgate::Debug {

enum class ConsoleFilter : int {
    None = 0,
    Errors = 1,
    Asserts = 2,
    Warnings = 4,
    Logs = 8,
    Exceptions = 16,
    AllErrors = 23,
    All = 31,
};

class ConsoleBase : public Engine::Behaviour {
public:
    using Filter = ConsoleFilter;

    struct Log {
        std::string message;
        std::string stackTrace;
        Engine::LogType type = Engine::LogType::Log;
    };

    static constexpr int Margin = 20;
    static constexpr int HalfMargin = 10;

    // The GUI every console draws with (the composition root's, in a
    // development build). Without one a console keeps messages and draws
    // nothing.
    static void InitializeType(std::function<Engine::Gui*()> gui);

    int filter() const;
    void setFilter(int value);
    int maxMessages() const;
    void setMaxMessages(int value);
    int maxMessageLength() const;
    void setMaxMessageLength(int value);
    bool showOnError() const;
    void setShowOnError(bool value);
    bool showOnException() const;
    void setShowOnException(bool value);
    bool showStackTraces() const { return _showStackTraces; }
    void setShowStackTraces(bool value) { _showStackTraces = value; }
    bool collapse() const { return _collapse; }
    void setCollapse(bool value) { _collapse = value; }

    // A copy of the kept messages, oldest first.
    std::vector<Log> logs() const;
    Engine::Vector2 scrollPosition() const { return _scrollPosition; }
    const Engine::Rect& windowRect() const { return _windowRect; }

    void ScrollToBottom();
    static bool IsRetina();
    static Filter GetFilterFromLogType(Engine::LogType type);
    static Engine::Color ColorOf(Engine::LogType type);

    // Stores a message; any thread.
    void HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type);
    void ConsoleWindow(int windowId);
    void ConsoleView(bool showHideButton);

protected:
    // The stored settings both consoles register (needs TypeBuilder.h).
    template <class Builder>
    static void ReflectSettings(Builder& t);

    ConsoleBase();
    ConsoleBase(const ConsoleBase& other);

    // True when a message of this bit shows a hidden console by the
    // automatic-show flags (called under the lock).
    bool ShowsAutomatically(Filter bit) const;
    // Store-time hook, under the lock: a console that shows itself from the
    // logging thread raises its request here.
    virtual void OnStored(Filter bit) { (void)bit; }
    virtual void Hide() = 0;
    virtual Engine::GuiContent showStackTracesLabel() const = 0;

    // Draws the window (double scale above 180 dpi); a drawing failure is
    // dropped for this pass and the window keeps its rectangle.
    void DrawWindow(Engine::Gui& gui);
    Engine::Gui* gui() const;
    void ListenToGui(bool listen);
    virtual void OnGui(Engine::Gui& gui) = 0;

    static const Engine::GuiContent HideLabel;
    static const Engine::GuiContent ClearLabel;
    static const Engine::GuiContent CollapseLabel;
    static const Engine::GuiContent ShowOnErrorLabel;
    static const Engine::GuiContent ShowOnExceptionLabel;
    static constexpr int WindowId = 123456;

    mutable std::mutex _logsLock;
    int _filter = static_cast<int>(Filter::All);
    int _maxMessages = 100;
    int _maxMessageLength = 0;
    bool _showOnError = false;
    bool _showOnException = false;
    bool _showStackTraces = false;
    bool _collapse = true;
    std::vector<Log> _logs;
    Engine::Vector2 _scrollPosition{0.0f, 0.0f};
    Engine::Rect _windowRect;
    Engine::Rect _titleBarRect{0, 0, 10000, 20};

private:
    Engine::Gui* _drawingGui = nullptr;
    Engine::Subscription _guiPass;
};

template <class Builder>
void ConsoleBase::ReflectSettings(Builder& t) {
    t.Field("_filter", &ConsoleBase::_filter)
        .Field("_maxMessages", &ConsoleBase::_maxMessages)
        .Field("_maxMessageLength", &ConsoleBase::_maxMessageLength)
        .Field("_showOnError", &ConsoleBase::_showOnError)
        .Field("_showOnException", &ConsoleBase::_showOnException)
        .Field("_showStackTraces", &ConsoleBase::_showStackTraces)
        .Field("_collapse", &ConsoleBase::_collapse);
}

} // namespace Vellgate::Debug
