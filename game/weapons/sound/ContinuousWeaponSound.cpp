/*
 * Turns a weapon's start and end events into overlapping sounds, using a single countdown for both
 * delayed changes. The entry schedules the start of the middle, and the outro schedules its stop.
 * Because they share the countdown, ending a short run also cancels a middle that has not started
 * yet.
 */
#include "game/weapons/sound/ContinuousWeaponSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/time/FrameLoop.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/sound/WeaponFeedback.h"

void ContinuousWeaponSound::InitWeaponSound(Weapon& weapon) {
    shootingStarted = weapon.OnShootingStarted.Subscribe([this] { PlayEntrySound(); });
    shootingEnd = weapon.OnShootingEnd.Subscribe([this] { PlayOutroSound(); });
}

void ContinuousWeaponSound::SetGlobalVolume(float volume) {
    WeaponFeedback::SetVolume(outroSound.Get(), volume);
    WeaponFeedback::SetVolume(midSound.Get(), volume);
    WeaponFeedback::SetVolume(entrySound.Get(), volume);
}

void ContinuousWeaponSound::PlayEntrySound() {
    if (!WeaponFeedback::IsSoundOn()) return;
    WeaponFeedback::Play(entrySound.Get());
    // A new run can begin while the last one still sounds, so its middle and outro are cut here.
    WeaponFeedback::Stop(midSound.Get());
    WeaponFeedback::Stop(outroSound.Get());
    RestartCountdown(Countdown::StartMiddle, midSoundStartDelay);
}

void ContinuousWeaponSound::PlayMidSound() {
    // Checked again because sound may have been switched off during the delay.
    if (!WeaponFeedback::IsSoundOn()) return;
    WeaponFeedback::Play(midSound.Get());
    WeaponFeedback::Stop(entrySound.Get());
    WeaponFeedback::Stop(outroSound.Get());
}

void ContinuousWeaponSound::PlayOutroSound() {
    if (!WeaponFeedback::IsSoundOn()) {
        // Sound was switched off during the run: no outro, and nothing of the run goes on.
        countdown = Countdown::None;
        WeaponFeedback::Stop(entrySound.Get());
        WeaponFeedback::Stop(midSound.Get());
        return;
    }
    WeaponFeedback::Play(outroSound.Get());
    WeaponFeedback::Stop(entrySound.Get());
    // The middle is left playing on purpose until this countdown ends; only the entry is cut at
    // once.
    RestartCountdown(Countdown::EndMiddle, midSoundEndDelay);
}

void ContinuousWeaponSound::RestartCountdown(Countdown what, float delay) {
    // Cleared before the delay is tested, so an immediate change leaves no older countdown behind.
    countdown = Countdown::None;
    countdownTime = 0.0f;
    countdownDelay = delay;
    // A zero or negative delay acts within this call instead of waiting for LateUpdate.
    if (!(countdownTime < countdownDelay)) {
        CountdownElapsed(what);
        return;
    }
    countdown = what;
}

void ContinuousWeaponSound::LateUpdate() {
    if (countdown == Countdown::None) return;
    countdownTime += engine::Time::DeltaTime();
    // With a delay of 0.05 and frames of 0.02, the time reads 0.02, 0.04, then 0.06, so the change
    // comes on the third frame.
    if (countdownTime < countdownDelay) return;
    const Countdown what = countdown;
    // Cleared before acting, so the change happens once and a countdown started by it would not be
    // wiped.
    countdown = Countdown::None;
    CountdownElapsed(what);
}

void ContinuousWeaponSound::CountdownElapsed(Countdown what) {
    if (what == Countdown::StartMiddle) {
        PlayMidSound();
    } else if (what == Countdown::EndMiddle) {
        WeaponFeedback::Stop(midSound.Get());
    }
}

void ContinuousWeaponSound::OnDisable() {
    // As a routine would be: a disabled sound's countdown is dropped.
    countdown = Countdown::None;
}
