#pragma once

#include <memory>
#include <stdexcept>

namespace engine {

// Thrown at an await whose cancellation token was cancelled.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

class CancellationTokenSource;

// A cheap, copyable view of a CancellationTokenSource. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default; // never cancelled
    bool IsCancellationRequested() const { return cancelled != nullptr && *cancelled; }
    bool CanBeCanceled() const { return cancelled != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceled();
    }
    static CancellationToken None() { return {}; }

private:
    friend class CancellationTokenSource;
    std::shared_ptr<bool> cancelled;
};

// Owns a cancellation flag; its tokens stay valid after the source is gone.
class CancellationTokenSource {
public:
    CancellationTokenSource() : cancelled(std::make_shared<bool>(false)) {}
    CancellationToken Token() const {
        CancellationToken token;
        token.cancelled = cancelled;
        return token;
    }
    void Cancel() { *cancelled = true; }
    bool IsCancellationRequested() const { return *cancelled; }

private:
    std::shared_ptr<bool> cancelled;
};

} // namespace engine
