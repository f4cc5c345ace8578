#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace detail {
[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowContractError(const char* message) {
    throw std::logic_error(message);
}
[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowContractError(const std::string& message) {
    throw std::logic_error(message);
}
} // namespace detail

// Throws std::logic_error for a broken contract (a programming error, not bad data).
//
// A passing check costs one branch: give it a literal, or a function that builds the message
// and is called only on failure:
//   Require(dt > 0, [&] { return Str("PhysicsWorld::Simulate: step must be positive, got ", dt); });
// The std::string form builds its message before the call, pass or fail: keep it off per-frame paths.
inline void Require(bool condition, const char* message) {
    if (!condition) [[unlikely]]
        detail::ThrowContractError(message);
}
inline void Require(bool condition, const std::string& message) {
    if (!condition) [[unlikely]]
        detail::ThrowContractError(message);
}
template <class MessageFn>
requires std::invocable<MessageFn&> && std::convertible_to<std::invoke_result_t<MessageFn&>, std::string>
inline void Require(bool condition, MessageFn&& message) {
    if (!condition) [[unlikely]]
        detail::ThrowContractError(std::string(message()));
}

} // namespace engine
