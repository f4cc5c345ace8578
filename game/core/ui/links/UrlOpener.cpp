/*
 * Checks an address and passes it to the opener in force. Open runs IsWebUrl first, so an opener
 * gets no address from here that failed the check, and a refused one is logged through Printable.
 * Current picks the opener anew on each call, so SetOpener takes effect with the next address.
 */
#include "game/core/ui/links/UrlOpener.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "game/core/ui/links/RecordingUrlOpener.h"
#include "game/core/ui/links/SystemUrlOpener.h"

namespace {

// Not owned: it must stay alive until it is replaced or reset with nullptr.
IUrlOpener* customOpener = nullptr;

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The address as a log may show it: control characters replaced, long ones cut.
std::string Printable(std::string_view url) {
    // Cut before the loop, so a refused address of any length adds at most 200 bytes to the log
    // line.
    std::string out(url.substr(0, 200));
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = '?';
    }
    return out;
}

} // namespace

bool UrlOpener::IsWebUrl(std::string_view url) {
    if (url.empty() || url.size() > MaxUrlLength) return false;
    for (char c : url) {
        // The cast keeps bytes from 0x80 up positive; as a signed char they would compare below
        // 0x20 and UTF-8 addresses would be refused.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // The authority ends at the first slash, question mark or hash, or at the end of the text, so
    // an @ in the path or query is not taken for user information.
    const std::size_t hostEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, hostEnd);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    return !authority.empty() && authority.front() != ':';
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsWebUrl(url)) {
        engine::Log::Warning("Refused to open \"" + Printable(url) + "\": not an http(s) address");
        return false;
    }
    return Current().OpenUrl(std::string(url));
}

void UrlOpener::SetOpener(IUrlOpener* opener) {
    customOpener = opener;
}

IUrlOpener& UrlOpener::Current() {
    if (customOpener != nullptr) return *customOpener;
    // Built on the first call that gets past the custom opener and kept for the rest of the run,
    // so the returned reference stays valid.
    static SystemUrlOpener system;
    static RecordingUrlOpener headless;
    if (SystemUrlOpener::HasDisplay()) return system;
    return headless;
}
