#pragma once

#include <charconv>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

namespace detail {
// Appends one part as an std::ostream would print it with the default flags: integers in
// decimal, floating point like "%g", bool as 1 or 0, characters as themselves. Other types go
// through their operator<<.
template <class T> void AppendPart(std::string& out, const T& part) {
    using U = std::remove_cvref_t<T>;
    using D = std::decay_t<U>;
    if constexpr (std::is_same_v<U, char> || std::is_same_v<U, signed char> ||
                  std::is_same_v<U, unsigned char>) {
        out.push_back(static_cast<char>(part));
    } else if constexpr (std::is_same_v<U, bool>) {
        out.push_back(part ? '1' : '0');
    } else if constexpr (std::is_integral_v<U>) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, part).ptr;
        out.append(buffer, end);
    } else if constexpr (std::is_same_v<U, float> || std::is_same_v<U, double>) {
        char buffer[32];
        const int n = std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(part));
        out.append(buffer, static_cast<std::size_t>(n > 0 ? n : 0));
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        const char* text = part;
        if (text != nullptr) out.append(text);
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        out.append(std::string_view(part));
    } else {
        std::ostringstream stream;
        stream << part;
        out.append(stream.str());
    }
}
} // namespace detail

// Builds a message from stream-able parts: Str("level ", 3) == "level 3". Text is appended as
// is and numbers are formatted in place, so a message costs one string, not a stream.
template <class... Parts> std::string Str(const Parts&... parts) {
    std::string out;
    out.reserve(32); // also keeps GCC 12 from a false -Wrestrict on the first append
    (detail::AppendPart(out, parts), ...);
    return out;
}

} // namespace engine
