/*
 * Turns text from typed order into drawn order, one line at a time. FixRightToLeft decodes the
 * UTF-8, cuts it at paragraph separators and hands the pieces to ReorderLine, which groups code
 * points into clusters, resolves their types in several passes, turns the types into levels and
 * reverses runs by level. The passes read what earlier ones wrote, so their order is part of the
 * result. Classify supplies the types here and for ContainsRightToLeft. Nothing is kept between
 * calls.
 */
#include "engine/localization/RightToLeft.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

namespace {

// Bidirectional character types, as far as one paragraph without embeddings needs them.
enum class Bidi : unsigned char { L, R, AL, EN, AN, ES, CS, ET, NSM, WS, S, ON, B };

constexpr bool In(char32_t c, char32_t low, char32_t high) {
    return c >= low && c <= high;
}

// Includes the zero-width joiners 0x200C and 0x200D, so they travel with the letter before them.
bool IsMark(char32_t c) {
    return In(c, 0x0300, 0x036F) || In(c, 0x0483, 0x0489) || In(c, 0x0591, 0x05BD) || c == 0x05BF ||
           In(c, 0x05C1, 0x05C2) || In(c, 0x05C4, 0x05C5) || c == 0x05C7 || In(c, 0x0610, 0x061A) ||
           In(c, 0x064B, 0x065F) || c == 0x0670 || In(c, 0x06D6, 0x06DC) || In(c, 0x06DF, 0x06E4) ||
           In(c, 0x06E7, 0x06E8) || In(c, 0x06EA, 0x06ED) || c == 0x0711 || In(c, 0x0730, 0x074A) ||
           In(c, 0x07A6, 0x07B0) || In(c, 0x07EB, 0x07F3) || In(c, 0x08D3, 0x08E1) || In(c, 0x08E3, 0x08FF) ||
           In(c, 0x1AB0, 0x1AFF) || In(c, 0x1DC0, 0x1DFF) || In(c, 0x200C, 0x200D) || In(c, 0x20D0, 0x20FF) ||
           c == 0xFB1E || In(c, 0xFE00, 0xFE0F) || In(c, 0xFE20, 0xFE2F);
}

// The tests run from specific to broad and the first match wins. The letter blocks near the end
// also cover marks, digits and punctuation, so moving them up would turn the digit 0x0661 from AN
// into AL.
Bidi Classify(char32_t c) {
    if (IsMark(c)) return Bidi::NSM;
    if (c == '\n' || c == '\r' || In(c, 0x1C, 0x1E) || c == 0x85 || c == 0x2029) return Bidi::B;
    if (c == '\t' || c == 0x0B || c == 0x1F) return Bidi::S;
    if (c == ' ' || c == 0x0C || In(c, 0x2000, 0x200A) || c == 0x2028 || c == 0x205F || c == 0x3000)
        return Bidi::WS;
    if (In(c, '0', '9') || c == 0x00B2 || c == 0x00B3 || c == 0x00B9 || In(c, 0x06F0, 0x06F9) ||
        c == 0x2070 || In(c, 0x2074, 0x2079) || In(c, 0x2080, 0x2089) || In(c, 0xFF10, 0xFF19))
        return Bidi::EN;
    if (In(c, 0x0600, 0x0605) || In(c, 0x0660, 0x0669) || c == 0x066B || c == 0x066C || c == 0x06DD)
        return Bidi::AN;
    if (c == '+' || c == '-' || c == 0x207A || c == 0x207B || c == 0x208A || c == 0x208B || c == 0x2212 ||
        c == 0xFB29 || c == 0xFE62 || c == 0xFE63 || c == 0xFF0B || c == 0xFF0D)
        return Bidi::ES;
    if (c == ',' || c == '.' || c == '/' || c == ':' || c == 0x00A0 || c == 0x060C || c == 0x202F ||
        c == 0x2044 || c == 0xFE50 || c == 0xFE52 || c == 0xFE55 || c == 0xFF0C || c == 0xFF0E ||
        c == 0xFF0F || c == 0xFF1A)
        return Bidi::CS;
    if (c == '#' || c == '$' || c == '%' || In(c, 0x00A2, 0x00A5) || c == 0x00B0 || c == 0x00B1 ||
        c == 0x0609 || c == 0x060A || c == 0x066A || In(c, 0x2030, 0x2034) || In(c, 0x20A0, 0x20CF) ||
        c == 0x212E || c == 0x2213 || c == 0xFE5F || c == 0xFE69 || c == 0xFE6A || In(c, 0xFF03, 0xFF05) ||
        c == 0xFFE0 || c == 0xFFE1 || c == 0xFFE5 || c == 0xFFE6)
        return Bidi::ET;
    if (c < 0x80) {
        if (In(c, 'a', 'z') || In(c, 'A', 'Z')) return Bidi::L;
        return Bidi::ON;
    }
    // These two lie inside the 0xFB50..0xFDCF range below and must be taken out before it.
    if (c == 0xFD3E || c == 0xFD3F) return Bidi::ON;
    if (In(c, 0x0590, 0x05FF) || In(c, 0x07C0, 0x085F) || In(c, 0xFB1D, 0xFB4F) || In(c, 0x10800, 0x10FFF) ||
        In(c, 0x1E800, 0x1EFFF))
        return Bidi::R;
    if (In(c, 0x0600, 0x07BF) || In(c, 0x0860, 0x08FF) || In(c, 0xFB50, 0xFDCF) || In(c, 0xFDF0, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFF))
        return Bidi::AL;
    if (c == 0x00A1 || In(c, 0x00A6, 0x00A9) || In(c, 0x00AB, 0x00AF) || c == 0x00B4 ||
        In(c, 0x00B6, 0x00B8) || In(c, 0x00BB, 0x00BF) || c == 0x00D7 || c == 0x00F7 ||
        In(c, 0x2010, 0x2027) || In(c, 0x2035, 0x205E) || In(c, 0x2190, 0x2BFF) || In(c, 0x3001, 0x3003) ||
        In(c, 0x3008, 0x3011) || In(c, 0xFE30, 0xFE4F) || c == 0xFE51 || c == 0xFE54 ||
        In(c, 0xFE56, 0xFE5E) || c == 0xFE60 || c == 0xFE61 || In(c, 0xFE64, 0xFE66) || c == 0xFE68 ||
        c == 0xFE6B || c == 0xFF01 || c == 0xFF02 || In(c, 0xFF06, 0xFF0A) || In(c, 0xFF1B, 0xFF20) ||
        In(c, 0xFF3B, 0xFF40) || In(c, 0xFF5B, 0xFF65) || In(c, 0xFFF9, 0xFFFD))
        return Bidi::ON;
    // Whatever is not listed, such as Cyrillic letters or CJK ideographs, counts as left-to-right.
    return Bidi::L;
}

// Digits are not letters here, so a number alone never sets the paragraph direction.
bool IsRightToLeftLetter(Bidi type) {
    return type == Bidi::R || type == Bidi::AL;
}

// Works both ways, so either half of a pair gives the other; characters without a partner come
// back unchanged.
char32_t Mirror(char32_t c) {
    constexpr char32_t pairs[][2] = {{'(', ')'},       {'<', '>'},       {'[', ']'},       {'{', '}'},
                                     {0x00AB, 0x00BB}, {0x2039, 0x203A}, {0x2045, 0x2046}, {0x207D, 0x207E},
                                     {0x208D, 0x208E}, {0x2264, 0x2265}, {0x3008, 0x3009}, {0x300A, 0x300B},
                                     {0x300C, 0x300D}, {0x300E, 0x300F}, {0x3010, 0x3011}, {0xFF08, 0xFF09},
                                     {0xFF1C, 0xFF1E}, {0xFF3B, 0xFF3D}, {0xFF5B, 0xFF5D}};
    for (const auto& pair : pairs) {
        if (c == pair[0]) return pair[1];
        if (c == pair[1]) return pair[0];
    }
    return c;
}

// A letter with the combining marks that follow it; they move as one.
struct Cluster {
    std::size_t begin = 0; // code point index of the base
    std::size_t end = 0;   // one past the last mark
    Bidi type = Bidi::ON;
    int level = 0;
};

// EN and AN count as right-to-left when neutrals look at their neighbours.
Bidi StrongForNeutrals(Bidi type) {
    return type == Bidi::L ? Bidi::L : Bidi::R;
}

// ES, ET and CS are missing because ReorderLine turns the leftover ones into ON before it asks.
bool IsNeutral(Bidi type) {
    return type == Bidi::WS || type == Bidi::S || type == Bidi::ON;
}

// Appends the code points of [lineBegin, lineEnd) to out in drawn order. The range must hold no B
// character, since no pass handles that type; an empty range appends nothing.
void ReorderLine(const std::u32string& text, std::size_t lineBegin, std::size_t lineEnd,
                 TextDirection direction, std::string& out) {
    std::vector<Cluster> clusters;
    for (std::size_t i = lineBegin; i < lineEnd; ++i) {
        const Bidi type = Classify(text[i]);
        if (type == Bidi::NSM && !clusters.empty()) {
            clusters.back().end = i + 1;
            continue;
        }
        // A mark at the start of the line has no base to join, so it forms its own cluster and
        // behaves as a neutral.
        clusters.push_back(Cluster{i, i + 1, type == Bidi::NSM ? Bidi::ON : type, 0});
    }

    int paragraph = direction == TextDirection::RightToLeft ? 1 : 0;
    if (direction == TextDirection::Auto) {
        // Digits and punctuation are passed over: "12 abc" is left-to-right because of the "a".
        // Each line decides for itself.
        for (const Cluster& cluster : clusters)
            if (cluster.type == Bidi::L || IsRightToLeftLetter(cluster.type)) {
                paragraph = cluster.type == Bidi::L ? 0 : 1;
                break;
            }
    }
    const bool anyRightToLeft = std::any_of(clusters.begin(), clusters.end(),
                                            [](const Cluster& c) { return IsRightToLeftLetter(c.type); });
    // Nothing would turn around here, so the line is copied as typed. A right-to-left paragraph
    // goes on even without such letters, because its words still change places.
    if (paragraph == 0 && !anyRightToLeft) {
        for (std::size_t i = lineBegin; i < lineEnd; ++i)
            AppendUtf8(text[i], out);
        return;
    }

    const std::size_t n = clusters.size();
    const Bidi embedding = paragraph == 1 ? Bidi::R : Bidi::L;
    // The passes overwrite this copy; clusters keeps the original types, which the tab and blank
    // step needs later.
    std::vector<Bidi> t(n);
    for (std::size_t i = 0; i < n; ++i)
        t[i] = clusters[i].type;

    // Numbers after an Arabic letter are Arabic numbers; Arabic letters are then plain R.
    Bidi lastStrong = embedding;
    // Starting from the embedding, which is never AL, leaves digits ahead of the first letter as
    // EN. A later L or R ends the effect of an Arabic letter.
    for (Bidi& type : t) {
        if (type == Bidi::L || type == Bidi::R || type == Bidi::AL) lastStrong = type;
        if (type == Bidi::EN && lastStrong == Bidi::AL) type = Bidi::AN;
    }
    // Has to wait until the loop above is done, since that loop tells AL from R.
    for (Bidi& type : t)
        if (type == Bidi::AL) type = Bidi::R;
    // One separator between two numbers of a kind joins them ("1,000", "3.5", "1-2").
    for (std::size_t i = 1; i + 1 < n; ++i) {
        // Only EN counts for ES, so after an Arabic letter, where digits are already AN, "1-2" is
        // not joined while "1,2" is.
        if (t[i] == Bidi::ES && t[i - 1] == Bidi::EN && t[i + 1] == Bidi::EN) t[i] = Bidi::EN;
        if (t[i] == Bidi::CS && t[i - 1] == t[i + 1] && (t[i - 1] == Bidi::EN || t[i - 1] == Bidi::AN))
            t[i] = t[i - 1];
    }
    // Terminators ("%", "$") next to a European number belong to it.
    for (std::size_t i = 0; i < n;) {
        if (t[i] != Bidi::ET) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < n && t[j] == Bidi::ET)
            ++j;
        // The whole run joins the number from either side: both signs in "$$5" become EN. Beside
        // an AN they stay ET and become neutral below.
        if ((i > 0 && t[i - 1] == Bidi::EN) || (j < n && t[j] == Bidi::EN))
            std::fill(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(j),
                      Bidi::EN);
        i = j;
    }
    for (Bidi& type : t)
        if (type == Bidi::ES || type == Bidi::ET || type == Bidi::CS) type = Bidi::ON;
    // European numbers in left-to-right context are left-to-right text.
    lastStrong = embedding;
    // Must come before the neutrals, which see a remaining EN as right-to-left. In "abc 12" the
    // digits become L, and so the blank between does too.
    for (Bidi& type : t) {
        if (type == Bidi::L || type == Bidi::R) lastStrong = type;
        if (type == Bidi::EN && lastStrong == Bidi::L) type = Bidi::L;
    }
    // Neutrals take the direction of their sides when both agree, else the paragraph's.
    for (std::size_t i = 0; i < n;) {
        if (!IsNeutral(t[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < n && IsNeutral(t[j]))
            ++j;
        // The edges of the line act as text in the paragraph's direction.
        const Bidi before = i > 0 ? StrongForNeutrals(t[i - 1]) : embedding;
        const Bidi after = j < n ? StrongForNeutrals(t[j]) : embedding;
        std::fill(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(j),
                  before == after ? before : embedding);
        i = j;
    }

    for (std::size_t i = 0; i < n; ++i) {
        // Even levels read left to right, odd ones right to left. Numbers get 2 so that they are
        // turned twice and keep their digit order. In a right-to-left paragraph Latin text needs
        // the same, as level 0 would lie below the paragraph's own level 1.
        if (paragraph == 0)
            clusters[i].level = t[i] == Bidi::L ? 0 : t[i] == Bidi::R ? 1 : 2;
        else
            clusters[i].level = t[i] == Bidi::R ? 1 : 2;
    }
    // Tabs, and the blanks before a tab or the end of the line, sit at the paragraph level.
    for (std::size_t i = n; i-- > 0;) {
        const Bidi type = clusters[i].type;
        if (type == Bidi::S) {
            // In a right-to-left paragraph "abc", tab, "def" would otherwise be one run at level
            // 2. With the tab at level 1 the two words swap sides and come out as "def", tab,
            // "abc".
            clusters[i].level = paragraph;
            for (std::size_t k = i; k-- > 0 && (clusters[k].type == Bidi::WS || clusters[k].type == Bidi::S);)
                clusters[k].level = paragraph;
        }
    }
    // Blanks at the end of the line follow the paragraph, whatever text they come after.
    for (std::size_t i = n; i-- > 0 && (clusters[i].type == Bidi::WS || clusters[i].type == Bidi::S);)
        clusters[i].level = paragraph;

    // Maps drawn position to cluster index; only this list is rearranged, the clusters stay in
    // typed order.
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;
    int highest = 0;
    // Levels stop at 2, so 3 means no odd level was found and the loop below does not run.
    int lowestOdd = 3;
    for (const Cluster& cluster : clusters) {
        highest = std::max(highest, cluster.level);
        if (cluster.level % 2 == 1) lowestOdd = std::min(lowestOdd, cluster.level);
    }
    // Three Hebrew letters, a blank and "12" have levels 1 1 1 1 2 2. Level 2 turns the order 0 1
    // 2 3 4 5 into 0 1 2 3 5 4, then level 1 turns all of it into 4 5 3 2 1 0: the number is drawn
    // first and still reads "12".
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t i = 0; i < n;) {
            if (clusters[order[i]].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < n && clusters[order[j]].level >= level)
                ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }

    for (const std::size_t index : order) {
        const Cluster& cluster = clusters[index];
        const char32_t base = text[cluster.begin];
        // A reversed run puts the closing bracket first; swapping its shape makes it open towards
        // the text again.
        AppendUtf8(cluster.level % 2 == 1 ? Mirror(base) : base, out);
        // Marks are written after their base even in a reversed run, as a renderer expects them.
        for (std::size_t k = cluster.begin + 1; k < cluster.end; ++k)
            AppendUtf8(text[k], out);
    }
}

} // namespace

