#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Render state of a surface: a shader name, named properties and keywords. Nothing draws it
// headless; the game sets and reads it back.
//
// Materials are shared by pointer: several renderers may use one shared material, and a
// renderer makes its own copy (an instance) when asked for its material (Renderer::GetMaterial).
class Material {
public:
    static constexpr const char* MainColorProperty = "_Color";
    static constexpr const char* MainTextureProperty = "_MainTex";
    static constexpr int GeometryQueue = 2000;

    explicit Material(std::string name = "New Material", std::string shaderName = "Standard");
    // A copy with the same name and every property; the usual way to make a variant.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    static std::shared_ptr<Material> Create(std::string name, std::string shaderName = "Standard");
    // A new material copied from this one, named "<name> (Instance)" as renderer instances are.
    std::shared_ptr<Material> CreateInstance() const;

    // Identity
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& ShaderName() const { return shaderName; }
    void SetShaderName(std::string value) { shaderName = std::move(value); }
    // Render queue; -1 means the shader's own (the geometry queue here).
    int RenderQueue() const { return renderQueue < 0 ? GeometryQueue : renderQueue; }
    void SetRenderQueue(int queue) { renderQueue = queue; }

    // Main colour and texture: the "_Color" and "_MainTex" properties.
    Color GetColor() const { return GetColorProperty(MainColorProperty); }
    void SetColor(const Color& colour) { SetColorProperty(MainColorProperty, colour); }
    std::string MainTextureName() const { return GetTextureProperty(MainTextureProperty); }
    void SetMainTextureName(std::string texture) {
        SetTextureProperty(MainTextureProperty, std::move(texture));
    }

    // Named properties. Reading one never set gives 0, white (colours) or "" (textures).
    bool HasProperty(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    int GetInt(std::string_view property) const;
    void SetInt(std::string_view property, int value);
    Color GetColorProperty(std::string_view property) const;
    void SetColorProperty(std::string_view property, const Color& value);
    // Textures are named, not stored.
    std::string GetTextureProperty(std::string_view property) const;
    void SetTextureProperty(std::string_view property, std::string textureName);

    // Keywords
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    std::vector<std::string> Keywords() const; // sorted

private:
    std::string name;
    std::string shaderName;
    int renderQueue = -1;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, Color, std::less<>> colours;
    std::map<std::string, std::string, std::less<>> textures;
    std::set<std::string, std::less<>> keywords;
};

} // namespace engine
