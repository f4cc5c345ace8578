/*
 * Runs one booster offer from opening to close. ShowOffer opens the screen, deals a booster to
 * each usable reel, spins the reels and starts a delayed routine that makes them shine one after
 * another. Whether a reel's object is active is the state the steps share: Initialize sets it, and
 * the spin and the shine both skip inactive reels. Close resumes gameplay through
 * LevelBoosterManager and fades the screen out, while ForceHide just switches the object off.
 */
#include "game/battle/boosters/LevelBoosterUI.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Random.h"
#include "engine/render/effects/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/boosters/LevelBoosterManager.h"
#include "game/battle/boosters/LevelBoosterScroll.h"

void LevelBoosterUI::ShowOffer() {
    closing = false;
    Show(0.0f);
    // The reels must be dealt before DoAnimation, which spins just those that Initialize left
    // active.
    Initialize();
    DoAnimation();
}

void LevelBoosterUI::ForceHide() {
    Owner().SetActive(false);
}

void LevelBoosterUI::Close() {
    // A second tap during the fade must not start the level again.
    if (closing || !Owner().ActiveSelf()) return;
    closing = true;
    if (LevelBoosterManager* boosters = LevelBoosterManager::Instance()) boosters->ContinueGameplay();
    // Stopping the routine keeps further reels from starting to shine while the screen fades.
    if (RevealSlotAnimationRoutineC) StopRoutine(RevealSlotAnimationRoutineC);
    Hide(CloseFade);
}

void LevelBoosterUI::Initialize() {
    const LevelBoosterManager* boosters = LevelBoosterManager::Instance();
    std::vector<LevelBoosterConfig> all =
        boosters != nullptr ? boosters->GetAllConfigs() : std::vector<LevelBoosterConfig>{};
    // Boosters are drawn without replacement from this copy, while all stays whole because every
    // dealt reel receives the full list beside its own target. With 2 boosters and 3 reels, the
    // third is hidden and reelsInUse ends at 2.
    std::vector<LevelBoosterConfig> left = all;
    reelsInUse = 0;
    for (std::size_t index = 0; index < levelBoosterScrolls.size(); ++index) {
        LevelBoosterScroll* scroll = levelBoosterScrolls[index].Get();
        if (scroll == nullptr) continue;
        // With fewer boosters than reels the reels left over stay hidden.
        if (left.empty()) {
            scroll->Owner().SetActive(false);
            continue;
        }
        scroll->Owner().SetActive(true);
        const std::size_t drawn =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
        const LevelBoosterConfig target = left[drawn];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(drawn));
        scroll->Initialize(static_cast<int>(index), target, all);
        ++reelsInUse;
    }
}

void LevelBoosterUI::DoAnimation() {
    for (const engine::Handle<LevelBoosterScroll>& handle : levelBoosterScrolls)
        if (LevelBoosterScroll* scroll = handle.Get(); scroll != nullptr && scroll->Owner().ActiveSelf())
            scroll->DoAnimation();
    // A repeated call replaces the pending reveal, so two routines do not shine the same reels.
    if (RevealSlotAnimationRoutineC) StopRoutine(RevealSlotAnimationRoutineC);
    RevealSlotAnimationRoutineC = StartRoutine(RevealSlotAnimationRoutine());
}

engine::Routine LevelBoosterUI::RevealSlotAnimationRoutine() {
    co_await engine::WaitSeconds(RevealDelay);
    for (std::size_t index = 0; index < levelBoosterScrolls.size(); ++index) {
        LevelBoosterScroll* scroll = levelBoosterScrolls[index].Get();
        if (scroll == nullptr || !scroll->Owner().ActiveSelf()) continue;
        if (engine::Animator* animator = scroll->animator.Get()) animator->Play("shine");
        engine::Transform& transform = scroll->GetTransform();
        // At a multiplier of 1 the reel grows from 0 to 0.3 s, shrinks from 0.31 to 0.61 s, and
        // the next reel starts at 0.62 s.
        const float back = ShineBackAfter / scroll->AnimationSpeedMultiplier();
        engine::Tweens::CreateSequence()
            .Append(engine::Tweens::Scale(transform, engine::Vector3::One() * ShineScale, ShineSeconds))
            .Insert(back, engine::Tweens::Scale(transform, engine::Vector3::One(), ShineSeconds));
        co_await engine::WaitSeconds(NextReelAfter);
    }
}
