/*
 * Turns marked-up text into a flat run of elements, each carrying the size, colour, link and
 * material in force where it stands. Parse hands the text to a Reader, whose Read walks it and
 * offers each '<' with its '>' to Tag. An accepted tag changes the open spans or emits a sprite; a
 * refused one comes out as ordinary characters. A style's markup goes back through Read on the
 * same Reader, so spans it opens carry on into the text after it. ParsePlain bypasses the Reader.
 */
#include "engine/text/RichTextParser.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Utf.h"
#include "engine/text/TextSpriteSheet.h"
#include "engine/text/TextStyleSheet.h"

namespace Engine {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A tag's value after its '=': bare (the rest of the tag) or quoted (the
// quote must close the tag).
bool ReadValue(std::string_view rest, std::string_view& value) {
    if (rest.empty() || rest.front() != '=') return false;
    rest.remove_prefix(1);
    if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
        // A lone quote fails the length test, since it cannot both open and close the value. The
        // other kind of quote may stand inside a quoted value, its own kind may not.
        if (rest.size() < 2 || rest.back() != rest.front()) return false;
        value = rest.substr(1, rest.size() - 2);
        return value.find(rest.front()) == std::string_view::npos;
    }
    value = rest;
    return true;
}

// "N" or "Npx", N whole pixels in range.
bool ReadSize(std::string_view value, int& size) {
    if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
    // Three digits at most keep n below 1000, so the sum cannot overflow: "12px" and "012" both
    // read as 12, "0012" fails.
    if (value.empty() || value.size() > 3) return false;
    int n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (n < RichTextParser::MinSize || n > RichTextParser::MaxSize) return false;
    size = n;
    return true;
}

class Reader {
public:
    Reader(int size, const TextStyleSheet* styles, const TextSpriteSheet* sprites, RichTextParser::Result& result)
        : _size(size), _styles(styles), _sprites(sprites), _result(result) {}

    // inStyle: the markup of a style, where style tags are text.
    void Read(std::string_view text, bool inStyle) {
        // The next '<' after a tag's start and the next '>' from it are
        // found once for the whole text, so a text full of '<' stays
        // linear.
        std::size_t nextOpen = 0;
        std::size_t nextClose = 0;
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] == '<') {
                if (nextOpen != std::string_view::npos && nextOpen <= i) nextOpen = text.find('<', i + 1);
                if (nextClose != std::string_view::npos && nextClose <= i) nextClose = text.find('>', i + 1);
                // A '<' starts a tag only if no other '<' comes before the next '>'. In
                // "a<b<size=20>" the one at 1 sees 3 before 11 and is shown as written; the one at
                // 3 passes "size=20" to Tag.
                if (nextClose != std::string_view::npos &&
                    (nextOpen == std::string_view::npos || nextOpen > nextClose) &&
                    Tag(text.substr(i + 1, nextClose - i - 1), inStyle)) {
                    i = nextClose + 1;
                    continue;
                }
            }
            // DecodeNext moves i past the character it reads, which is all that advances the loop
            // here.
            Emit(Utf::DecodeNext(text, i), nullptr);
        }
    }

    int size() const { return _sizes.empty() ? _size : _sizes.back(); }

