#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Throws std::logic_error for a broken contract (a programming error, not bad data).
inline void Require(bool condition, const char* message) {
    if (!condition) throw std::logic_error(message);
}
inline void Require(bool condition, const std::string& message) {
    if (!condition) throw std::logic_error(message);
}

} // namespace engine
