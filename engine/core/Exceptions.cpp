/*
 * Turns an escaped exception into an error line in the log and adds one to a process-wide count
 * that fixtures can read and clear.
 */
#include "engine/core/Exceptions.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
int& Count() {
    static int count = 0;
    return count;
}
} // namespace

void ReportException(std::string_view owner, std::exception_ptr error) {
    ++Count();
    std::string what = "unknown exception";
    try {
        // Rethrowing is how the stored exception's type is recovered; a null pointer skips this
        // and is still counted and logged.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error(Str("Exception in ", owner, ": ", what));
}

int ReportedExceptionCount() {
    return Count();
}
void ResetReportedExceptions() {
    Count() = 0;
}

} // namespace engine
