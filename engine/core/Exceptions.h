#pragma once

#include <exception>
#include <string_view>

namespace engine {

// Reports an exception that escaped a callback, routine or task: logged as an error with
// the owner's name, and counted so test fixtures can assert that none happened.
void ReportException(std::string_view owner, std::exception_ptr error);
int ReportedExceptionCount();
void ResetReportedExceptions();

} // namespace engine
