/*
 * Shows a rank either at once from the save or as a running bar fed with old and new points. The
 * bar routine fills towards the threshold, awaits RankUpSequence when it is reached, and repeats
 * for the next rank with the points left over. During a rank-up the badge hangs under the
 * overlay's placeholder, and badgeMoved records that it must go back. RestoreBadge is the one way
 * back, whether the sequence ends, is replaced or the widget is disabled.
 */
#include "game/progression/ranks/RankUIController.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/save/DataManager.h"
#include "game/progression/endscreen/OldBattleEndView.h"
#include "game/progression/ranks/RankManager.h"

namespace {

float Now() {
    return engine::FrameLoop::Current().TimeSinceStart();
}

// points / need as the bar's fraction; a threshold of 0 or less shows a full bar.
float Fraction(int points, int need) {
    return need > 0 ? static_cast<float>(points) / static_cast<float>(need) : 1.0f;
}

void PlaySound(void (AudioManager::*play)()) {
    if (AudioManager* audio = AudioManager::Instance()) (audio->*play)();
}

} // namespace

void RankUIController::SetRank() {
    const RankManager* ranks = RankManager::Instance();
    const DataManager* data = DataManager::Instance();
    // DataManager is checked here because RankManager's getters require one.
    if (ranks == nullptr || data == nullptr) return;
    const int i = ranks->GetPlayerOldRankIndex();
    const int p = ranks->GetPlayerRankPoints();
    ShowRank(i);
    ShowPoints(p, ranks->PointsToNextRank(i));
}

void RankUIController::AnimateRankPoints(int oldPoints, int newPoints, int currentRankIndex,
                                         std::function<void()> completedCallback) {
    UpdateRankVisuals(oldPoints, newPoints, currentRankIndex, std::move(completedCallback));
}

void RankUIController::UpdateRankVisuals(int oldPoints, int newPoints, int currentRankIndex,
                                         std::function<void()> completedCallback) {
    // A stopped routine does not reach its last lines, so the callback of the replaced run is not
    // called.
    if (!RankSliderUpdateRoutineC.IsEmpty()) StopRoutine(RankSliderUpdateRoutineC);
    // The stopped run may have left the badge under the overlay. Without this, the next rank-up
    // would record the placeholder as the badge's former parent.
    RestoreBadge();
    RankSliderUpdateRoutineC = StartRoutine(
        RankSliderUpdateRoutine(oldPoints, newPoints, currentRankIndex, std::move(completedCallback)));
}

void RankUIController::OnDisable() {
    RestoreBadge();
}

engine::Routine RankUIController::RankSliderUpdateRoutine(int oldPoints, int newPoints, int currentRankIndex,
                                                          std::function<void()> completedCallback) {
    // Each rank-up starts the bar again for the next rank, from 0 with the points left over.
    for (;;) {
        const RankManager* ranks = RankManager::Instance();
        const int need = ranks != nullptr ? ranks->PointsToNextRank(currentRankIndex) : 0;
        ShowRank(currentRankIndex);
        ShowPoints(oldPoints, need);
        // Nothing to fill. This also ends the run after a rank-up that met the threshold exactly,
        // with the bar at 0 for the new rank.
        if (newPoints == 0) break;

        // The bar stops at the threshold. From 80 to 120 points with 100 needed, it runs 80 to
        // 100, then after the rank-up 0 to 20.
        const int target = newPoints < need ? newPoints : need;
        const float start = Now();
        int shown = oldPoints;
        float t = 0.0f;
        // The test comes after the body, so the last pass has t at 1 or more, clamped to 1, and
        // shows exactly the target. From 80 to 100, 0.25 s gives t = 0.5 and 90 points.
        do {
            t = (Now() - start) / BarSeconds;
            const float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
            const int value = static_cast<int>(static_cast<float>(oldPoints) +
                                               static_cast<float>(target - oldPoints) * clamped);
            // The text and slider are touched only when the whole number of points changes.
            if (value != shown) {
                shown = value;
                ShowPoints(value, need);
            }
            PlaySound(&AudioManager::PlayUIEffect1Sound);
            co_await engine::EndOfFrame();
            co_await engine::EndOfFrame();
        } while (t < 1.0f);

        // Fetched again because the scene may have changed during the waits. On the last rank the
        // run ends here with the bar left full.
        ranks = RankManager::Instance();
        if (ranks == nullptr || newPoints < need || !ranks->HasNextRank(currentRankIndex)) break;
        co_await RankUpSequence(currentRankIndex);
        oldPoints = 0;
        newPoints -= need;
        ++currentRankIndex;
    }
    // Cleared before the callback, so that a callback which starts a new animation keeps the
    // handle it stores.
    RankSliderUpdateRoutineC = {};
    if (completedCallback) completedCallback();
}

