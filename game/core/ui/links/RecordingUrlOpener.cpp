/*
 * Answers true for each address, so callers go on as if it had been opened.
 */
#include "game/core/ui/links/RecordingUrlOpener.h"

#include "engine/core/Log.h"

bool RecordingUrlOpener::OpenUrl(const std::string& url) {
    engine::Log::Info("Open URL (not launched, no display): " + url);
    opened.push_back(url);
    return true;
}
