#include "game/progression/AuthoredJson.h"

namespace AuthoredJson {

namespace {

// Reads `size` numbers of a JSON array; false (nothing written) for another shape.
bool ReadNumbers(const engine::Json& json, std::size_t size, float* out) {
    if (!json.is_array() || json.size() != size) return false;
    for (std::size_t i = 0; i < size; ++i)
        if (!json[i].is_number()) return false;
    for (std::size_t i = 0; i < size; ++i)
        out[i] = json[i].get<float>();
    return true;
}

} // namespace

engine::Json Vector2Field::Write(const engine::Vector2& value) const {
    return engine::Json::array({value.x, value.y});
}

void Vector2Field::Read(const engine::Json& json, engine::Vector2& value, engine::JsonReader& reader) const {
    float numbers[2];
    if (!ReadNumbers(json, 2, numbers)) {
        reader.Problem("expected [x, y]");
        return;
    }
    value = {numbers[0], numbers[1]};
}

engine::Json Vector2ListField::Write(const std::vector<engine::Vector2>& value) const {
    engine::Json list = engine::Json::array();
    for (const engine::Vector2& v : value)
        list.push_back(Vector2Field{}.Write(v));
    return list;
}

void Vector2ListField::Read(const engine::Json& json, std::vector<engine::Vector2>& value,
                            engine::JsonReader& reader) const {
    if (!json.is_array()) {
        reader.Problem("expected a list of [x, y]");
        return;
    }
    std::vector<engine::Vector2> read;
    for (const engine::Json& item : json) {
        float numbers[2];
        if (!ReadNumbers(item, 2, numbers)) {
            reader.Problem("expected a list of [x, y]");
            return;
        }
        read.push_back({numbers[0], numbers[1]});
    }
    value = std::move(read);
}

engine::Json ColorField::Write(const engine::Color& value) const {
    return engine::Json::array({value.r, value.g, value.b, value.a});
}

void ColorField::Read(const engine::Json& json, engine::Color& value, engine::JsonReader& reader) const {
    float numbers[4];
    if (!ReadNumbers(json, 4, numbers)) {
        reader.Problem("expected [r, g, b, a]");
        return;
    }
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace AuthoredJson
