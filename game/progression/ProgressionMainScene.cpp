#include "game/progression/ProgressionMainScene.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/base/SceneAsset.h"
#include "game/core/ui/UiBuilder.h"
#include "game/core/ui/currency/CurrencyAmountBlock.h"
#include "game/progression/ActorManager.h"
#include "game/progression/DailyRewardsManager.h"
#include "game/progression/GunUnlockProgress.h"
#include "game/progression/LeaderboardManager.h"
#include "game/progression/MapManager.h"
#include "game/progression/MapPageUI.h"
#include "game/progression/OldBattleEndView.h"
#include "game/progression/RankManager.h"
#include "game/progression/RewardManager.h"
#include "game/progression/ShopManager.h"

void ProgressionMainScene::Check(SceneAsset& asset) {
    asset.Check<DailyRewardsManager>();
    asset.Check<RankManager>();
    asset.Check<ActorManager>();
    Layout layout;
    asset.ApplyWhole(layout);
}

void ProgressionMainScene::BuildManagers(engine::Scene& scene, SceneAsset& asset) {
    scene.Spawn<ShopManager>("ShopManager");
    asset.Apply(scene.Spawn<DailyRewardsManager>("DailyRewardsManager"));
    scene.Spawn<MapManager>("MapManager");
    asset.Apply(scene.Spawn<RankManager>("RankManager"));
    asset.Apply(scene.Spawn<ActorManager>("ActorManager"));
    scene.Spawn<RewardManager>("RewardManager");
    scene.Spawn<GunUnlockProgress>("GunUnlockProgress");
    scene.Spawn<LeaderboardManager>("LeaderboardManager");
}

void ProgressionMainScene::BuildMapPage(UiBuilder& ui, engine::SceneObject& page, SceneAsset& asset) {
    Layout layout;
    asset.ApplyWhole(layout);
    MapPageUI& map = page.AddComponent<MapPageUI>();
    const struct {
        const char* name;
        CurrencyType type;
        float x;
        const std::string& icon;
    } blocks[] = {{"CoinsBlock", CurrencyType::Coin, -300, layout.mapPage.coinIcon},
                  {"GoldsBlock", CurrencyType::GoldBar, 300, layout.mapPage.goldIcon}};
    for (const auto& b : blocks) {
        engine::RectTransform& blockRect = ui.Rect(b.name, &page, {b.x, 880}, {360, 80});
        CurrencyAmountBlock& block = blockRect.Owner().AddComponent<CurrencyAmountBlock>();
        block.currencyType = b.type;
        engine::RectTransform& icon = ui.Rect("Icon", &blockRect.Owner(), {-140, 0}, {70, 70});
        ui.Picture(icon, b.icon, false);
        block.currencyIcon = icon;
        block.amountText = ui.Label("Amount", blockRect.Owner(), {40, 0}, {240, 70}, {});
        (b.type == CurrencyType::Coin ? map.coinsBlockIcon : map.goldsBlockIcon) = icon;
    }
    ui.Label("RankTitle", page, {0, 660}, {600, 70}, layout.mapPage.rankTitle);
}

void ProgressionMainScene::BuildEndScreen(UiBuilder& ui, engine::SceneObject& canvas, SceneAsset& asset) {
    Layout layout;
    asset.ApplyWhole(layout);
    auto& view = ui.FadingView<OldBattleEndView>(canvas, "OldBattleEndView", "end_screen_background");
    ui.Label("Title", view.Owner(), {0, 600}, {900, 120}, layout.endScreen.win);
    ui.ViewButton<OldBattleEndView>(view, "ContinueButton", {0, -600}, {520, 150},
                                    layout.endScreen.continueCaption,
                                    [](OldBattleEndView& v) { v.OnNextBtnClick(); });
    view.Owner().SetActive(false);
}