private:
    // Applies a tag's content (between '<' and '>'); false when it is no
    // tag this reader knows, to be shown as written.
    bool Tag(std::string_view content, bool inStyle) {
        const bool closing = !content.empty() && content.front() == '/';
        if (closing) content.remove_prefix(1);
        std::size_t n = 0;
        while (n < content.size() && IsLetter(content[n]))
            ++n;
        const std::string_view name = content.substr(0, n);
        const std::string_view rest = content.substr(n);
        auto is = [&](std::string_view tag) { return AsciiText::EqualsIgnoreCase(name, tag); };
        if (closing) {
            // Whatever follows '=' in a closing tag is ignored, while a space after the name makes
            // the tag plain text.
            if (!rest.empty() && rest.front() != '=') return false;
            if (is("color")) {
                if (!_colors.empty()) _colors.pop_back();
            } else if (is("size")) {
                if (!_sizes.empty()) _sizes.pop_back();
            } else if (is("link")) {
                // One index and no stack: once an inner link closes, the text is in no link, even
                // if an outer one was opened before it.
                _link = -1;
            } else if (is("material")) {
                if (!_materials.empty()) _materials.pop_back();
            } else if (is("style") && !inStyle) {
                if (!_openStyles.empty()) {
                    const TextStyle* style = _openStyles.back();
                    _openStyles.pop_back();
                    Read(style->closing, true);
                }
            } else {
                return false;
            }
            return true;
        }
        // Each opening branch tests its value before it touches any state, so a refused tag leaves
        // nothing open behind it.
        std::string_view value;
        if (is("color")) {
            Color color;
            if (!ReadValue(rest, value) || !ParseHtmlString(value, color)) return false;
            _colors.push_back(color);
        } else if (is("size")) {
            int size = 0;
            if (!ReadValue(rest, value) || !ReadSize(value, size)) return false;
            _sizes.push_back(size);
        } else if (is("material")) {
            const TextMaterial* material = _styles && ReadValue(rest, value) ? _styles->FindMaterial(value) : nullptr;
            if (!material) return false;
            _materials.push_back(material);
        } else if (is("style") && !inStyle) {
            const TextStyle* style = _styles && ReadValue(rest, value) ? _styles->Find(value) : nullptr;
            if (!style) return false;
            _openStyles.push_back(style);
            // Passing true bars style tags in there, so a style that names itself cannot recurse
            // and reading nests one level at most.
            Read(style->opening, true);
        } else if (is("sprite")) {
            std::string_view attribute = rest;
            std::size_t spaces = 0;
            while (spaces < attribute.size() && attribute[spaces] == ' ')
                ++spaces;
            // At least one space must part the tag's name from its attribute; a value put straight
            // after "sprite" is refused.
            if (spaces == 0) return false;
            attribute.remove_prefix(spaces);
            if (attribute.size() < 4 || !AsciiText::EqualsIgnoreCase(attribute.substr(0, 4), "name")) return false;
            const TextSprite* sprite =
                _sprites && ReadValue(attribute.substr(4), value) ? _sprites->Find(value) : nullptr;
            if (!sprite) return false;
            Emit(RichTextParser::SpriteCharacter, sprite);
        } else if (is("link")) {
            if (!rest.empty() && !ReadValue(rest, value)) return false;
            _result.links.emplace_back(rest.empty() ? std::string_view() : value);
            _link = static_cast<int>(_result.links.size()) - 1;
        } else {
            return false;
        }
        return true;
    }

    void Emit(char32_t character, const TextSprite* sprite) {
        // The sprite and material pointers come from the sheets, which must outlive the result. A
        // SpriteCharacter written in the text itself arrives with a null sprite.
        _result.elements.push_back(
            RichTextParser::Element{character, size(), _colors.empty() ? std::optional<Color>() : _colors.back(), _link,
                                    sprite, _materials.empty() ? nullptr : _materials.back()});
    }

    int _size;
    const TextStyleSheet* _styles;
    const TextSpriteSheet* _sprites;
    RichTextParser::Result& _result;
    // Each kind of span has its own stack, so spans may overlap: a colour can close while a size
    // opened inside it stays in force.
    std::vector<Color> _colors;
    std::vector<int> _sizes;
    std::vector<const TextStyle*> _openStyles;
    std::vector<const TextMaterial*> _materials;
    int _link = -1;
};

} // namespace

void RichTextParser::Parse(std::string_view text, int size, const TextStyleSheet* styles,
                           const TextSpriteSheet* sprites, Result& result) {
    result.elements.clear();
    result.links.clear();
    Reader reader(size, styles, sprites, result);
    reader.Read(text, false);
    // Spans left open count: "a<size=30>" read at size 14 ends at 30.
    result.endSize = reader.size();
}

void RichTextParser::ParsePlain(std::string_view text, int size, Result& result) {
    result.elements.clear();
    result.links.clear();
    for (std::size_t i = 0; i < text.size();)
        result.elements.push_back(Element{Utf::DecodeNext(text, i), size, std::nullopt, -1, nullptr, nullptr});
    result.endSize = size;
}

} // namespace Engine
