/*
 * Stores a material's named properties in one map per value type, plus a set of keywords. The
 * getters and setters are thin wrappers over two shared helpers: ValueOr reads without inserting,
 * and Store overwrites or adds. Because the maps are separate, one name can hold a float and an
 * int at the same time, and each getter sees just its own type.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
// Returns a copy, so the result stays valid when the map changes later. A missing key is not
// added, which keeps HasProperty true to what was set.
template <class Map> auto ValueOr(const Map& map, std::string_view key, typename Map::mapped_type fallback) {
    auto it = map.find(key);
    return it != map.end() ? it->second : fallback;
}
// Looks the key up as a view first, so a std::string key is built only when a new entry is added.
template <class Map, class Value> void Store(Map& map, std::string_view key, Value value) {
    auto it = map.find(key);
    if (it != map.end())
        it->second = std::move(value);
    else
        map.emplace(std::string(key), std::move(value));
}
} // namespace

Material::Material(std::string name_, std::string shaderName_)
    : name(std::move(name_)), shaderName(std::move(shaderName_)) {}

std::shared_ptr<Material> Material::Create(std::string name, std::string shaderName) {
    return std::make_shared<Material>(std::move(name), std::move(shaderName));
}

std::shared_ptr<Material> Material::CreateInstance() const {
    // The copy holds its own maps and keywords, so later edits to either material do not reach the
    // other.
    auto copy = std::make_shared<Material>(*this);
    // Built from this material's name, so an instance of an instance carries the suffix twice.
    copy->name = name + " (Instance)";
    return copy;
}

// True if the name is set under any of the four types; keywords do not count.
bool Material::HasProperty(std::string_view property) const {
    return floats.contains(property) || ints.contains(property) || colours.contains(property) ||
           textures.contains(property);
}

float Material::GetFloat(std::string_view property) const {
    return ValueOr(floats, property, 0.0f);
}
void Material::SetFloat(std::string_view property, float value) {
    Store(floats, property, value);
}
int Material::GetInt(std::string_view property) const {
    return ValueOr(ints, property, 0);
}
void Material::SetInt(std::string_view property, int value) {
    Store(ints, property, value);
}
Color Material::GetColorProperty(std::string_view property) const {
    return ValueOr(colours, property, Color::White());
}
void Material::SetColorProperty(std::string_view property, const Color& value) {
    Store(colours, property, value);
}
std::string Material::GetTextureProperty(std::string_view property) const {
    return ValueOr(textures, property, std::string());
}
void Material::SetTextureProperty(std::string_view property, std::string textureName) {
    Store(textures, property, std::move(textureName));
}

void Material::EnableKeyword(std::string_view keyword) {
    // Checking first avoids building a string for a keyword that is already on.
    if (!keywords.contains(keyword)) keywords.emplace(keyword);
}
void Material::DisableKeyword(std::string_view keyword) {
    // Erases through the iterator, since a lookup by view finds the entry without making a string.
    // A keyword that is not set is ignored.
    auto it = keywords.find(keyword);
    if (it != keywords.end()) keywords.erase(it);
}
bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords.contains(keyword);
}
std::vector<std::string> Material::Keywords() const {
    return {keywords.begin(), keywords.end()};
}

} // namespace engine
