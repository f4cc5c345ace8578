/*
 * Holds the authored data that ArmoryScene builds from, as plain members with usable defaults. A
 * default-made config is therefore complete in captions, sprites and numbers, but its card lists
 * are empty. JSON values reach the members through the table in Fields(), which pairs a key with a
 * member pointer; keys and members share the same spelling. Load and FromJson hand back a Result,
 * so a bad asset arrives as an error value that the caller must check before using the config.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/json/JsonFields.h"
#include "game/core/ui/AuthoredText.h"

// The armory's part of the home scene (assets/scenes/Armory.json): the manager's card sets by
// card id and its missile numbers, the tiles' frames and colours, and the captions of the page,
// the popup, the reveal and the try-gun widget. A key the asset lacks keeps the value below; a
// value of the wrong type or an id without a card asset fails the load with the key named.
struct ArmorySceneConfig {
    // A resource name, not a path: it leaves out the assets/ folder and the .json ending of the
    // file named above.
    static constexpr const char* AssetName = "scenes/Armory";

    // ArmoryManager
    std::vector<std::string> gunStandardCards;
    // Holds card ids, not card data; ArmoryScene::LoadCards turns the ids into CardConfig assets.
    // Without its key the list stays empty, which is valid.
    std::vector<std::string> newGunsSet1;
    std::vector<std::string> newGunsSet2;
    std::vector<std::string> specialGunCardsStandard;
    std::vector<std::string> specialGunCardsNewWeapons1;
    std::vector<std::string> specialGunCardsNewWeapons2;
    // The list a card stands in must fit its kind: LoadCards fails on, for example, a drone card
    // listed here.
    std::vector<std::string> bulletCards;
    std::vector<std::string> droneCards;
    std::vector<std::string> helperCards;
    // The four missile numbers are independent keys. An asset that sets just missilesBuyAmount to
    // 10 still gets a cost of 300 and the two amounts of 3.
    int missilePurchaseCost = 300;
    int missilesBuyAmount = 5;
    int missilesRVAmount = 3;
    int defaultMissilesAmount = 3;

    // ArmoryCardController
    std::string defaultCardBackground = "card_bg_default";
    // The default, gold and platinum looks have three sprite names apiece: card, name plate and
    // equipped state. They do not fall back on one another, so changing goldCardBackground alone
    // leaves the other two gold sprites as they are.
    std::string defaultCardNameBackground = "card_name_default";
    std::string defaultCardEquippedBackground = "card_equipped_default";
    std::string goldCardBackground = "card_bg_gold";
    std::string goldCardNameBackground = "card_name_gold";
    std::string goldCardEquippedBackground = "card_equipped_gold";
    std::string platinCardBackground = "card_bg_platinum";
    std::string platinCardNameBackground = "card_name_platinum";
    std::string platinCardEquippedBackground = "card_equipped_platinum";
    // SkillsSceneConfig has its own grayscaleShader with the same default. A change here does not
    // reach the skill cards.
    std::string grayscaleShader = "UI/Grayscale";
    // Colours are lists of four numbers from 0 to 1: red, green, blue, alpha. This default is an
    // opaque red. The vector type does not fix the length, so an authored list has to keep the
    // four entries.
    std::vector<float> notEnoughCardsColor{0.9f, 0.3f, 0.2f, 1.0f};
    std::vector<float> fullCardsColor{0.2f, 0.8f, 0.3f, 1.0f};
    std::vector<float> lockedCardIconColor{0.3f, 0.3f, 0.3f, 1.0f};

    // Captions
    AuthoredText systemsTitle{"", "SYSTEMS"};
    // The second part of the pair is the caption text.
    AuthoredText missilesTitle{"", "MISSILES"};
    AuthoredText bulletsTitle{"", "BULLETS"};
    AuthoredText dronesTitle{"", "DRONES"};
    AuthoredText helpersTitle{"", "HELPERS"};
    AuthoredText equipped{"", "EQUIPPED"};
    AuthoredText equip{"", "EQUIP"};
    AuthoredText buy{"", "BUY"};
    AuthoredText upgrade{"", "UPGRADE"};
    AuthoredText watchToBuy{"", "WATCH TO BUY"};
    AuthoredText watchToUpgrade{"", "WATCH TO UPGRADE"};
    AuthoredText inApp{"", "IN SHOP"};
    AuthoredText max{"", "MAX"};
    AuthoredText getCards{"", "GET CARDS"};
    // The word try is reserved in C++, so both the member and its JSON key are spelled tryIt. The
    // same holds for continueCaption below.
    AuthoredText tryIt{"", "TRY"};
    AuthoredText close{"", "CLOSE"};
    AuthoredText unlocked{"", "UNLOCKED!"};
    AuthoredText great{"", "GREAT!"};
    AuthoredText continueCaption{"", "CONTINUE"};
    AuthoredText checkNow{"", "CHECK NOW"};
    AuthoredText strategyLocked{"", "UPGRADE THE ARMORY"};

    static engine::Result<ArmorySceneConfig> Load();
    static engine::Result<ArmorySceneConfig> FromJson(const engine::Json& json);

    // A new member needs an entry here as well. Without one it compiles, but its key in the asset
    // is never read into it and the default stays in force.
    static constexpr auto Fields() {
        using C = ArmorySceneConfig;
        // The quoted names are the asset's format. Renaming a member is harmless as long as its
        // string stays; renaming the string cuts off assets that use the old key.
        return engine::JsonFields<C>(
            "ArmorySceneConfig", engine::Field("gunStandardCards", &C::gunStandardCards),
            engine::Field("newGunsSet1", &C::newGunsSet1), engine::Field("newGunsSet2", &C::newGunsSet2),
            engine::Field("specialGunCardsStandard", &C::specialGunCardsStandard),
            engine::Field("specialGunCardsNewWeapons1", &C::specialGunCardsNewWeapons1),
            engine::Field("specialGunCardsNewWeapons2", &C::specialGunCardsNewWeapons2),
            engine::Field("bulletCards", &C::bulletCards), engine::Field("droneCards", &C::droneCards),
            engine::Field("helperCards", &C::helperCards),
            engine::Field("missilePurchaseCost", &C::missilePurchaseCost),
            engine::Field("missilesBuyAmount", &C::missilesBuyAmount),
            engine::Field("missilesRVAmount", &C::missilesRVAmount),
            engine::Field("defaultMissilesAmount", &C::defaultMissilesAmount),
            engine::Field("defaultCardBackground", &C::defaultCardBackground),
            engine::Field("defaultCardNameBackground", &C::defaultCardNameBackground),
            engine::Field("defaultCardEquippedBackground", &C::defaultCardEquippedBackground),
            engine::Field("goldCardBackground", &C::goldCardBackground),
            engine::Field("goldCardNameBackground", &C::goldCardNameBackground),
            engine::Field("goldCardEquippedBackground", &C::goldCardEquippedBackground),
            engine::Field("platinCardBackground", &C::platinCardBackground),
            engine::Field("platinCardNameBackground", &C::platinCardNameBackground),
            engine::Field("platinCardEquippedBackground", &C::platinCardEquippedBackground),
            engine::Field("grayscaleShader", &C::grayscaleShader),
            engine::Field("notEnoughCardsColor", &C::notEnoughCardsColor),
            engine::Field("fullCardsColor", &C::fullCardsColor),
            engine::Field("lockedCardIconColor", &C::lockedCardIconColor),
            engine::Field("systemsTitle", &C::systemsTitle),
            engine::Field("missilesTitle", &C::missilesTitle),
            engine::Field("bulletsTitle", &C::bulletsTitle), engine::Field("dronesTitle", &C::dronesTitle),
            engine::Field("helpersTitle", &C::helpersTitle), engine::Field("equipped", &C::equipped),
            engine::Field("equip", &C::equip), engine::Field("buy", &C::buy),
            engine::Field("upgrade", &C::upgrade), engine::Field("watchToBuy", &C::watchToBuy),
            engine::Field("watchToUpgrade", &C::watchToUpgrade), engine::Field("inApp", &C::inApp),
            engine::Field("max", &C::max), engine::Field("getCards", &C::getCards),
            engine::Field("tryIt", &C::tryIt), engine::Field("close", &C::close),
            engine::Field("unlocked", &C::unlocked), engine::Field("great", &C::great),
            engine::Field("continueCaption", &C::continueCaption), engine::Field("checkNow", &C::checkNow),
            engine::Field("strategyLocked", &C::strategyLocked));
    }
};
