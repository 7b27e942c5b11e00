/*
 * Collects log messages and draws them in an immediate-mode window. HandleLog filters, shortens
 * and stores a message; a GUI pass goes through DrawWindow, which opens the window and has
 * ConsoleWindow and ConsoleView fill it from the stored list. _logsLock guards the list and the
 * settings that decide what is stored, so logging and drawing may happen on different threads.
 * Collapse, stack-trace display and the scroll position are drawing state and are changed without
 * that lock. _drawingGui is set just for the duration of a DrawWindow call.
 */
#include "debug/console/ConsoleBase.h"

#include "engine/debug/Gui.h"
#include "engine/debug/wrappers/GUIContentColor.h"
#include "engine/debug/wrappers/GUIHorizontal.h"
#include "engine/debug/wrappers/GUIScrollView.h"
#include "engine/render/Screen.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace Vellgate::Debug {

using Engine::GuiContent;
using Engine::GuiLayoutOption;
namespace Wrappers = Engine::ImmediateGuiWrappers;

namespace {

// One provider serves all consoles; it is built at first use, so static initialization order does
// not matter.
std::function<Engine::Gui*()>& GuiProvider() {
    static std::function<Engine::Gui*()> provider;
    return provider;
}

// The first `count` characters (UTF-8 code points) of a text.
std::string FirstCharacters(const std::string& text, int count) {
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // In UTF-8 the bytes after the first of a character have the form 10xxxxxx and are not
        // counted. For "aéb" (bytes 61 C3 A9 62) and a count of 2, the cut comes at 62, the start
        // of the third character, and keeps three bytes, so é is not split.
        if ((c & 0xC0) != 0x80) {
            if (seen == count) return text.substr(0, i);
            ++seen;
        }
    }
    // Reached when the text has no more than count characters.
    return text;
}

bool Has(int flags, ConsoleFilter bit) { return (flags & static_cast<int>(bit)) != 0; }

} // namespace

const GuiContent ConsoleBase::HideLabel{"Hide", "Hide the console window"};
const GuiContent ConsoleBase::ClearLabel{"Clear", "Clear the contents of the console."};
const GuiContent ConsoleBase::CollapseLabel{"Collapse", "Hide repeated messages."};
const GuiContent ConsoleBase::ShowOnErrorLabel{"Show on Error"};
const GuiContent ConsoleBase::ShowOnExceptionLabel{"Show on Exception"};

void ConsoleBase::InitializeType(std::function<Engine::Gui*()> gui) { GuiProvider() = std::move(gui); }

// Twice the margin is taken off the size so that the same gap remains on the far sides as at the
// origin.
ConsoleBase::ConsoleBase()
    : _windowRect(static_cast<float>(Margin), static_cast<float>(Margin),
                  static_cast<float>(Engine::Screen::width() - Margin * 2),
                  static_cast<float>(Engine::Screen::height() - Margin * 2)) {}

// Locks the source, which may be receiving messages meanwhile. Settings and layout are copied; the
// stored messages and the GUI subscription are not, so the copy starts empty and has to call
// ListenToGui itself.
ConsoleBase::ConsoleBase(const ConsoleBase& other) : Engine::Behaviour(other) {
    const std::lock_guard lock(other._logsLock);
    _filter = other._filter;
    _maxMessages = other._maxMessages;
    _maxMessageLength = other._maxMessageLength;
    _showOnError = other._showOnError;
    _showOnException = other._showOnException;
    _showStackTraces = other._showStackTraces;
    _collapse = other._collapse;
    _scrollPosition = other._scrollPosition;
    _windowRect = other._windowRect;
    _titleBarRect = other._titleBarRect;
}

