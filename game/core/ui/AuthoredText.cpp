#include "game/core/ui/AuthoredText.h"

#include "game/core/localization/ScriptLocalization.h"

std::string AuthoredText::Resolve() const {
    return term.empty() ? text : ScriptLocalization::Localize(term);
}
