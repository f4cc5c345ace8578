#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/HeadlessHapticsDevice.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/HapticManager.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/services/IBattleHaptics.h"
#include "tests/game/weapons/WeaponTest.h"

class FakeBattleHaptics final : public IBattleHaptics {
public:
    bool battling = true;
    bool available = true;
    bool IsBattling() const override { return battling; }
    bool AreHapticsAvailable() const override { return available; }
};

// WeaponTest with an audio manager (sound effects on), a haptic manager (switched on: no game
// manager turns it off) playing on a recording device, and a defence battle registered (in a
// battle, haptics available). Frames last one physics step each.
class FeedbackTest : public WeaponTest {
protected:
    static constexpr float StepDt = 0.02f;

    FeedbackTest() {
        engine::Haptics::SetDevice(device);
        WeaponServices::SetBattleHaptics(&battle);
        audio = &TestScene().Spawn<AudioManager>("AudioManager");
        TestScene().Spawn<HapticManager>("HapticManager");
    }
    ~FeedbackTest() override { engine::Haptics::Reset(); }

    // A weapon owned by `owner` that fires every 0.1 s without a start or stop delay.
    Weapon& MakeWeapon(Modules::Common::Scripts::IWarrior* owner) {
        auto& weapon = TestScene().Spawn<Weapon>("Gun");
        weapon.ShootingInterval = 0.1f;
        weapon.InitWeapon(owner);
        return weapon;
    }

    // An audio source on a child of `parent` holding a clip of the given length.
    engine::Handle<engine::AudioSource> Source(engine::SceneObject& parent, const std::string& clip,
                                               float length, bool loop = false) {
        engine::SceneObject& object = TestScene().CreateObject(clip, &parent);
        auto& source = object.AddComponent<engine::AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetClip(engine::AudioClip(clip, length));
        source.SetLoop(loop);
        return engine::Handle<engine::AudioSource>(&source);
    }

    int Pulses() const { return static_cast<int>(device->Played().size()); }

    // Runs `steps` frames of one physics step each and answers the steps (counted from 1) at the
    // end of which a pulse had come; the pulses before them are at step 0.
    std::vector<int> PulseSteps(int steps) {
        std::vector<int> at;
        for (int i = 1; i <= steps; ++i) {
            const int before = Pulses();
            Step(1, StepDt);
            for (int p = before; p < Pulses(); ++p)
                at.push_back(i);
        }
        return at;
    }

    std::shared_ptr<engine::HeadlessHapticsDevice> device = std::make_shared<engine::HeadlessHapticsDevice>();
    FakeBattleHaptics battle;
    AudioManager* audio = nullptr;
};
