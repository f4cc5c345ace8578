#pragma once

// What the weapons' haptics producers read of the running battle. The battle implements it and
// registers it with WeaponServices::SetBattleHaptics while its battle manager exists, before the
// gun models it creates start (they read it once, when they start). With none registered both
// answers are false: no battle, no pulse streams.
class IBattleHaptics {
public:
    virtual ~IBattleHaptics() = default;

    // The game is in a battle (GameManager.IsBattling): from the start of a battle until the way
    // home.
    virtual bool IsBattling() const = 0;
    // BattleManager.AreHapticsAvailable: true in Defence and Duel, false in Attack.
    virtual bool AreHapticsAvailable() const = 0;
};
