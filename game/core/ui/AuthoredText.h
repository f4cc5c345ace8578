#pragma once

#include <string>

#include "engine/json/JsonFields.h"

// A label's authored text: a localization term (translated when the scene is built) or, without
// one, a plain text shown as it is. In an asset: {"term": "Mission"} or {"text": "BASE"}.
struct AuthoredText {
    std::string term;
    std::string text;

    std::string Resolve() const;

    static constexpr auto Fields() {
        return engine::JsonFields<AuthoredText>("AuthoredText", engine::Field("term", &AuthoredText::term),
                                                engine::Field("text", &AuthoredText::text));
    }
};
