#pragma once

#include <string>
#include <typeinfo>

// The readable (demangled, namespace-free) name of a type, for log lines.
std::string ReadableTypeName(const std::type_info& type);

template <class T> std::string TypeNameOf() {
    return ReadableTypeName(typeid(T));
}
