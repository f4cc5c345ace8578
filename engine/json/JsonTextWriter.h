#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine {

// Writes compact JSON text straight into a string, with the same bytes as a dump of the
// equivalent tree. Invalid UTF-8 in strings is replaced by U+FFFD rather than refused.
// Callers pair Begin/End calls and give a Key before each member value.
class JsonTextWriter {
public:
    explicit JsonTextWriter(std::string& output) : out(output) {}

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    void Float(double value);
    void String(std::string_view value);
    void Raw(const Json& value);

    void BeginObject();
    void Key(std::string_view key);
    void EndObject();
    void BeginArray();
    void EndArray();

    // Appends `text` as a quoted, escaped JSON string.
    static void AppendEscaped(std::string& output, std::string_view text);

private:
    void Separate() {
        if (needComma) out.push_back(',');
        needComma = true;
    }

    std::string& out;
    bool needComma = false; // a value was written in the current container
};

} // namespace engine