// This and the following accessors take the lock because HandleLog reads the same settings under
// it. Code that already holds the lock uses the fields directly.
int ConsoleBase::filter() const {
    const std::lock_guard lock(_logsLock);
    return _filter;
}
void ConsoleBase::setFilter(int value) {
    const std::lock_guard lock(_logsLock);
    _filter = value;
}
int ConsoleBase::maxMessages() const {
    const std::lock_guard lock(_logsLock);
    return _maxMessages;
}
// Does not trim the list by itself; surplus messages go when the next one is stored.
void ConsoleBase::setMaxMessages(int value) {
    const std::lock_guard lock(_logsLock);
    _maxMessages = value;
}
int ConsoleBase::maxMessageLength() const {
    const std::lock_guard lock(_logsLock);
    return _maxMessageLength;
}
// Zero or less turns shortening off. Messages already stored keep their length.
void ConsoleBase::setMaxMessageLength(int value) {
    const std::lock_guard lock(_logsLock);
    _maxMessageLength = value;
}
bool ConsoleBase::showOnError() const {
    const std::lock_guard lock(_logsLock);
    return _showOnError;
}
void ConsoleBase::setShowOnError(bool value) {
    const std::lock_guard lock(_logsLock);
    _showOnError = value;
}
bool ConsoleBase::showOnException() const {
    const std::lock_guard lock(_logsLock);
    return _showOnException;
}
void ConsoleBase::setShowOnException(bool value) {
    const std::lock_guard lock(_logsLock);
    _showOnException = value;
}

// Returns a copy, so the caller can walk through it without the lock while new messages arrive.
std::vector<ConsoleBase::Log> ConsoleBase::logs() const {
    const std::lock_guard lock(_logsLock);
    return _logs;
}

// Infinity lies beyond content of whatever height; the next ConsoleView hands it to the scroll
// view and stores the position that comes back.
void ConsoleBase::ScrollToBottom() {
    const float end = std::numeric_limits<float>::infinity();
    _scrollPosition = {end, end};
}

bool ConsoleBase::IsRetina() { return Engine::Screen::dpi() > 180.0f; }

// Gives the filter bit for one log type; a value outside the enum falls through to None.
ConsoleFilter ConsoleBase::GetFilterFromLogType(Engine::LogType type) {
    switch (type) {
    case Engine::LogType::Error:
        return Filter::Errors;
    case Engine::LogType::Assert:
        return Filter::Asserts;
    case Engine::LogType::Warning:
        return Filter::Warnings;
    case Engine::LogType::Log:
        return Filter::Logs;
    case Engine::LogType::Exception:
        return Filter::Exceptions;
    }
    return Filter::None;
}

Engine::Color ConsoleBase::ColorOf(Engine::LogType type) {
    switch (type) {
    case Engine::LogType::Error:
    case Engine::LogType::Exception:
        return Engine::Color::Red;
    case Engine::LogType::Warning:
        return Engine::Color::Yellow;
    case Engine::LogType::Assert:
    case Engine::LogType::Log:
        break;
    }
    return Engine::Color::White;
}

// The exception flag covers exceptions alone, the error flag covers the bits contained in
// AllErrors. Both flags are read without locking, so the caller should hold _logsLock.
bool ConsoleBase::ShowsAutomatically(Filter bit) const {
    return (bit == Filter::Exceptions && _showOnException) ||
           (Has(static_cast<int>(Filter::AllErrors), bit) && _showOnError);
}

void ConsoleBase::HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type) {
    const Filter bit = GetFilterFromLogType(type);
    const std::lock_guard lock(_logsLock);
    if (!Has(_filter, bit)) return;
    // Runs with the lock held and before the message is in the list, so code called here must not
    // count on finding it there.
    OnStored(bit);
    // Only the message is shortened; the stack trace is stored whole.
    std::string kept = _maxMessageLength > 0 ? FirstCharacters(message, _maxMessageLength) : message;
    _logs.push_back({std::move(kept), stackTrace, type});
    // Drops the oldest entries from the front: with a limit of 3, a fourth message removes one. A
    // negative limit counts as 0, which empties the list after each store. If the limit was
    // lowered meanwhile, the whole surplus goes at once.
    const auto limit = static_cast<std::size_t>(std::max(0, _maxMessages));
    if (_logs.size() > limit)
        _logs.erase(_logs.begin(), _logs.begin() + static_cast<std::ptrdiff_t>(_logs.size() - limit));
}

void ConsoleBase::ConsoleWindow(int windowId) {
    (void)windowId;
    ConsoleView(true);
    if (auto* g = _drawingGui) g->DragWindow(_titleBarRect);
}

