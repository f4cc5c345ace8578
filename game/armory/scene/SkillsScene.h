#pragma once

#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/JsonFields.h"
#include "game/armory/skills/SkillConfig.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

class SkillManager;
class UI_footerPageBtn;

// The authored skill list (assets/armory/Skills.json): per skill its config, values, price and
// the positions of its prerequisite skills, each before it in the list.
struct SkillsSceneConfig {
    static constexpr const char* AssetName = "armory/Skills";

    struct Entry {
        SkillConfig skillConfig;
        float visualValue = 0.0f;
        float skillValue = 0.0f;
        int skillPrice = 0;
        std::vector<int> parents;

        static constexpr auto Fields() {
            return engine::JsonFields<Entry>("Skill", engine::Field("skillConfig", &Entry::skillConfig),
                                             engine::Field("visualValue", &Entry::visualValue),
                                             engine::Field("skillValue", &Entry::skillValue),
                                             engine::Field("skillPrice", &Entry::skillPrice),
                                             engine::Field("parents", &Entry::parents));
        }
    };

    std::vector<Entry> skills;
    std::string grayscaleShader = "UI/Grayscale";
    std::string greyscaleBackground = "skill_card_grey";

    static constexpr auto Fields() {
        using C = SkillsSceneConfig;
        return engine::JsonFields<C>("SkillsSceneConfig", engine::Field("skills", &C::skills),
                                     engine::Field("grayscaleShader", &C::grayscaleShader),
                                     engine::Field("greyscaleBackground", &C::greyscaleBackground));
    }

    static engine::Result<SkillsSceneConfig> Load();
    // A value of the wrong type, a negative price or a prerequisite that is not an earlier skill
    // fails with the asset and the entry named.
    static engine::Result<SkillsSceneConfig> FromJson(const engine::Json& json);
};

// Builds the skills' part of the home scene: the manager, one card per skill in a scroll view on
// the skill page, the skill popup and the page's diamond counter.
struct SkillsScene {
    struct Parents {
        engine::SceneObject* canvas = nullptr;
        engine::SceneObject* skillPage = nullptr;
        UI_footerPageBtn* skillFooterButton = nullptr; // may be none
    };
    // A broken asset is an InspectorInitializationException naming it.
    static SkillManager& Build(engine::Scene& scene, const Parents& parents);
    static SkillManager& Build(engine::Scene& scene, const Parents& parents, const SkillsSceneConfig& config);
};
