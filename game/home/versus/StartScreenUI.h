#pragma once

#include <functional>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/base/GameUIView.h"
#include "game/progression/ActorManager.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
} // namespace engine

class ProfileDataUIVisualiser;

namespace Modules::Home::StartScreen {

// The versus intro before an attack or a duel battle. ShowStartScreen slides the player's card in
// from the top and the opponent's from the bottom; when they meet the screen reports that it is
// ready (the game flow then loads the battle scene behind it). HideStartScreen slides them out
// once the battle scene has loaded and hides the view. The pointer blocker is up from the slide-in
// to the end of the slide-out. The view hides itself when it starts, so the home scene opens
// without it.
class StartScreenUI : public GameUIView<StartScreenUI> {
public:
    static constexpr float SlideDistance = 2000.0f;
    static constexpr float SlideInSeconds = 0.5f;
    static constexpr float SlideOutSeconds = 1.0f;
    static constexpr float HideFadeSeconds = 0.5f;

    // Authored; the panels, messages, badges and opponent widgets are shown as laid out.
    engine::Handle<engine::RectTransform> topPartContainer;
    engine::Handle<engine::RectTransform> bottomPartContainer;
    engine::Handle<engine::SceneObject> middleMessageContainer;
    engine::Handle<engine::SceneObject> searchingContainer;
    engine::Handle<engine::SceneObject> vsContainer;
    engine::Handle<engine::SceneObject> revengeContainer;
    engine::Handle<engine::SceneObject> opponentBotContainer;
    engine::Handle<engine::SceneObject> opponentBossContainer;
    engine::Handle<engine::SceneObject> opponentBonusContainer;
    engine::Handle<engine::Image> opponentAvatar;
    engine::Handle<engine::Image> opponentRankImg;
    engine::Handle<engine::Text> opponentUsername;
    engine::Handle<engine::Text> opponentRankName;
    engine::Handle<engine::Transform> duelContainer;
    engine::Handle<engine::Transform> versusImage;
    engine::Handle<engine::Transform> RaycastBlocker;
    // The cards; each one's first child is the part that slides.
    engine::Handle<ProfileDataUIVisualiser> playerProfileDataUIVisualiserWithArmory;
    engine::Handle<ProfileDataUIVisualiser> opponentProfileDataUIVisualiserWithArmory;
    engine::Handle<ProfileDataUIVisualiser> playerProfileDataUIVisualiserWithoutArmory;
    engine::Handle<ProfileDataUIVisualiser> opponentProfileDataUIVisualiserWithoutArmory;

    using GameUIView<StartScreenUI>::Hide;

    // Slide in: the cards with armory cards when showArmory, else those without; onStartScreenReady
    // (optional) is called once, when the cards have met, before the versus emblem shows.
    void ShowStartScreen(const ActorManager::ProfileData& playerProfileData,
                         const ActorManager::ProfileData& opponentProfileData,
                         std::function<void()> onStartScreenReady, bool showArmory);
    // Slide out: the canvas goes to overlay mode, the cards leave in the next frame, and when they
    // have gone the blocker is hidden, actionOnHide (optional) runs and the view hides at once.
    void HideStartScreen(std::function<void()> actionOnHide);
    // Battle rendering, then the base's 0.5 s fade out; nothing in the game calls it.
    void Hide();
    void KillStartScreenAnimations();
    void BattleSceneLoaded() {}

    // State
    bool IsBlockingInput() const;
    engine::RectTransform* PlayerProfileMovingContent() const { return _playerProfileMovingContent.Get(); }
    engine::RectTransform* OpponentProfileMovingContent() const {
        return _opponentProfileMovingContent.Get();
    }

protected:
    void Start() override;

private:
    void SlideOut(std::function<void()> actionOnHide);
    void SlideOutFinished(const std::function<void()>& actionOnHide);

    engine::Handle<engine::RectTransform> _playerProfileMovingContent;
    engine::Handle<engine::RectTransform> _opponentProfileMovingContent;
};

} // namespace Modules::Home::StartScreen
