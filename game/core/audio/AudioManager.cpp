/*
 * Owns the game's sound records, starts and stops them, and crossfades the music by tweening
 * source volumes. Awake publishes the instance and then gives each record its source; Start
 * connects the two switches. Music calls first note which track should play and only then look at
 * the music switch, which is how ToggleMusic can resume the right track later. Volume tweens are
 * grouped by source, so a new fade first kills the one still running there.
 */
#include "game/core/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/UIToggleButton.h"

namespace {

constexpr float MenuThemeFadeInSeconds = 1.0f;
constexpr float MenuThemeFadeOutSeconds = 5.0f;
constexpr float AmbientFadeInSeconds = 1.0f;
constexpr float AmbientSilenceSeconds = 0.2f;
constexpr float SparkleFadeOutSeconds = 0.5f;

// A volume tween grouped under (and dying with) the source it fades.
engine::Tween FadeVolume(engine::AudioSource& source, float to, float seconds) {
    // The callbacks hold a handle instead of the reference, so a step that comes after the source
    // is destroyed reads 0 and writes nothing.
    engine::Handle<engine::AudioSource> handle(&source);
    return engine::Tweens::To<float>(
               [handle] {
                   const engine::AudioSource* s = handle.Get();
                   return s != nullptr ? s->Volume() : 0.0f;
               },
               [handle](float v) {
                   if (engine::AudioSource* s = handle.Get()) s->SetVolume(v);
               },
               to, seconds)
        .SetTarget(&source);
}

} // namespace

AudioManager* AudioManager::Instance() {
    return instance.Get();
}

void AudioManager::Awake() {
    // Must come before LoadClips, because AudioData::Init looks the manager up through Instance
    // and requires it to be there.
    instance = engine::Handle<AudioManager>(this);
    LoadClips();
}

void AudioManager::Start() {
    // The toggles keep the look the scene gave them until first clicked.
    if (UIToggleButton* toggle = musicToggle.Get())
        musicToggleClick =
            toggle->OnButtonToggled.Subscribe([this](UIToggleButton& t) { MusicToggleClicked(t); });
    if (UIToggleButton* toggle = soundToggle.Get())
        soundToggleClick =
            toggle->OnButtonToggled.Subscribe([this](UIToggleButton& t) { AudioToggleClicked(t); });
}

// A new sound has to be listed here and in FindSoundByName: without this entry it gets no source
// and stays silent, without the other it cannot be set by name.
void AudioManager::LoadClips() {
    AudioData* const order[] = {
        &buttonSound,          &ambientSound,   &uiEffect1Sound,         &uiEffect2Sound,   &cannonMidSound,
        &cannonEndSound,       &menuThemeSound, &rocketHitSound,         &rocketShootSound, &cannonStartSound,
        &singleGunShot,        &shotGunSound,   &rankUnlockSparkleSound, &thunderSound,     &bombardmentSound,
        &incomingMissileSound,
    };
    for (AudioData* sound : order)
        sound->Init();
    _clipsLoaded = true;
}

AudioData* AudioManager::FindSoundByName(std::string_view name) {
    struct Entry {
        std::string_view name;
        AudioData AudioManager::*sound;
    };
    // The table holds pointers to members, not addresses of sounds, so one static copy serves any
    // manager and is applied to this one below.
    static constexpr Entry entries[] = {
        {"buttonSound", &AudioManager::buttonSound},
        {"ambientSound", &AudioManager::ambientSound},
        {"uiEffect1Sound", &AudioManager::uiEffect1Sound},
        {"uiEffect2Sound", &AudioManager::uiEffect2Sound},
        {"cannonEndSound", &AudioManager::cannonEndSound},
        {"cannonMidSound", &AudioManager::cannonMidSound},
        {"menuThemeSound", &AudioManager::menuThemeSound},
        {"rocketHitSound", &AudioManager::rocketHitSound},
        {"rocketShootSound", &AudioManager::rocketShootSound},
        {"cannonStartSound", &AudioManager::cannonStartSound},
        {"singleGunShot", &AudioManager::singleGunShot},
        {"shotGunSound", &AudioManager::shotGunSound},
        {"thunderSound", &AudioManager::thunderSound},
        {"incomingMissileSound", &AudioManager::incomingMissileSound},
        {"bombardmentSound", &AudioManager::bombardmentSound},
        {"rankUnlockSparkleSound", &AudioManager::rankUnlockSparkleSound},
    };
    // The match is exact and case-sensitive. The pointer returned leads into this manager and is
    // valid only as long as the manager lives.
    for (const Entry& entry : entries)
        if (entry.name == name) return &(this->*entry.sound);
    return nullptr;
}

// Sound effects

void AudioManager::PlayButtonSound() {
    buttonSound.Play(0);
}
void AudioManager::PlayUIEffect1Sound() {
    uiEffect1Sound.PlayOneShot(0);
}
void AudioManager::PlayUIEffect2Sound() {
    uiEffect2Sound.PlayOneShot(0);
}
void AudioManager::PlayRocketShootSound() {
    rocketShootSound.Play(0);
}
void AudioManager::PlayRocketHitSound() {
    rocketHitSound.Play(0);
}
void AudioManager::PlayRankUnlockSparkle() {
    rankUnlockSparkleSound.Play(0);
}
// Shares its record with the rank unlock sparkle, so the two cannot sound independently and either
// stop method fades both.
void AudioManager::PlayCardUnlockSound() {
    rankUnlockSparkleSound.Play(0);
}
void AudioManager::PlayThunderSound() {
    thunderSound.Play(0);
}
void AudioManager::PlayIncomingMissileSound() {
    incomingMissileSound.Play(0);
}
void AudioManager::PlayAttackAircraftSingleShotSound() {
    singleGunShot.PlayOneShot(0);
}

