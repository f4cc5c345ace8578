#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "game/core/base/GameUIView.h"

class LevelBoosterScroll;

// The pre-level booster offer: one reel per slot, each stopping on a different booster, a take
// button under each stopped reel and a skip button. Closing it, either way, starts the level.
class LevelBoosterUI : public GameUIView<LevelBoosterUI> {
public:
    static constexpr float RevealDelay = 3.0f;
    static constexpr float ShineScale = 1.1f;
    static constexpr float ShineSeconds = 0.3f;
    static constexpr float ShineBackAfter = 0.31f;
    static constexpr float NextReelAfter = 0.62f;
    static constexpr float CloseFade = 0.2f;

    std::vector<engine::Handle<LevelBoosterScroll>> levelBoosterScrolls;

    // Activates the screen, fills the reels and spins them.
    void ShowOffer();
    void ForceHide();
    void Close();
    void SkipButtonClicked() { Close(); }
    void Initialize();
    void DoAnimation();
    // The reels given a booster (as many as there are boosters, when fewer than reels).
    int ReelsInUse() const { return reelsInUse; }

private:
    engine::Routine RevealSlotAnimationRoutine();

    engine::RoutineHandle RevealSlotAnimationRoutineC;
    int reelsInUse = 0;
    bool closing = false;
};
