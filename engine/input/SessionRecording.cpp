/*
 * Turns a recording into text and back. ToText and ParseFrame mirror each other, so a change to
 * the letters or the order of one has to be made in the other as well. FromText reads the header
 * lines in fixed order, then hands the remaining non-empty lines to ParseFrame, and bad input
 * leaves through Bad with its line number. Save and Load add just the file access around these
 * two.
 */
#include "engine/input/SessionRecording.h"

#include "engine/base/Errors.h"
#include "engine/prefs/AtomicFileWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

constexpr const char* Header = "vellgate-recording 1";
// A recording is outside input: its sizes are bounded before anything is
// made from them.
constexpr std::size_t MaxEventsPerFrame = 4096;
constexpr int MaxScreenSide = 16384;
constexpr std::size_t MaxFrames = 10'000'000; // two days at 60 frames a second

// Float coordinates pass through here widened to double, and 17 digits bring both types back
// exactly. The longest result, with sign, point and exponent, is well under 40 characters, so the
// error code needs no check. to_chars ignores the locale, which keeps the decimal point a point.
std::string Number(double v) {
    char buffer[40];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 17);
    (void)ec;
    return std::string(buffer, end);
}

[[noreturn]] void Bad(std::size_t line, const std::string& why) {
    throw FormatError("Recording line " + std::to_string(line) + ": " + why + ".");
}

// The whole text must be used up: "12x" stops at the x and is refused, as are an empty text, a
// leading space or plus sign, and a number too large for T.
template <class T>
T Parse(std::string_view text, std::size_t line, const char* what) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) Bad(line, std::string("bad ") + what);
    return value;
}

