/*
 * Turns a compiler type name into a short one for log lines by demangling it and cutting the
 * leading namespaces.
 */
#include "game/core/base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces of the outermost name only; template arguments stay as they are.
    std::size_t cut = std::string::npos;
    // Only colons outside angle brackets count: engine::Handle<game::Foo> sets cut to 7, the
    // second colon, and gives Handle<game::Foo>.
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
            cut = i + 1;
    }
    return cut == std::string::npos ? name : name.substr(cut + 1);
}
