#pragma once

#include <string_view>

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/core/audio/AudioData.h"

class UIToggleButton;

// Plays the game's shared sounds and holds the music and sound-effects switches. Neither
// switch is saved: music is on when the manager is made, sound effects start as the scene
// sets them. Every Play... goes through AudioData::Play or PlayOneShot with no fade, so the
// music too is silent while sound effects are off.
//
// Instance is the manager created last (its Awake ran), empty once that one is destroyed.
class AudioManager : public engine::Component {
public:
    static AudioManager* Instance();

    AudioData buttonSound;
    AudioData ambientSound; // clip and volume replaced by the battle environment's theme
    AudioData uiEffect1Sound;
    AudioData uiEffect2Sound;
    AudioData cannonEndSound; // loaded, not played
    AudioData cannonMidSound; // loaded, not played
    AudioData menuThemeSound;
    AudioData rocketHitSound;
    AudioData rocketShootSound;
    AudioData cannonStartSound; // loaded, not played
    AudioData singleGunShot;
    AudioData shotGunSound; // loaded, not played
    AudioData thunderSound;
    AudioData incomingMissileSound;
    AudioData bombardmentSound;
    AudioData rankUnlockSparkleSound;
    engine::Handle<UIToggleButton> musicToggle;
    engine::Handle<UIToggleButton> soundToggle;
    bool isMusicEnabled = true;
    bool isAudioEnabled = true;
    // Fixed-step time of the last hit sound; only the hit effects read and write it.
    float lastBulletHitEffectTime = 0.0f;

    // Sound effects
    void PlayButtonSound();
    void PlayUIEffect1Sound();
    void PlayUIEffect2Sound();
    void PlayRocketShootSound();
    void PlayRocketHitSound();
    void PlayRankUnlockSparkle();
    void PlayCardUnlockSound();
    void PlayThunderSound();
    void PlayIncomingMissileSound();
    void PlayBombardmentSound();
    void PlayAttackAircraftSingleShotSound();
    void StopRankUnlockSparkle();
    void StopCardUnlockSound();

    // Music
    void PlayMenuTheme();
    void StopMenuTheme();
    void PlayAmbientSound();
    // Puts the record's clip and volume on the ambient track without starting it.
    void PlayThemeMusic(const AudioData& audioData);
    void ToggleMusic(bool enable);

    // Switches
    void MusicToggleClicked(UIToggleButton& toggle);
    void AudioToggleClicked(UIToggleButton& toggle);

    // Loading
    void LoadClips();
    void CheckAudioStatus() {}
    bool ClipsLoaded() const { return _clipsLoaded; }
    // Which music should be playing; kept while music is off so that switching it on resumes it.
    bool AmbientIsPlaying() const { return _ambientIsPlaying; }
    bool MenuThemeIsPlaying() const { return _menuThemeIsPlaying; }

    // The configured sound called `name` (the field name), or nullptr.
    AudioData* FindSoundByName(std::string_view name);

protected:
    void Awake() override;
    void Start() override;

private:
    void FadeOutSparkle();

    bool _clipsLoaded = false;
    bool _ambientIsPlaying = false;
    bool _menuThemeIsPlaying = false;
    engine::Tween sparkleFade;
    engine::Subscription musicToggleClick;
    engine::Subscription soundToggleClick;

    static inline engine::Handle<AudioManager> instance;
};