std::string FixRightToLeft(std::string_view text, TextDirection direction) {
    std::u32string codePoints;
    if (!TryDecodeUtf8(text, codePoints)) return std::string(text);
    std::string out;
    // Reordering only moves code points and mirrored partners have equal UTF-8 length, so the
    // input size is enough.
    out.reserve(text.size());
    std::size_t lineBegin = 0;
    // Runs one step past the end so that a last line without a break is written too.
    for (std::size_t i = 0; i <= codePoints.size(); ++i) {
        if (i < codePoints.size() && Classify(codePoints[i]) != Bidi::B) continue;
        ReorderLine(codePoints, lineBegin, i, direction, out);
        // The break stays in its place after the line. For "\r\n" the second character just closes
        // an empty line.
        if (i < codePoints.size()) AppendUtf8(codePoints[i], out);
        lineBegin = i + 1;
    }
    return out;
}

// Digits and combining marks alone do not count, and text that is not valid UTF-8 gives false.
bool ContainsRightToLeft(std::string_view text) {
    std::u32string codePoints;
    if (!TryDecodeUtf8(text, codePoints)) return false;
    return std::any_of(codePoints.begin(), codePoints.end(),
                       [](char32_t c) { return IsRightToLeftLetter(Classify(c)); });
}

} // namespace engine
