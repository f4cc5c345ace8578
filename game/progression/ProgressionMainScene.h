#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "game/core/base/AuthoredJson.h"
#include "game/core/ui/AuthoredText.h"

namespace engine {
class Scene;
class SceneManager;
class SceneObject;
} // namespace engine

class OldBattleEndView;
class SceneAsset;
class UiBuilder;

// The progression's part of the home scene ("MainScene"): its managers, the map page's content
// (counters, rank widget, the mission map's pages with their level buttons, the path and the
// footer) and the end screen (rank bar, second-gun progress, destroyed-unit lines, rewards,
// multiplier, the attack and duel layouts), with their authored values from the scene's asset:
// the components' own groups (RankManager, MultiplierUI, LevelButtonController, SplineCreator,
// LineSplineController, ...) and the layout below. The home scene's builder calls each step at
// its place.
class ProgressionMainScene {
public:
    // What the steps make around the components: one field per group of the asset.
    struct Layout {
        struct MapPage {
            std::string coinIcon;
            std::string goldIcon;
            AuthoredText rankTitle;
            AuthoredText start; // the start button's caption

            static constexpr auto Fields() {
                return engine::JsonFields<MapPage>("MapPage", engine::Field("coinIcon", &MapPage::coinIcon),
                                                   engine::Field("goldIcon", &MapPage::goldIcon),
                                                   engine::Field("rankTitle", &MapPage::rankTitle),
                                                   engine::Field("start", &MapPage::start));
            }
        };
        // The end screen's captions and pictures.
        struct EndScreen {
            AuthoredText win;
            AuthoredText continueCaption;
            std::string background;
            AuthoredText loseTitle;
            AuthoredText noThanks;
            AuthoredText multiplyX2;
            AuthoredText multiply;
            AuthoredText duelVictory;
            AuthoredText duelDefeat;
            AuthoredText kills;
            AuthoredText rankUp;
            std::string coinIcon;
            std::string goldIcon;
            std::string lootIcon;
            std::string diamondIcon;
            std::string starIcon;
            std::vector<std::string> speedupIcons; // 1 min, 5 min, 1 h
            std::string gunIconNormalBackground;
            std::string gunIconUnlockedBackground;
            std::string arrow;
            std::string rankBarFill;

            static constexpr auto Fields() {
                using E = EndScreen;
                return engine::JsonFields<E>(
                    "EndScreen", engine::Field("win", &E::win),
                    engine::Field("continue", &E::continueCaption),
                    engine::Field("background", &E::background), engine::Field("loseTitle", &E::loseTitle),
                    engine::Field("noThanks", &E::noThanks), engine::Field("multiplyX2", &E::multiplyX2),
                    engine::Field("multiply", &E::multiply), engine::Field("duelVictory", &E::duelVictory),
                    engine::Field("duelDefeat", &E::duelDefeat), engine::Field("kills", &E::kills),
                    engine::Field("rankUp", &E::rankUp), engine::Field("coinIcon", &E::coinIcon),
                    engine::Field("goldIcon", &E::goldIcon), engine::Field("lootIcon", &E::lootIcon),
                    engine::Field("diamondIcon", &E::diamondIcon), engine::Field("starIcon", &E::starIcon),
                    engine::Field("speedupIcons", &E::speedupIcons),
                    engine::Field("gunIconNormalBackground", &E::gunIconNormalBackground),
                    engine::Field("gunIconUnlockedBackground", &E::gunIconUnlockedBackground),
                    engine::Field("arrow", &E::arrow), engine::Field("rankBarFill", &E::rankBarFill));
            }
        };
        // The mission map's pages: how many, and where each page's level buttons stand on it, in
        // path order (every page holds that many buttons). Without the keys: two pages of a
        // column of five.
        struct MissionMap {
            int pages = 2;
            std::vector<engine::Vector2> buttonPositions{{0, -500}, {0, -250}, {0, 0}, {0, 250}, {0, 500}};
            int dotsPerButton = 3; // path dots between a button and the one before it
            std::string dot;
            std::string missionIcon;
            std::string missionCompletedIcon;
            std::string bossIcon;
            std::string bonusIcon;
            std::string triangle;
            std::string goldIcon;
            AuthoredText exit;

            static constexpr auto Fields() {
                using M = MissionMap;
                return engine::JsonFields<M>(
                    "MissionMap", engine::Field("pages", &M::pages),
                    engine::Field("buttonPositions", &M::buttonPositions),
                    engine::Field("dotsPerButton", &M::dotsPerButton), engine::Field("dot", &M::dot),
                    engine::Field("missionIcon", &M::missionIcon),
                    engine::Field("missionCompletedIcon", &M::missionCompletedIcon),
                    engine::Field("bossIcon", &M::bossIcon), engine::Field("bonusIcon", &M::bonusIcon),
                    engine::Field("triangle", &M::triangle), engine::Field("goldIcon", &M::goldIcon),
                    engine::Field("exit", &M::exit));
            }
        };

        MapPage mapPage;
        EndScreen endScreen;
        MissionMap missionMap;

        static constexpr auto Fields() {
            return engine::JsonFields<Layout>("ProgressionLayout", engine::Field("MapPage", &Layout::mapPage),
                                              engine::Field("OldBattleEndView", &Layout::endScreen),
                                              engine::Field("MissionMap", &Layout::missionMap));
        }
    };

    // Where the home scene puts what progression cannot build: the profile panels
    // (ProfileDataUIVisualiser) of the duel and attack layouts.
    struct EndScreenParts {
        OldBattleEndView& view;
        engine::SceneObject& duelPlayerPanels;   // put the player's duel panels here
        engine::SceneObject& duelOpponentPanels; // and the opponent's here
        engine::SceneObject& attackPlayerPanel;  // the player's panel of the attack layout
    };

    // Checks every group the steps below apply and the rules of the layout (a map of at least one
    // page with a button position, a curve that is a chain of segments), before the scene is built.
    static void Check(SceneAsset& asset);

    // The shop, daily rewards, map, rank, actor, reward and leaderboard managers, and the end
    // screen's tally over the battle record.
    static void BuildManagers(engine::Scene& scene, SceneAsset& asset);
    // The map page's view: its coin and gold-bar counters, the rank title and widget, the mission
    // map (given to the map manager), the defence start button with its opponent badges and the
    // footer, on the page. A map that breaks the layout's
    // rules is a problem of the asset and is not built.
    static void BuildMapPage(UiBuilder& ui, engine::SceneObject& page, SceneAsset& asset);
    // The battle end screen on the canvas, built hidden.
    static EndScreenParts BuildEndScreen(UiBuilder& ui, engine::SceneObject& canvas, SceneAsset& asset);
    // The templates progression instantiates (one destroyed-unit line); once per scene manager.
    static void RegisterTemplates(engine::SceneManager& scenes);
};
