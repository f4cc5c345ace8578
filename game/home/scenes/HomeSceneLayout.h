/*
 * Describes the shape of the home scene's layout data and how it is read from JSON. Each struct
 * pairs plain fields that hold defaults with a Fields() list naming the JSON key of each field,
 * and the outer struct joins the groups under the asset's top-level keys. Pages travel as names,
 * through MenuPageByName. MainSceneAssets::FromJson fills one HomeSceneLayout and checks the rules
 * between its groups, and the scene's builders then only read it.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/json/JsonReader.h"
#include "game/core/GameTypes.h"
#include "game/core/ui/AuthoredText.h"

// A menu page in an asset: its name ("MapPage").
struct MenuPageByName {
    engine::Json Write(MenuPage page) const { return MenuPageName(page); }
    // Compares whole names, case included. Null keeps the caller's page without a report; a number
    // such as 3 is reported as '3' is not a menu page, and the page again keeps its value.
    void Read(const engine::Json& json, MenuPage& page, engine::JsonReader& reader) const;
};

// What the home scene's builder makes around the components, from assets/scenes/MainScene.json:
// one field per group of the asset (the components' own groups are theirs).
struct HomeSceneLayout {
    struct Page {
        // An entry without the key stays on MapPage, which then looks the same as an authored
        // MapPage. The check for unnamed pages therefore reads the raw JSON and not this field.
        MenuPage page = MenuPage::MapPage;
        AuthoredText title;
        std::string background;

        // A function and not a constant: inside a member function's body the struct is complete,
        // so the list can use it and point to its members.
        static constexpr auto Fields() {
            return engine::JsonFields<Page>("Page", engine::Field("page", &Page::page, MenuPageByName{}),
                                            engine::Field("title", &Page::title),
                                            engine::Field("background", &Page::background));
        }
    };
    struct FooterButton {
        // Must be a page that the pages list also holds, or the load fails.
        MenuPage page = MenuPage::MapPage;
        AuthoredText caption;
        std::string icon;

        static constexpr auto Fields() {
            return engine::JsonFields<FooterButton>(
                "FooterButton", engine::Field("page", &FooterButton::page, MenuPageByName{}),
                engine::Field("caption", &FooterButton::caption), engine::Field("icon", &FooterButton::icon));
        }
    };
    struct Footer {
        std::string background;
        std::vector<FooterButton> buttons;

        static constexpr auto Fields() {
            return engine::JsonFields<Footer>("Footer", engine::Field("background", &Footer::background),
                                              engine::Field("buttons", &Footer::buttons));
        }
    };
    struct LoaderScreen {
        std::string background;
        AuthoredText title;

        static constexpr auto Fields() {
            return engine::JsonFields<LoaderScreen>("LoaderScreen",
                                                    engine::Field("background", &LoaderScreen::background),
                                                    engine::Field("title", &LoaderScreen::title));
        }
    };
    // The message popup's frame; the popup's own value is in its group too.
    struct MessagePopup {
        std::string background;

        static constexpr auto Fields() {
            return engine::JsonFields<MessagePopup>("MessagePopup",
                                                    engine::Field("background", &MessagePopup::background));
        }
    };
    struct VersusScreen {
        // One sprite serves both the top and the bottom half of the screen.
        std::string background;
        // Drawn twice: in the middle message and, larger, between the two duel cards.
        std::string versusEmblem;
        AuthoredText searching;
        AuthoredText revenge;
        AuthoredText opponentBot;
        AuthoredText opponentBoss;
        AuthoredText opponentBonus;

        static constexpr auto Fields() {
            return engine::JsonFields<VersusScreen>(
                "VersusScreen", engine::Field("background", &VersusScreen::background),
                engine::Field("versusEmblem", &VersusScreen::versusEmblem),
                engine::Field("searching", &VersusScreen::searching),
                engine::Field("revenge", &VersusScreen::revenge),
                engine::Field("opponentBot", &VersusScreen::opponentBot),
                engine::Field("opponentBoss", &VersusScreen::opponentBoss),
                engine::Field("opponentBonus", &VersusScreen::opponentBonus));
        }
    };
    struct BattleScene {
        // Handed to RegisterScene with the battle scene's builder. A value of 0 or less fails the
        // load as "below 1".
        int asyncLoadFrames = 40; // the battle scene's load takes this many frames

        static constexpr auto Fields() {
            return engine::JsonFields<BattleScene>(
                "BattleScene", engine::Field("asyncLoadFrames", &BattleScene::asyncLoadFrames));
        }
    };

    // UI templates other features fly across the screen: name and the sprite of its image.
    std::map<std::string, std::string> templates;
    // BuildPages creates the page objects in this order; the same page listed twice fails the
    // load.
    std::vector<Page> pages; // in their order
    // The buttons share the bar's width equally, from left to right in list order.
    Footer footer;
    LoaderScreen loaderScreen;
    MessagePopup messagePopup;
    VersusScreen versusScreen;
    BattleScene battleScene;

    // The quoted keys belong to the asset and differ from the field names in places: StartScreenUI
    // fills versusScreen. CheckLayoutRules looks up "Pages", "Footer", "buttons" and "page" by the
    // same text, so a key renamed here must be renamed there too.
    static constexpr auto Fields() {
        return engine::JsonFields<HomeSceneLayout>(
            "HomeSceneLayout", engine::Field("Templates", &HomeSceneLayout::templates),
            engine::Field("Pages", &HomeSceneLayout::pages),
            engine::Field("Footer", &HomeSceneLayout::footer),
            engine::Field("LoaderScreen", &HomeSceneLayout::loaderScreen),
            engine::Field("SimpleMessagePopup", &HomeSceneLayout::messagePopup),
            engine::Field("StartScreenUI", &HomeSceneLayout::versusScreen),
            engine::Field("BattleScene", &HomeSceneLayout::battleScene));
    }
};
