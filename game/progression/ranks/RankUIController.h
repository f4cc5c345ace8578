#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
} // namespace engine

// The rank widget: badge, rank label (Rank:3), points text (40/100) and bar. SetRank shows the
// saved rank at once (map page, strategy view, end screen when the home opens);
// AnimateRankPoints runs the end screen's bar from the battle's old to its new points and, when
// they reach the next rank, the rank-up overlay, after which the bar goes on for the new rank;
// the callback is called once at the very end. One bar routine runs per widget: a new one stops
// the old. When the widget goes inactive mid-way, the badge goes back under its own parent.
class RankUIController : public engine::Component {
public:
    static constexpr float BarSeconds = 0.5f;
    static constexpr float RankUpSeconds = 1.0f;

    // Authored
    engine::Handle<engine::Image> rankImage;
    engine::Handle<engine::Slider> rankPointsSlider;
    engine::Handle<engine::Text> currentRankLvlText;
    engine::Handle<engine::Text> currentRankPointsText;
    engine::Handle<engine::CanvasGroup> rankSliderContainerGroup; // not read
    engine::Handle<engine::CanvasGroup> rankUnlockView;           // the rank-up overlay
    engine::Handle<engine::RectTransform> rankUnlockPlaceholder;  // where the badge is shown large
    engine::Handle<engine::AudioSource> RankUnlockSound;          // not read: the audio manager plays it

    engine::RoutineHandle RankSliderUpdateRoutineC;

    // The saved rank, without animation; nothing without a RankManager in the scene.
    void SetRank();
    void AnimateRankPoints(int oldPoints, int newPoints, int currentRankIndex,
                           std::function<void()> completedCallback);
    void UpdateRankVisuals(int oldPoints, int newPoints, int currentRankIndex,
                           std::function<void()> completedCallback);

    bool IsAnimating() const { return RankSliderUpdateRoutineC.IsRunning(); }
    bool IsRankUpShowing() const { return badgeMoved; }

protected:
    void OnDisable() override;

private:
    engine::Routine RankSliderUpdateRoutine(int oldPoints, int newPoints, int currentRankIndex,
                                            std::function<void()> completedCallback);
    engine::Routine RankUpSequence(int currentRankIndex);
    void ShowRank(int rankIndex);
    void ShowPoints(int points, int need);
    void RestoreBadge();

    engine::Handle<engine::Transform> badgeFormerParent;
    engine::Vector3 badgeFormerPosition;
    bool badgeMoved = false;
};
