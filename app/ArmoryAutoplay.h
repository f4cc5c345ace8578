#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Button;
class Input;
} // namespace engine

class ArmoryCardController;

// The autopilot's round in the armory, for a player past the onboarding: it opens the armory
// page, opens the equipped gun's popup, upgrades the gun when the coins allow, closes the popup,
// then equips another unlocked card (buying it first when it is not owned yet), and tries a card
// for free when try mode offers one, and buys a consumable-missile pack when the coins allow.
// With drones or helpers switched on it also equips a drone and a helper card before the trial.
// Every tap is a real one; a purchase, upgrade, equip or trial
// prints one line with the card id, its level as the tile shows it and the coins left. A tap
// that opens nothing is a failure. Step() is called once per frame; IsDone() answers when the
// round is over.
class ArmoryAutoplay {
public:
    static constexpr int SettleFrames = 30; // for pages and popups to play out their animations

    using Print = std::function<void(const std::string&)>;

    ArmoryAutoplay(engine::Input& input, Print print);

    void Step();
    bool IsDone() const { return state == State::Done; }
    // While the unlock reveal waits on the way home, taps its continue button as each card shows
    // it, with one line per card revealed.
    void ContinueReveal();
    const std::vector<std::string>& Failures() const { return failures; }

private:
    enum class State {
        OpenPage,
        OpenGunPopup,
        Upgrade,
        ClosePopup,
        EquipAnother,
        TapEquip,
        EquipSupport,
        TapSupportEquip,
        Try,
        MissilesOpenPage,
        MissilesOpenPopup,
        MissilesBuy,
        MissilesClose,
        Done
    };

    bool Tap(const engine::Button* button, const std::string& what);
    void Fail(const std::string& what);
    void Report(const std::string& action, const ArmoryCardController& card);
    void OpenPage();
    void OpenGunPopup();
    void Upgrade();
    void ClosePopup();
    void EquipAnother();
    void TapEquip();
    void Try();
    // With drones or helpers switched on, equips an unlocked drone card and an unlocked helper
    // card when none of the kind is equipped (buying it first when it is not owned yet).
    void EquipSupport();
    void TapSupportEquip();
    void TapEquipIn(State verify, const char* notOpen);
    void Next(State next);
    // The consumable-missile pack (ArmoryAutoplay_Missiles.cpp): on the battle page's row, bought
    // from its popup when the coins allow; skipped while the row has no consumable-missile card.
    void FinishArmoryRound();
    void MissilesOpenPage();
    void MissilesOpenPopup();
    void MissilesBuy();
    void MissilesClose();

    engine::Input& input;
    Print print;
    State state = State::OpenPage;
    int wait = 0;
    bool acted = false; // the current step has tapped and waits for the result
    engine::Handle<ArmoryCardController> target;
    engine::Handle<ArmoryCardController> revealContinued; // the reveal's copy last continued
    std::vector<std::string> failures;
};
