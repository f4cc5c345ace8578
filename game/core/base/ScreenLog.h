#pragma once

#include <string>

#include "engine/events/Signal.h"

// One line per screen change a player would notice: a view or popup shown or hidden, a page
// opened, a scene loaded or unloaded. The runner prints them; tests read them.
class ScreenLog {
public:
    static engine::Signal<const std::string&>& Changed() {
        static engine::Signal<const std::string&> changed;
        return changed;
    }
    static void Report(const std::string& line) { Changed().Emit(line); }
};
