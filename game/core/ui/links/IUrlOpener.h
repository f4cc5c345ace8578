#pragma once

#include <string>

// Hands a web address to whatever opens it: the system's URL handler, or a recorder in tests
// and headless runs. Receives only addresses UrlOpener has already checked.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // True when the address was handed on.
    virtual bool OpenUrl(const std::string& url) = 0;
};
