#include "game/armory/skins/CardSkinConfig.h"

#include "engine/json/JsonReader.h"
#include "engine/render/Material.h"
#include "game/core/base/AuthoredJson.h"

namespace {

struct MaterialFields {
    std::string name = "Skin";
    std::string shader = "Standard";
    engine::Color color = engine::Color::White();
    std::string mainTexture;

    static constexpr auto Fields() {
        return engine::JsonFields<MaterialFields>("Material", engine::Field("name", &MaterialFields::name),
                                                  engine::Field("shader", &MaterialFields::shader),
                                                  engine::Field("color", &MaterialFields::color),
                                                  engine::Field("mainTexture", &MaterialFields::mainTexture));
    }
};

std::shared_ptr<engine::Material> ReadOne(const engine::Json& json, engine::JsonReader& reader) {
    if (json.is_null()) return nullptr;
    if (!json.is_object()) {
        reader.Problem("not a material {name, shader, color, mainTexture}");
        return nullptr;
    }
    MaterialFields fields;
    reader.Read(json, fields);
    auto material = engine::Material::Create(fields.name, fields.shader);
    material->SetColor(fields.color);
    if (!fields.mainTexture.empty()) material->SetMainTextureName(fields.mainTexture);
    return material;
}

engine::Json WriteOne(const std::shared_ptr<engine::Material>& material) {
    if (!material) return nullptr;
    engine::Json out = engine::Json::object();
    out["name"] = material->Name();
    out["shader"] = material->ShaderName();
    out["color"] = engine::JsonConverter<engine::Color>::Write(material->GetColor());
    out["mainTexture"] = material->MainTextureName();
    return out;
}

} // namespace

engine::Json AuthoredMaterial::Write(const std::shared_ptr<engine::Material>& material) const {
    return WriteOne(material);
}

void AuthoredMaterial::Read(const engine::Json& json, std::shared_ptr<engine::Material>& material,
                            engine::JsonReader& reader) const {
    if (json.is_null()) return;
    if (auto read = ReadOne(json, reader)) material = std::move(read);
}

engine::Json
AuthoredMaterialList::Write(const std::vector<std::shared_ptr<engine::Material>>& materials) const {
    engine::Json out = engine::Json::array();
    for (const auto& material : materials)
        out.push_back(WriteOne(material));
    return out;
}

void AuthoredMaterialList::Read(const engine::Json& json,
                                std::vector<std::shared_ptr<engine::Material>>& materials,
                                engine::JsonReader& reader) const {
    if (json.is_null()) return;
    if (!json.is_array()) {
        reader.Problem("not a list of materials");
        return;
    }
    std::vector<std::shared_ptr<engine::Material>> read;
    for (const engine::Json& entry : json)
        read.push_back(ReadOne(entry, reader));
    materials = std::move(read);
}
