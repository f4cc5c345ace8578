/*
 * Turns marked-up UTF-8 into plain code points plus link ranges in one left-to-right pass. The
 * text is decoded first, so link positions count code points of the output rather than bytes or
 * source positions. At a '<' the parser isolates the tag name and either consumes the whole tag or
 * copies the '<' and moves on by one character. Links are recorded when they open and get their
 * length when they close, or after the loop if they never do.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Stands in for a sprite as one displayed character, so a sprite inside a link adds one to that
// link's length.
constexpr char32_t SpritePlaceholder = 0xFFFC;

// Tags that only change how characters look; they are dropped from the displayed text.
constexpr std::array<std::u32string_view, 33> StyleTags = {
    U"b",           U"i",           U"u",         U"s",
    U"color",       U"size",        U"font",      U"align",
    U"alpha",       U"mark",        U"sup",       U"sub",
    U"lowercase",   U"uppercase",   U"smallcaps", U"nobr",
    U"voffset",     U"cspace",      U"mspace",    U"indent",
    U"line-height", U"line-indent", U"margin",    U"pos",
    U"rotate",      U"style",       U"width",     U"gradient",
    U"material",    U"font-weight", U"allcaps",   U"strikethrough",
    U"underline"};

// Folds A to Z and leaves other code points alone, which is enough because the tag names compared
// against are plain ASCII.
char32_t ToLower(char32_t c) {
    return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c;
}

std::u32string Lowered(std::u32string_view s) {
    std::u32string out(s);
    std::transform(out.begin(), out.end(), out.begin(), ToLower);
    return out;
}

bool IsStyleTag(std::u32string_view name) {
    return std::find(StyleTags.begin(), StyleTags.end(), name) != StyleTags.end();
}

// The value after '=' with surrounding quotes removed.
std::u32string_view TagValue(std::u32string_view body) {
    // The result is a view into the caller's text, so it must be used while that text is alive.
    // Without '=' the value is empty.
    std::size_t eq = body.find(U'=');
    if (eq == std::u32string_view::npos) return {};
    std::u32string_view v = body.substr(eq + 1);
    while (!v.empty() && v.front() == U' ')
        v.remove_prefix(1);
    while (!v.empty() && v.back() == U' ')
        v.remove_suffix(1);
    // Quotes go only as a matching pair. The size check keeps a lone quote, which is both front
    // and back, from being stripped as if it were two.
    if (v.size() >= 2 && (v.front() == U'"' || v.front() == U'\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

} // namespace

ParsedRichText ParseRichText(std::string_view text, bool richText) {
    ParsedRichText result;
    std::u32string source = DecodeUtf8(text);
    if (!richText) {
        result.characters = std::move(source);
        return result;
    }
    // Works as a stack, so nested links close innermost first. Indexes are kept because pointers
    // would dangle when result.links grows.
    std::vector<std::size_t> openLinks; // indexes into result.links
    bool noParse = false;
    std::size_t i = 0;
    while (i < source.size()) {
        char32_t c = source[i];
        // A '<' with no '>' anywhere after it is ordinary text.
        std::size_t close = c == U'<' ? source.find(U'>', i + 1) : std::u32string::npos;
        if (close == std::u32string::npos) {
            result.characters.push_back(c);
            ++i;
            continue;
        }
        std::u32string_view body(source.data() + i + 1, close - i - 1);
        bool closing = !body.empty() && body.front() == U'/';
        std::u32string_view rest = closing ? body.substr(1) : body;
        // The name ends at the first '=' or space. If neither occurs, both finds give npos and
        // substr takes everything: "size=40" yields "size", "b" yields "b".
        std::size_t nameEnd = std::min(rest.find(U'='), rest.find(U' '));
        std::u32string name = Lowered(rest.substr(0, nameEnd));

        bool handled = true;
        // Tested before the other tags so that inside noparse nothing but the closing tag is
        // consumed.
        if (noParse) {
            handled = closing && name == U"noparse";
            if (handled) noParse = false;
        } else if (name == U"noparse") {
            noParse = !closing;
        } else if (name == U"link") {
            if (!closing) {
                // The id is taken from rest, not from the lowered name, so its letter case
                // survives. In "Hi <link=a>you</link>" the link starts at 3 and its count becomes
                // 6 - 3 = 3.
                result.links.push_back(
                    {EncodeUtf8(TagValue(rest)), static_cast<int>(result.characters.size()), 0});
                openLinks.push_back(result.links.size() - 1);
            } else if (!openLinks.empty()) {
                TextLink& link = result.links[openLinks.back()];
                link.characterCount = static_cast<int>(result.characters.size()) - link.firstCharacterIndex;
                openLinks.pop_back();
            }
        } else if (name == U"br" && !closing) {
            result.characters.push_back(U'\n');
        } else if (name == U"sprite" && !closing) {
            result.characters.push_back(SpritePlaceholder);
        } else if (!IsStyleTag(name)) {
            handled = false;
        }
        if (!handled) {
            // Copying just the '<' makes the rest of the unknown tag go through the loop again, so
            // a real tag that starts before the same '>' is still found.
            result.characters.push_back(c);
            ++i;
            continue;
        }
        i = close + 1;
    }
    for (std::size_t index : openLinks) {
        TextLink& link = result.links[index];
        link.characterCount = static_cast<int>(result.characters.size()) - link.firstCharacterIndex;
    }
    return result;
}

} // namespace engine