void ConsoleBase::ConsoleView(bool showHideButton) {
    // Outside DrawWindow the provider's GUI is used, so the view can also be drawn without the
    // window.
    Engine::Gui* g = _drawingGui ? _drawingGui : gui();
    if (!g) return;
    {
        // The block ends the lifetime of the scroll view and the lock together; the Clear button
        // below takes the lock again and needs it released by then.
        const Wrappers::GUIScrollView view(*g, _scrollPosition, Engine::GuiLayoutOptions{});
        _scrollPosition = view.Scroll;
        const std::lock_guard lock(_logsLock);
        for (std::size_t i = 0; i < _logs.size(); ++i) {
            const Log& log = _logs[i];
            // Compares neighbours by message text alone, ignoring type and stack trace. A, A, B, A
            // is drawn as A, B, A, and a run is represented by its first entry.
            if (_collapse && i > 0 && log.message == _logs[i - 1].message) continue;
            const Wrappers::GUIContentColor colour(*g, ColorOf(log.type));
            if (!log.message.empty()) g->Label(log.message);
            if (_showStackTraces && !log.stackTrace.empty()) g->Label(log.stackTrace);
        }
    }
    const Engine::GuiLayoutOptions row{GuiLayoutOption::MaxWidth(_windowRect.width)};
    const Engine::GuiLayoutOptions tall{GuiLayoutOption::Height(50)};
    const Engine::GuiLayoutOptions tight{GuiLayoutOption::ExpandWidth(false)};
    {
        const Wrappers::GUIHorizontal buttons(*g, row);
        if (g->Button(ClearLabel, tall)) {
            const std::lock_guard lock(_logsLock);
            _logs.clear();
        }
        // The flag is tested first, so the button is not even drawn when hiding is not offered.
        if (showHideButton && g->Button(HideLabel, tall)) Hide();
    }
    {
        const Wrappers::GUIHorizontal toggles(*g, row);
        _collapse = g->Toggle(_collapse, CollapseLabel, tight);
        _showStackTraces = g->Toggle(_showStackTraces, showStackTracesLabel(), tight);
    }
    {
        const Wrappers::GUIHorizontal toggles(*g, row);
        // The getters take the lock themselves, so both toggles are drawn before it is taken here
        // to store the results.
        const bool onError = g->Toggle(showOnError(), ShowOnErrorLabel, tight);
        const bool onException = g->Toggle(showOnException(), ShowOnExceptionLabel, tight);
        const std::lock_guard lock(_logsLock);
        _showOnError = onError;
        _showOnException = onException;
    }
}

void ConsoleBase::DrawWindow(Engine::Gui& g) {
    const Engine::Matrix4x4 before = g.matrix();
    // ConsoleWindow runs as a callback that receives just the window id, so the GUI being drawn is
    // passed to it through this member.
    _drawingGui = &g;
    try {
        if (IsRetina()) {
            // At high pixel density everything is drawn at double size, so the rectangle is given
            // in half-size units: a screen 2048 pixels wide counts as 1024, less the margin. It is
            // rebuilt at each such pass and so follows a change of screen size.
            g.setMatrix(glm::scale(Engine::Matrix4x4Identity, Engine::Vector3(2.0f, 2.0f, 1.0f)));
            _windowRect = Engine::Rect(static_cast<float>(HalfMargin), static_cast<float>(HalfMargin),
                                       static_cast<float>(Engine::Screen::width() / 2 - Margin),
                                       static_cast<float>(Engine::Screen::height() / 2 - Margin));
        }
        _windowRect = g.Window(
            WindowId, _windowRect, [this](int id) { ConsoleWindow(id); }, "Console");
    } catch (...) {
        // A failed pass leaves the window where it was.
    }
    // Placed after the catch so that it runs on failure too; otherwise a stale GUI pointer would
    // remain and the scaling would carry over to whatever is drawn next.
    _drawingGui = nullptr;
    g.setMatrix(before);
}

// Null when no provider is set; the callers here check for it.
Engine::Gui* ConsoleBase::gui() const { return GuiProvider() ? GuiProvider()() : nullptr; }

// If no GUI exists yet nothing is subscribed, and the call has to be repeated once there is one.
// The handler captures this, so the subscription is held in _guiPass.
void ConsoleBase::ListenToGui(bool listen) {
    if (!listen) {
        _guiPass.Unsubscribe();
        return;
    }
    if (Engine::Gui* g = gui()) _guiPass = g->onGui().Subscribe([this](Engine::Gui& pass) { OnGui(pass); });
}

} // namespace Vellgate::Debug