void AudioManager::PlayBombardmentSound() {
    if (!isAudioEnabled) return;
    // Varies the pitch by up to a tenth either way so that repeated explosions differ. The value
    // goes straight to the source and replaces the configured pitch instead of scaling it.
    if (engine::AudioSource* source = bombardmentSound.Source())
        source->SetPitch(engine::Random::Range(0.9f, 1.1f));
    bombardmentSound.PlayOneShot(0);
}

void AudioManager::StopRankUnlockSparkle() {
    FadeOutSparkle();
}
void AudioManager::StopCardUnlockSound() {
    FadeOutSparkle();
}

// The factor runs from the configured volume down to 0 and the source gets volume × factor,
// so the audible level starts at the square of the configured volume.
void AudioManager::FadeOutSparkle() {
    // A second stop within the half second takes over from the running fade, so that two tweens do
    // not write the same volume. With a configured volume of 0.5 the new fade starts at 0.5 × 0.5
    // = 0.25.
    sparkleFade.Kill();
    sparkleFade = engine::Tweens::Float(rankUnlockSparkleSound.volume, 0.0f, SparkleFadeOutSeconds,
                                        [this](float factor) { rankUnlockSparkleSound.SetVol(factor, 0); })
                      .SetLink(Owner())
                      .OnComplete([this] {
                          // Stopping comes first, so that the volume restored afterwards is not
                          // heard.
                          rankUnlockSparkleSound.Stop();
                          // Back to the configured level, or the next sparkle would play silent.
                          rankUnlockSparkleSound.SetVol(1.0f, 0);
                      });
}

// Music

void AudioManager::PlayMenuTheme() {
    // The flags are set even while music is off, and ToggleMusic reads them to choose what to
    // resume.
    _ambientIsPlaying = false;
    _menuThemeIsPlaying = true;
    if (!isMusicEnabled) return;
    if (engine::AudioSource* ambient = ambientSound.Source()) {
        // Silenced, not stopped: a fade-in still running would fight the fade-out.
        engine::Tweens::KillTweensOf(ambient);
        FadeVolume(*ambient, 0.0f, AmbientSilenceSeconds);
    }
    engine::AudioSource* menu = menuThemeSound.Source();
    if (menu == nullptr) return;
    // A fade-out left by StopMenuTheme would go on lowering the volume and stop the source at its
    // end: stop at 0 s, play again at 2 s, and the theme would break off at 5 s.
    engine::Tweens::KillTweensOf(menu);
    // Silence has to be set before playing, or the first moment would sound at the volume left
    // from last time.
    menu->SetVolume(0.0f);
    menuThemeSound.Play(0);
    FadeVolume(*menu, menuThemeSound.volume, MenuThemeFadeInSeconds);
}

void AudioManager::StopMenuTheme() {
    _menuThemeIsPlaying = false;
    engine::AudioSource* menu = menuThemeSound.Source();
    if (menu == nullptr) return;
    engine::Tweens::KillTweensOf(menu);
    engine::Handle<engine::AudioSource> handle(menu);
    // The source is stopped only when the five-second fade completes. The flag is already false by
    // then, so switching music off and on meanwhile does not bring the theme back.
    FadeVolume(*menu, 0.0f, MenuThemeFadeOutSeconds).OnComplete([handle] {
        if (engine::AudioSource* s = handle.Get()) s->Stop();
    });
}

// Leaves the menu theme and its flag alone; a caller that wants the theme to end calls
// StopMenuTheme as well.
void AudioManager::PlayAmbientSound() {
    _ambientIsPlaying = true;
    if (!isMusicEnabled) return;
    engine::AudioSource* ambient = ambientSound.Source();
    if (ambient == nullptr) return;
    engine::Tweens::KillTweensOf(ambient);
    ambient->SetVolume(0.0f);
    ambientSound.Play(0);
    FadeVolume(*ambient, ambientSound.volume, AmbientFadeInSeconds);
}

void AudioManager::PlayThemeMusic(const AudioData& audioData) {
    // The record is updated along with the source, since the next PlayAmbientSound fades up to the
    // record's volume. Pitch and loop keep their earlier values.
    ambientSound.volume = audioData.volume;
    ambientSound.audioClip = audioData.audioClip;
    engine::AudioSource* ambient = ambientSound.Source();
    if (ambient == nullptr) return;
    ambient->SetVolume(audioData.volume);
    if (audioData.audioClip)
        ambient->SetClip(*audioData.audioClip);
    else
        ambient->ClearClip();
}

void AudioManager::ToggleMusic(bool enable) {
    isMusicEnabled = enable;
    // Both tracks stop but their flags stay, so the wanted track is remembered.
    if (!enable) {
        ambientSound.Stop();
        menuThemeSound.Stop();
        return;
    }
    // The order decides when both flags are set: PlayMenuTheme clears the ambient flag, so the
    // next check fails and only the menu theme resumes.
    if (_menuThemeIsPlaying) PlayMenuTheme();
    if (_ambientIsPlaying) PlayAmbientSound();
}

// Switches

void AudioManager::MusicToggleClicked(UIToggleButton& toggle) {
    isMusicEnabled = !isMusicEnabled;
    ToggleMusic(isMusicEnabled);
    // The button is set from the manager's flag, so a button whose initial look differed from the
    // flag agrees with it after the first click.
    toggle.SetValue(isMusicEnabled, false);
}

void AudioManager::AudioToggleClicked(UIToggleButton& toggle) {
    // A sound already playing goes on; only later plays follow the switch.
    isAudioEnabled = !isAudioEnabled;
    toggle.SetValue(isAudioEnabled, false);
}
