/*
 * Two separate exception types that carry a message and, optionally, the exception that caused
 * them. Neither derives from the other, so a handler for one does not catch the other, while a
 * handler for std::runtime_error catches both.
 */
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

// A broken assumption of the game's own logic.
class GameLogicException : public std::runtime_error {
public:
    static constexpr const char* DefaultMessage = "Unexpected initialization from inspector.";

    GameLogicException() : std::runtime_error(DefaultMessage) {}
    explicit GameLogicException(const std::string& message) : std::runtime_error(message) {}
    GameLogicException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), innerException(std::move(inner)) {}

    // Null unless the two-argument constructor was given a cause; test it before
    // std::rethrow_exception, which requires a non-null pointer.
    const std::exception_ptr& InnerException() const { return innerException; }

private:
    std::exception_ptr innerException;
};

// A missing or wrong authored reference or configuration.
class InspectorInitializationException : public std::runtime_error {
public:
    static constexpr const char* DefaultMessage = "Unexpected initialization from inspector.";

    InspectorInitializationException() : std::runtime_error(DefaultMessage) {}
    explicit InspectorInitializationException(const std::string& message) : std::runtime_error(message) {}
    // The cause is held by shared ownership, so it stays alive after the handler that captured it
    // has ended.
    InspectorInitializationException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), innerException(std::move(inner)) {}

    const std::exception_ptr& InnerException() const { return innerException; }

private:
    std::exception_ptr innerException;
};