// Runs as a part of the bar routine, which waits for it. The overlay fades in and the badge grows
// on the placeholder for 0.5 s, the new rank appears with a 0.4 s pulse, then the badge shrinks
// and heads back during 1.1 s: about 2 s in all.
engine::Routine RankUIController::RankUpSequence(int currentRankIndex) {
    engine::Image* badge = rankImage.Get();
    engine::CanvasGroup* overlay = rankUnlockView.Get();
    if (overlay != nullptr) {
        // A fade-out still running from an earlier rank-up would work against the fade-in and
        // switch the overlay off when it completes.
        engine::Tweens::KillTweensOf(overlay);
        overlay->Owner().SetActive(true);
        overlay->SetAlpha(0.0f);
        engine::Tweens::Fade(*overlay, 1.0f, 0.1f);
    }
    PlaySound(&AudioManager::PlayRankUnlockSparkle);

    if (badge != nullptr) {
        engine::Transform& badgeTransform = badge->GetTransform();
        // Parent and position are taken before the badge is moved: RestoreBadge needs the first,
        // the flight back the second.
        badgeFormerParent = engine::Handle<engine::Transform>(badgeTransform.Parent());
        badgeFormerPosition = badgeTransform.Position();
        badgeMoved = true;
        if (engine::RectTransform* placeholder = rankUnlockPlaceholder.Get()) {
            badgeTransform.SetParent(placeholder, true);
            badgeTransform.SetLocalPosition(engine::Vector3::Zero());
        }
        engine::Tweens::KillTweensOf(&badgeTransform);
        engine::Tweens::Scale(badgeTransform, engine::Vector3::One() * 1.2f, RankUpSeconds * 0.5f);
    }
    if (engine::Text* label = currentRankLvlText.Get()) {
        engine::Tweens::KillTweensOf(&label->GetTransform());
        engine::Tweens::Scale(label->GetTransform(), engine::Vector3::One() * 2.0f, RankUpSeconds)
            .SetEase(engine::Ease::InBack);
    }

    co_await engine::WaitSeconds(0.5f);
    ShowRank(currentRankIndex + 1);
    PlaySound(&AudioManager::PlayUIEffect1Sound);
    // The handle is read again after the wait, since the image may have gone meanwhile.
    badge = rankImage.Get();
    if (badge != nullptr) {
        engine::Transform& badgeTransform = badge->GetTransform();
        // The growth to 1.2 also lasts 0.5 s and drives the same scale, so it is ended before the
        // pulse takes over.
        engine::Tweens::KillTweensOf(&badgeTransform);
        const engine::Tween pulse = engine::Tweens::Scale(badgeTransform, engine::Vector3::One() * 2.0f, 0.2f)
                                        .SetLoops(2, engine::LoopType::Yoyo);
        const engine::ConditionAwaiter pulseDone = engine::WaitUntil([pulse] { return !pulse.IsActive(); });
        co_await pulseDone;
    }

    if (OldBattleEndView* endView = OldBattleEndView::Instance()) endView->DoDiamondsCollectedAnimation();
    if (engine::Text* label = currentRankLvlText.Get())
        engine::Tweens::Scale(label->GetTransform(), engine::Vector3::One(), RankUpSeconds)
            .SetDelay(0.6f)
            .SetEase(engine::Ease::OutSine);
    badge = rankImage.Get();
    if (badge != nullptr) {
        engine::Transform& badgeTransform = badge->GetTransform();
        // The wait below follows the shrink, which ends after 0.6 + 0.5 = 1.1 s, and not this
        // move, which ends after 1.6 s. The badge is therefore back under its own parent while it
        // still travels.
        engine::Tweens::Move(badgeTransform, badgeFormerPosition, RankUpSeconds)
            .SetDelay(0.6f)
            .SetEase(engine::Ease::InOutQuart);
        const engine::Tween shrink =
            engine::Tweens::Scale(badgeTransform, engine::Vector3::One() * 0.5f, RankUpSeconds * 0.5f)
                .SetDelay(0.6f);
        const engine::ConditionAwaiter shrunk = engine::WaitUntil([shrink] { return !shrink.IsActive(); });
        co_await shrunk;
    } else {
        // The same 1.1 s as the shrink, so the overlay stays as long without a badge.
        co_await engine::WaitSeconds(0.6f + RankUpSeconds * 0.5f);
    }

    RestoreBadge();
    if (engine::CanvasGroup* view = rankUnlockView.Get()) {
        engine::Tweens::KillTweensOf(view);
        // The fade outlasts this routine, so its callback holds a handle and checks that the
        // object still exists.
        const engine::Handle<engine::SceneObject> viewObject(&view->Owner());
        engine::Tweens::Fade(*view, 0.0f, 0.2f).OnComplete([viewObject] {
            if (engine::SceneObject* o = viewObject.Get()) o->SetActive(false);
        });
    }
    PlaySound(&AudioManager::StopRankUnlockSparkle);
}

// May be called at any time: the flag makes a second call do nothing. It is cleared even when the
// badge or its former parent is gone, as there is then nothing to put back.
void RankUIController::RestoreBadge() {
    if (!badgeMoved) return;
    badgeMoved = false;
    engine::Image* badge = rankImage.Get();
    engine::Transform* parent = badgeFormerParent.Get();
    if (badge == nullptr || parent == nullptr) return;
    badge->GetTransform().SetParent(parent, true);
}

void RankUIController::ShowRank(int rankIndex) {
    if (const RankManager* ranks = RankManager::Instance())
        if (engine::Image* badge = rankImage.Get()) badge->SetSprite(ranks->RankConfigAt(rankIndex).icon);
    if (engine::Text* label = currentRankLvlText.Get())
        ScriptLocalization::SetLocalizedText(*label,
                                             ScriptLocalization::Rank() + ":" + std::to_string(rankIndex + 1),
                                             ScriptLocalization::fonts());
}

void RankUIController::ShowPoints(int points, int need) {
    if (engine::Text* text = currentRankPointsText.Get())
        text->SetText(std::to_string(points) + "/" + std::to_string(need));
    if (engine::Slider* slider = rankPointsSlider.Get()) slider->SetValue(Fraction(points, need));
}
