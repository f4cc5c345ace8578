#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/json/JsonSerializer.h"
#include "engine/resources/Resources.h"

// Authored values of a weapon asset in assets/weapons/, applied onto a component through its
// field lists. Each asset is one JSON object whose keys are the fields of the component's
// classes.
namespace AuthoredValues {

// The asset's JSON object; an error naming the file when it is missing or not an object.
inline engine::Result<engine::Json> Load(std::string_view assetName) {
    auto json = engine::Resources::LoadJson(assetName);
    if (!json)
        return engine::Result<engine::Json>::Fail(
            engine::Str("weapon asset ", assetName, ": ", json.ErrorMessage()));
    if (!json.Value().is_object())
        return engine::Result<engine::Json>::Fail(
            engine::Str("weapon asset ", assetName, ": not a JSON object"));
    return std::move(json).Value();
}

// Applies the values of `json` that T's field list names onto `record` (T one of the record's
// classes); a value of the wrong type keeps the built-in value and is logged with the file.
template <class T> void Apply(const engine::Json& json, T& record, std::string_view assetName) {
    for (const engine::JsonProblem& problem : engine::ApplyJson(json, record))
        engine::Log::Error(engine::Str("weapon asset ", assetName, ": ", engine::Describe(problem)));
}

} // namespace AuthoredValues
