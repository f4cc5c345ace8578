/*
 * Describes the battle HUD as plain data, with the tables that tie each member to its JSON key.
 * SceneAsset::Apply fills a BattleHudLayout, and BattleHudBuilder then picks its members one by
 * one and makes objects from them. A new widget therefore takes three changes: a member, an entry
 * in Fields and the code in the builder that uses it.
 */
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "game/core/base/AuthoredJson.h"
#include "game/core/ui/AuthoredText.h"

// One widget of the battle HUD as authored: where it sits in its parent (anchor, pivot,
// position, size), its picture and its caption; an empty sprite or caption makes none.
struct HudWidget {
    // A fraction of the parent's size, {0, 0} being the bottom left and {1, 1} the top right
    // corner. With {1, 0} and position {-50, 50} the pivot sits 50 units in from the bottom right
    // corner on both axes.
    engine::Vector2 anchor{0.5f, 0.5f};
    // A fraction of the widget's own size: the point that position places. With size {100, 100}
    // and pivot {0, 0.5}, position gives the middle of the left edge.
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position;
    engine::Vector2 size{100.0f, 100.0f};
    std::string sprite;
    AuthoredText text;

    // The strings are the keys in the asset, so a member can be renamed freely while a changed key
    // needs the asset changed with it.
    static constexpr auto Fields() {
        return engine::JsonFields<HudWidget>(
            "HudWidget", engine::Field("anchor", &HudWidget::anchor),
            engine::Field("pivot", &HudWidget::pivot), engine::Field("position", &HudWidget::position),
            engine::Field("size", &HudWidget::size), engine::Field("sprite", &HudWidget::sprite),
            engine::Field("text", &HudWidget::text));
    }
};

// The widgets of the battle HUD (the "Widgets" group of assets/battle/BattleHud.json).
struct BattleHudLayout {
    HudWidget fireButton;
    HudWidget zoomButton;
    HudWidget homeButton;
    HudWidget crosshair;
    HudWidget healthBar;
    // Only the sprite is used, as the fill stretches over its bar; the same goes for
    // aircraftHealthFill.
    HudWidget healthFill;
    HudWidget coins;
    HudWidget timer;
    HudWidget rocketWarning;
    HudWidget newWaveBanner;
    HudWidget bossWaveBanner;
    HudWidget unlockSkinBanner;
    HudWidget unlockSkinIcon;
    HudWidget killMainBossMessage;
    HudWidget finishSuccess;
    HudWidget finishFailure;
    HudWidget customFinish;
    HudWidget chestPanel;
    HudWidget shockwaveBooster;
    HudWidget bombRainBooster;
    HudWidget lightningBooster;
    HudWidget rocketButton;
    HudWidget consumableRocketButton;
    HudWidget opponentDuelStatus;
    HudWidget playerDuelStatus;
    HudWidget aircraftHealthBar;
    HudWidget aircraftHealthFill;
    HudWidget destroyedBasesBar;
    HudWidget destroyedBasesSegment;
    HudWidget attackPlayerCard;
    // Size and sprite go into the icon's template; the radar sets the position while the icon
    // shows.
    HudWidget enemyPointer;
    HudWidget rocketPointer;

    // A member missing from this list would compile and quietly keep its defaults.
    static constexpr auto Fields() {
        using L = BattleHudLayout;
        return engine::JsonFields<L>(
            "Widgets", engine::Field("fireButton", &L::fireButton),
            engine::Field("zoomButton", &L::zoomButton), engine::Field("homeButton", &L::homeButton),
            engine::Field("crosshair", &L::crosshair), engine::Field("healthBar", &L::healthBar),
            engine::Field("healthFill", &L::healthFill), engine::Field("coins", &L::coins),
            engine::Field("timer", &L::timer), engine::Field("rocketWarning", &L::rocketWarning),
            engine::Field("newWaveBanner", &L::newWaveBanner),
            engine::Field("bossWaveBanner", &L::bossWaveBanner),
            engine::Field("unlockSkinBanner", &L::unlockSkinBanner),
            engine::Field("unlockSkinIcon", &L::unlockSkinIcon),
            engine::Field("killMainBossMessage", &L::killMainBossMessage),
            engine::Field("finishSuccess", &L::finishSuccess),
            engine::Field("finishFailure", &L::finishFailure),
            engine::Field("customFinish", &L::customFinish), engine::Field("chestPanel", &L::chestPanel),
            engine::Field("shockwaveBooster", &L::shockwaveBooster),
            engine::Field("bombRainBooster", &L::bombRainBooster),
            engine::Field("lightningBooster", &L::lightningBooster),
            engine::Field("rocketButton", &L::rocketButton),
            engine::Field("consumableRocketButton", &L::consumableRocketButton),
            engine::Field("opponentDuelStatus", &L::opponentDuelStatus),
            engine::Field("playerDuelStatus", &L::playerDuelStatus),
            engine::Field("aircraftHealthBar", &L::aircraftHealthBar),
            engine::Field("aircraftHealthFill", &L::aircraftHealthFill),
            engine::Field("destroyedBasesBar", &L::destroyedBasesBar),
            engine::Field("destroyedBasesSegment", &L::destroyedBasesSegment),
            engine::Field("attackPlayerCard", &L::attackPlayerCard),
            engine::Field("enemyPointer", &L::enemyPointer),
            engine::Field("rocketPointer", &L::rocketPointer));
    }
};
