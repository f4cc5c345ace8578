/*
 * Carries the outcome of an operation that can fail: Result holds a value or an Error, Status
 * holds error text or nothing. Callers test Ok first, then read the matching side. Reading the
 * other side throws std::logic_error, so a forgotten test shows up as a programming error.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/Require.h"

namespace engine {

struct Error {
    std::string message;
};

// A value or an error message, for expected failures (corrupt data, missing files).
template <class T> class [[nodiscard]] Result {
public:
    // Both constructors are implicit, so a function can return a plain T or an Error. The index
    // fixes the position that Ok tests: 0 for a value, 1 for an error.
    Result(T value) : state(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state(std::in_place_index<1>, std::move(error)) {}

    static Result Fail(std::string message) { return Result(Error{std::move(message)}); }

    bool Ok() const { return state.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value() & {
        if (!Ok()) [[unlikely]]
            ThrowValueOnError();
        return std::get<0>(state);
    }
    const T& Value() const& {
        if (!Ok()) [[unlikely]]
            ThrowValueOnError();
        return std::get<0>(state);
    }
    // Chosen for temporaries and moved Results, so move-only values can be taken out. The
    // reference points into the Result: store the value before a temporary ends.
    T&& Value() && {
        if (!Ok()) [[unlikely]]
            ThrowValueOnError();
        return std::get<0>(std::move(state));
    }
    // Copies the stored value and leaves the Result unchanged, so T must be copyable.
    T ValueOr(T fallback) const { return Ok() ? std::get<0>(state) : std::move(fallback); }

    const std::string& ErrorMessage() const {
        Require(!Ok(), "Result::ErrorMessage on a value");
        return std::get<1>(state).message;
    }

private:
    // The message is built only here, on the failing path.
    [[noreturn, gnu::cold, gnu::noinline]] void ThrowValueOnError() const {
        detail::ThrowContractError("Result::Value on an error: " + std::get<1>(state).message);
    }
    std::variant<T, Error> state;
};

// Success or an error message, for operations without a value.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error e) : error(std::move(e.message)) {}
    static Status Success() { return {}; }
    static Status Fail(std::string message) { return Status(Error{std::move(message)}); }

    // Tests for presence, not text, so a failure with an empty message is still a failure.
    bool Ok() const { return !error.has_value(); }
    explicit operator bool() const { return Ok(); }
    const std::string& ErrorMessage() const {
        Require(!Ok(), "Status::ErrorMessage on success");
        return *error;
    }

private:
    std::optional<std::string> error;
};

} // namespace engine