// Empty parts are dropped, so a run of separators counts as one and "a  b" gives two parts. The
// parts are views into text, which has to stay alive and unchanged while they are used.
std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t at = text.find(by, start);
        const std::size_t stop = at == std::string_view::npos ? text.size() : at;
        if (stop > start) parts.push_back(text.substr(start, stop - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// For "f 0.5 P1 k 97:d p 0:m:10:20" the result is a delta of 0.5, one pause notice with value
// true, the A key going down, and pointer 0 moving to (10, 20).
RecordedFrame ParseFrame(std::string_view text, std::size_t line) {
    RecordedFrame f;
    const auto words = Split(text, ' ');
    if (words.size() < 2 || words[0] != "f") Bad(line, "expected a frame");
    f.delta = Parse<double>(words[1], line, "delta");
    // from_chars also accepts "inf" and "nan", so a successful parse does not yet mean a usable
    // number.
    if (!std::isfinite(f.delta) || f.delta < 0.0) Bad(line, "delta out of range");
    // Words before the first "k" or "p" are notices; a marker switches how the words after it are
    // read and is not counted as an event itself.
    char section = 'n';
    for (std::size_t i = 2; i < words.size(); ++i) {
        const std::string_view w = words[i];
        if (w == "k" || w == "p") {
            section = w[0];
            continue;
        }
        // The limit covers notices, keys and pointers together and is checked before adding, so
        // the 4096th event still fits and the next one is refused.
        if (f.input.keys.size() + f.input.pointers.size() + f.notices.size() >= MaxEventsPerFrame)
            Bad(line, "too many events");
        if (section == 'n') {
            if (w.size() != 2 || (w[0] != 'P' && w[0] != 'F') || (w[1] != '0' && w[1] != '1')) Bad(line, "bad notice");
            f.notices.push_back(RecordedNotice{w[0] == 'P', w[1] == '1'});
        } else if (section == 'k') {
            const auto parts = Split(w, ':');
            if (parts.size() != 2 || parts[1].size() != 1) Bad(line, "bad key event");
            const int key = Parse<int>(parts[0], line, "key");
            // Zero is KeyCode::None, and codes must stay below KeyCodeCount, the size of the
            // snapshot's key tables. A number in range without a named key is accepted.
            if (key <= 0 || key >= KeyCodeCount) Bad(line, "key out of range");
            const char kind = parts[1][0];
            if (kind != 'd' && kind != 'u' && kind != 'r') Bad(line, "bad key event");
            // A repeat is a key that is still down, so 'r' sets both flags, 'd' just the first and
            // 'u' neither.
            f.input.keys.push_back(KeyEvent{static_cast<KeyCode>(key), kind != 'u', kind == 'r'});
        } else {
            const auto parts = Split(w, ':');
            if (parts.size() != 4 || parts[1].size() != 1) Bad(line, "bad pointer event");
            const int id = Parse<int>(parts[0], line, "pointer id");
            const char kind = parts[1][0];
            if (kind != 'd' && kind != 'm' && kind != 'u') Bad(line, "bad pointer event");
            const float x = Parse<float>(parts[2], line, "x");
            const float y = Parse<float>(parts[3], line, "y");
            if (!std::isfinite(x) || !std::isfinite(y)) Bad(line, "position out of range");
            const PointerPhase phase = kind == 'd'   ? PointerPhase::Down
                                       : kind == 'm' ? PointerPhase::Move
                                                     : PointerPhase::Up;
            f.input.pointers.push_back(PointerEvent{id, phase, Vector2(x, y)});
        }
    }
    return f;
}

} // namespace

std::string SessionRecording::ToText() const {
    std::string out = std::string(Header) + "\nseed " + std::to_string(seed) + "\nscreen " +
                      std::to_string(screenWidth) + " " + std::to_string(screenHeight) + "\n";
    for (const RecordedFrame& f : frames) {
        out += "f " + Number(f.delta);
        for (const RecordedNotice& n : f.notices)
            out += std::string(" ") + (n.isPause ? 'P' : 'F') + (n.value ? '1' : '0');
        // The marker is written only when events follow, so a frame without input is just its
        // delta and notices.
        if (!f.input.keys.empty()) {
            out += " k";
            for (const KeyEvent& k : f.input.keys)
                out += " " + std::to_string(static_cast<int>(k.key)) + ":" + (k.repeat ? 'r' : k.down ? 'd' : 'u');
        }
        if (!f.input.pointers.empty()) {
            out += " p";
            for (const PointerEvent& p : f.input.pointers) {
                const char kind = p.phase == PointerPhase::Down ? 'd' : p.phase == PointerPhase::Move ? 'm' : 'u';
                out += " " + std::to_string(p.pointerId) + ":" + kind + ":" + Number(p.position.x) + ":" +
                       Number(p.position.y);
            }
        }
        out += "\n";
    }
    return out;
}

SessionRecording SessionRecording::FromText(const std::string& text) {
    SessionRecording r;
    std::istringstream in(text);
    std::string line;
    std::size_t number = 0;
    auto next = [&]() -> bool {
        if (!std::getline(in, line)) return false;
        ++number;
        return true;
    };
    // The line number is given as 1 outright because an empty text fails before anything has been
    // counted.
    if (!next() || line != Header) Bad(1, "not a recording");
    if (!next() || line.rfind("seed ", 0) != 0) Bad(number, "expected the seed");
    // Skips the five characters of "seed "; the rest of the line must be the number alone.
    r.seed = Parse<std::int64_t>(std::string_view(line).substr(5), number, "seed");
    if (!next() || line.rfind("screen ", 0) != 0) Bad(number, "expected the screen");
    const auto size = Split(std::string_view(line).substr(7), ' ');
    if (size.size() != 2) Bad(number, "expected the screen");
    r.screenWidth = Parse<int>(size[0], number, "width");
    r.screenHeight = Parse<int>(size[1], number, "height");
    if (r.screenWidth < 1 || r.screenHeight < 1 || r.screenWidth > MaxScreenSide || r.screenHeight > MaxScreenSide)
        Bad(number, "screen out of range");
    while (next()) {
        // Blank lines add no frame but are still counted, so later errors name the right line.
        if (line.empty()) continue;
        if (r.frames.size() >= MaxFrames) Bad(number, "too many frames");
        r.frames.push_back(ParseFrame(line, number));
    }
    return r;
}

void SessionRecording::Save(const std::filesystem::path& path) const { AtomicFileWriter().Write(path, ToText()); }

SessionRecording SessionRecording::Load(const std::filesystem::path& path) {
    // Binary mode hands FromText the bytes as they are stored, without the platform's line-end
    // translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOError("Could not read the recording " + path.string() + ".");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw IOError("Could not read the recording " + path.string() + ".");
    return FromText(text.str());
}

} // namespace Engine
