#pragma once

#include "engine/json/JsonFields.h"
#include "game/core/ui/AuthoredText.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

class SceneAsset;
class UiBuilder;

// The modes' part of the home scene ("MainScene"): the duel, attack, home base and base managers
// and the base-attacked popup, with their authored values from the scene's asset. The home
// scene's builder calls each step at its place.
class ModesMainScene {
public:
    // What the steps make around the components: one field per group of the asset.
    struct Layout {
        struct AttackedPopup {
            AuthoredText message;
            AuthoredText close;

            static constexpr auto Fields() {
                return engine::JsonFields<AttackedPopup>("AttackedPopup",
                                                         engine::Field("message", &AttackedPopup::message),
                                                         engine::Field("close", &AttackedPopup::close));
            }
        };

        AttackedPopup baseAttackedPopup;

        static constexpr auto Fields() {
            return engine::JsonFields<Layout>("ModesLayout",
                                              engine::Field("BaseAttackedPopup", &Layout::baseAttackedPopup));
        }
    };

    // Checks every group the steps below apply, before the scene is built.
    static void Check(SceneAsset& asset);

    static void BuildManagers(engine::Scene& scene, SceneAsset& asset);
    // The popup that tells the player the base was attacked, on the canvas, built hidden.
    static void BuildBaseAttackedPopup(UiBuilder& ui, engine::SceneObject& canvas, SceneAsset& asset);
};
