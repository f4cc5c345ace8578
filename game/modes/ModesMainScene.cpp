#include "game/modes/ModesMainScene.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/core/base/SceneAsset.h"
#include "game/core/ui/UiBuilder.h"
#include "game/modes/AttackBattleManager.h"
#include "game/modes/BaseAttackedPopup.h"
#include "game/modes/BaseManager.h"
#include "game/modes/DuelBattleManager.h"
#include "game/modes/HomeBaseManager.h"

void ModesMainScene::Check(SceneAsset& asset) {
    asset.Check<DuelBattleManager>();
    asset.Check<AttackBattleManager>();
    asset.Check<HomeBaseManager>();
    Layout layout;
    asset.ApplyWhole(layout);
}

void ModesMainScene::BuildManagers(engine::Scene& scene, SceneAsset& asset) {
    asset.Apply(scene.Spawn<DuelBattleManager>("DuelBattleManager"));
    asset.Apply(scene.Spawn<AttackBattleManager>("AttackBattleManager"));
    asset.Apply(scene.Spawn<HomeBaseManager>("HomeBaseManager"));
    scene.Spawn<BaseManager>("BaseManager");
}

void ModesMainScene::BuildBaseAttackedPopup(UiBuilder& ui, engine::SceneObject& canvas, SceneAsset& asset) {
    Layout layout;
    asset.ApplyWhole(layout);
    auto& popup = ui.FadingView<BaseAttackedPopup>(canvas, "BaseAttackedPopup", "popup_backdrop");
    ui.Label("Message", popup.Owner(), {0, 120}, {900, 200}, layout.baseAttackedPopup.message);
    ui.ViewButton<BaseAttackedPopup>(popup, "CloseButton", {0, -200}, {400, 140},
                                     layout.baseAttackedPopup.close,
                                     [](BaseAttackedPopup& p) { p.ClosePopup(false); });
    popup.Owner().SetActive(false);
}
