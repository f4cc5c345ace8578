#pragma once

#include <string_view>

class IUrlOpener;

// Opens web addresses for the UI (links in texts). Only http and https addresses are opened;
// anything else is refused and logged. The address goes to the current opener: the one a test
// or the runner set, else the system's handler when there is a display, else a recorder that
// logs it.
class UrlOpener {
public:
    static constexpr std::size_t MaxUrlLength = 2048;

    // True when the address was handed to the opener.
    static bool Open(std::string_view url);
    // An absolute http(s) address with a host, no spaces or control characters, at most
    // MaxUrlLength bytes.
    static bool IsWebUrl(std::string_view url);

    // The opener used from now on; nullptr goes back to the default. Not owned.
    static void SetOpener(IUrlOpener* opener);
    static IUrlOpener& Current();
};
