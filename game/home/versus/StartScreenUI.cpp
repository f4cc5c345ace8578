/*
 * Shows the versus screen before a battle: two profile cards slide in from opposite sides, and
 * later slide out again. ShowStartScreen picks the pair of cards with or without armory, fills
 * them and remembers their moving parts, which SlideOut needs afterwards. HideStartScreen leads
 * through SlideOut to SlideOutFinished, which releases the input blocker, runs the caller's action
 * and hides the view. In both directions the opponent's tween carries the completion callback, so
 * the follow-up is started once and not once per card.
 */
#include "game/home/versus/StartScreenUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/base/ScreenLog.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IGameFlow.h"
#include "game/core/utilities/Utilities.h"
#include "game/home/shell/UIManager.h"
#include "game/modes/ProfileDataUIVisualiser.h"

namespace Modules::Home::StartScreen {

namespace {

// An empty handle is ignored, so these scene references are optional. The chosen profile cards are
// not: they go through RequireCard.
void SetActive(const engine::Handle<engine::Transform>& transform, bool active) {
    if (engine::Transform* t = transform.Get()) t->Owner().SetActive(active);
}

void SetActive(const engine::Handle<ProfileDataUIVisualiser>& card, bool active) {
    if (ProfileDataUIVisualiser* c = card.Get()) c->Owner().SetActive(active);
}

// Turns a card that is not set, or no longer exists, into an exception naming the field, so the
// code after it can work with a plain reference.
ProfileDataUIVisualiser& RequireCard(const engine::Handle<ProfileDataUIVisualiser>& card, const char* field) {
    ProfileDataUIVisualiser* c = card.Get();
    if (c == nullptr) throw InspectorInitializationException(std::string("StartScreenUI has no ") + field);
    return *c;
}

// The sliding part of a card: its first child.
engine::RectTransform& MovingContentOf(const ProfileDataUIVisualiser& card) {
    const engine::Transform& transform = card.GetTransform();
    // Checked before GetChild(0), which needs at least one child. The name of the card goes into
    // the message because any of the four cards can end up here.
    if (transform.ChildCount() == 0)
        throw InspectorInitializationException("StartScreenUI: the profile card " + card.Name() +
                                               " has no moving content (first child)");
    return transform.GetChild(0)->Owner().GetTransformAs<engine::RectTransform>();
}

// Accepts null because the remembered contents are empty before the first show and may have been
// destroyed since.
void KillTweens(engine::RectTransform* rect) {
    if (rect != nullptr) engine::Tweens::KillTweensOf(rect);
}

} // namespace

void StartScreenUI::Start() {
    // Hides without a fade through the base method. The parameterless Hide() would also ask the
    // game flow to change the rendering mode.
    GameUIView<StartScreenUI>::Hide(0.0f);
}

void StartScreenUI::ShowStartScreen(const ActorManager::ProfileData& playerProfileData,
                                    const ActorManager::ProfileData& opponentProfileData,
                                    std::function<void()> onStartScreenReady, bool showArmory) {
    // Stays on until SlideOutFinished, so IsBlockingInput covers the slide-in, the waiting time
    // and the slide-out.
    SetActive(RaycastBlocker, true);
    SetActive(duelContainer, true);
    SetActive(versusImage, false);
    // All four cards go off first, because the last show may have used the other pair. After a
    // show with armory, one without it would otherwise leave the old cards visible.
    SetActive(playerProfileDataUIVisualiserWithArmory, false);
    SetActive(opponentProfileDataUIVisualiserWithArmory, false);
    SetActive(playerProfileDataUIVisualiserWithoutArmory, false);
    SetActive(opponentProfileDataUIVisualiserWithoutArmory, false);

    ProfileDataUIVisualiser& player = showArmory ? RequireCard(playerProfileDataUIVisualiserWithArmory,
                                                               "playerProfileDataUIVisualiserWithArmory")
                                                 : RequireCard(playerProfileDataUIVisualiserWithoutArmory,
                                                               "playerProfileDataUIVisualiserWithoutArmory");
    ProfileDataUIVisualiser& opponent = showArmory
                                            ? RequireCard(opponentProfileDataUIVisualiserWithArmory,
                                                          "opponentProfileDataUIVisualiserWithArmory")
                                            : RequireCard(opponentProfileDataUIVisualiserWithoutArmory,
                                                          "opponentProfileDataUIVisualiserWithoutArmory");
    player.Owner().SetActive(true);
    opponent.Owner().SetActive(true);
    player.Init(playerProfileData);
    opponent.Init(opponentProfileData);
    ScreenLog::Report("view StartScreenUI shows " + playerProfileData.Name + " vs " +
                      opponentProfileData.Name);

    // The remembered contents may belong to the other pair of cards, so their tweens are stopped
    // before the handles are overwritten. The new contents are cleared as well, since an older
    // tween would keep writing the position set below.
    KillTweens(_playerProfileMovingContent.Get());
    KillTweens(_opponentProfileMovingContent.Get());
    engine::RectTransform& playerContent = MovingContentOf(player);
    engine::RectTransform& opponentContent = MovingContentOf(opponent);
    _playerProfileMovingContent = playerContent;
    _opponentProfileMovingContent = opponentContent;
    KillTweens(&playerContent);
    KillTweens(&opponentContent);
    // The cards start on opposite sides of their resting place, the player at +SlideDistance and
    // the opponent at -SlideDistance on y, and both move to 0.
    playerContent.SetAnchoredPosition({0.0f, SlideDistance});
    opponentContent.SetAnchoredPosition({0.0f, -SlideDistance});

    engine::Tweens::AnchorPos(playerContent, {0.0f, 0.0f}, SlideInSeconds).SetEase(engine::Ease::OutSine);
    engine::Tweens::AnchorPos(opponentContent, {0.0f, 0.0f}, SlideInSeconds)
        .SetEase(engine::Ease::OutSine)
        .SetLink(Owner())
        .OnComplete([this, onStartScreenReady = std::move(onStartScreenReady)] {
            ScreenLog::Report("view StartScreenUI ready");
            // The caller's callback runs first, so the versus image is still off while it runs.
            if (onStartScreenReady) onStartScreenReady();
            SetActive(versusImage, true);
        });
}

void StartScreenUI::HideStartScreen(std::function<void()> actionOnHide) {
    if (UIManager* ui = UIManager::Instance()) ui->MakeCanvasScreenSpaceOverlay();
    // SlideOut is passed to Utilities::Invoke with a delay of 0 and not called directly, so a
    // caller should not count on the cards moving when this returns. actionOnHide is the place for
    // follow-up work.
    Utilities::Invoke(
        *this, [this, actionOnHide = std::move(actionOnHide)] { SlideOut(actionOnHide); }, 0.0f);
}

void StartScreenUI::SlideOut(std::function<void()> actionOnHide) {
    SetActive(versusImage, false);
    engine::RectTransform* playerContent = _playerProfileMovingContent.Get();
    engine::RectTransform* opponentContent = _opponentProfileMovingContent.Get();
    if (playerContent != nullptr) {
        // Stops a slide-in that may still be running, which would pull the card back. The card is
        // then set to its resting place, so the way out has its full length even if the slide-in
        // was cut short.
        KillTweens(playerContent);
        playerContent->SetAnchoredPosition({0.0f, 0.0f});
        engine::Tweens::AnchorPos(*playerContent, {0.0f, SlideDistance}, SlideOutSeconds);
    }
    // The opponent's content alone decides how the hiding ends. Without it the finish runs at
    // once, even if the player's card has just started to move; without the player's content the
    // opponent still slides out and finishes normally.
    if (opponentContent == nullptr) {
        // Never slid in: nothing to move out.
        SlideOutFinished(actionOnHide);
        return;
    }
    KillTweens(opponentContent);
    opponentContent->SetAnchoredPosition({0.0f, 0.0f});
    engine::Tweens::AnchorPos(*opponentContent, {0.0f, -SlideDistance}, SlideOutSeconds)
        .SetLink(Owner())
        .OnComplete([this, actionOnHide = std::move(actionOnHide)] { SlideOutFinished(actionOnHide); });
}

void StartScreenUI::SlideOutFinished(const std::function<void()>& actionOnHide) {
    // The order matters to the caller: during actionOnHide input is no longer blocked, but the
    // view has not been hidden yet.
    SetActive(RaycastBlocker, false);
    if (actionOnHide) actionOnHide();
    GameUIView<StartScreenUI>::Hide(0.0f);
}

void StartScreenUI::Hide() {
    // The rendering mode is set before the fade begins, so the gameplay view is already requested
    // while this screen fades out.
    GameServices::Get<IGameFlow>().SetRenderingGameplayMode();
    Hide(HideFadeSeconds);
}

void StartScreenUI::KillStartScreenAnimations() {
    // Covers the top and bottom containers only. Tweens on the moving contents of the cards go on
    // and are stopped by ShowStartScreen or SlideOut.
    KillTweens(topPartContainer.Get());
    KillTweens(bottomPartContainer.Get());
}

bool StartScreenUI::IsBlockingInput() const {
    const engine::Transform* blocker = RaycastBlocker.Get();
    // Asks for the state in the hierarchy, so a blocker that is on under an inactive parent does
    // not count. A missing blocker means that input is not blocked.
    return blocker != nullptr && blocker->Owner().ActiveInHierarchy();
}

} // namespace Modules::Home::StartScreen
