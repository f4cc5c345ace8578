/*
 * Taps the battle's support buttons on behalf of a player, one check of everything per Step.
 * Managers are picked up as they appear and kept as handles, which the later steps read, so
 * following them must come first. An open booster offer takes the whole frame and makes Step
 * return true; otherwise the booster and then the missile are tried. Reports are printed from the
 * managers' own events, so a tap that has no effect prints nothing.
 */
#include "app/BattleSupportAutopilot.h"

#include "engine/core/Str.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/armory/ArmoryManager.h"
#include "game/battle/boosters/BoosterButtonsPanel.h"
#include "game/battle/boosters/BoosterUIExecuteButton.h"
#include "game/battle/boosters/LevelBoosterManager.h"
#include "game/battle/boosters/LevelBoosterScroll.h"
#include "game/battle/boosters/LevelBoosterUI.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/levels/WaveController.h"
#include "game/weapons/missiles/ConsumableMissileLauncherButton.h"
#include "game/weapons/missiles/MissileSystemManager.h"
#include "game/weapons/missiles/SelfGuidedRocketLauncherButtonController.h"

using engine::Str;

namespace {

// The switch has no default, so a compiler can warn when a new type is added; a value outside the
// enumeration falls through to the plain word.
const char* BoosterName(LevelBoosterConfig::BoosterType type) {
    switch (type) {
    case LevelBoosterConfig::BoosterType::tracingBullet:
        return "tracing bullet";
    case LevelBoosterConfig::BoosterType::explosiveBullet:
        return "explosive bullet";
    case LevelBoosterConfig::BoosterType::shockWave:
        return "shock wave";
    case LevelBoosterConfig::BoosterType::bombRain:
        return "bomb rain";
    case LevelBoosterConfig::BoosterType::lightning:
        return "lightning";
    }
    return "booster";
}

// Keeps boosters and missiles from being spent between waves. No level manager or no current wave
// counts as no units.
bool WaveHasUnits() {
    const BattleLevelManager* level = BattleLevelManager::Instance();
    WaveController* wave = level != nullptr ? level->CurrentWave() : nullptr;
    return wave != nullptr && !wave->GetAliveAircrafts().empty();
}

// Without an armory the stock reads as zero, which also stops LaunchMissile from tapping in
// consumable mode.
int MissileStock() {
    const ArmoryManager* armory = ArmoryManager::Instance();
    return armory != nullptr ? armory->MissilesAmount() : 0;
}

} // namespace

BattleSupportAutopilot::BattleSupportAutopilot(engine::Input& playerInput, Print printer)
    : input(playerInput), print(std::move(printer)) {}

// True means the offer is on screen, whether or not a tap was made in this frame; the caller then
// leaves its own fingers alone.
bool BattleSupportAutopilot::Step() {
    Follow();
    if (TakeBoosterOffer()) return true;
    UseBooster();
    LaunchMissile();
    return false;
}

// The battle scene's managers come with each battle: their events are followed once per battle.
void BattleSupportAutopilot::Follow() {
    // The handle is set together with the subscriptions, so later frames pass over this block.
    // Subscribing again on every frame would print each event many times.
    if (LevelBoosterManager* boosters = LevelBoosterManager::Instance();
        boosters != nullptr && !followedBoosters) {
        followedBoosters = engine::Handle<LevelBoosterManager>(boosters);
        events += boosters->OnBoosterApplied.Subscribe([this](LevelBoosterConfig::BoosterType type) {
            print(Str("autoplay: booster ", BoosterName(type), " taken"));
        });
        events += boosters->OnBoosterExecuted.Subscribe([this](LevelBoosterConfig::BoosterType type) {
            print(Str("autoplay: booster ", BoosterName(type), " used"));
        });
    }
    if (MissileSystemManager* missiles = MissileSystemManager::Instance();
        missiles != nullptr && !followedMissiles) {
        followedMissiles = engine::Handle<MissileSystemManager>(missiles);
        // The stock is read when the launch is reported, not when the handler is installed.
        events += missiles->OnMissileLaunched.Subscribe(
            [this] { print(Str("autoplay: missile launched, ", MissileStock(), " left in stock")); });
    }
}

// Only TakeBoosterOffer looks at the result; the other callers simply try again on a later frame
// if their conditions still hold.
bool BattleSupportAutopilot::Tap(const engine::Component& widget) {
    return input.ClickWidget(widget);
}

// Reads the manager that Follow stored, so nothing is taken before Follow has seen one. A visible
// offer holds the frame even while its reels still spin.
bool BattleSupportAutopilot::TakeBoosterOffer() {
    LevelBoosterManager* boosters = followedBoosters.Get();
    LevelBoosterUI* offer = boosters != nullptr ? boosters->levelBoosterUI.Get() : nullptr;
    if (offer == nullptr || !offer->Owner().ActiveInHierarchy()) return false;
    // The first reel that has stopped shows its take button.
    for (const engine::Handle<LevelBoosterScroll>& handle : offer->levelBoosterScrolls) {
        const LevelBoosterScroll* reel = handle.Get();
        const engine::Button* take = reel != nullptr ? reel->FreeButton.Get() : nullptr;
        // The button is null whenever the reel is, so this first test also covers the use of the
        // reel after it. A reel that is not ready is passed over for the next one.
        if (take == nullptr || !reel->IsStopped() || !take->Owner().ActiveInHierarchy()) continue;
        // Stops at the first tap that is accepted, so that at most one booster is taken per frame;
        // a refused tap moves on to the next reel.
        if (Tap(*take)) break;
    }
    return true;
}

void BattleSupportAutopilot::UseBooster() {
    const BoosterButtonsPanel* slots = BoosterButtonsPanel::Instance();
    BoosterUIExecuteButton* button = slots != nullptr ? slots->ShownButton() : nullptr;
    const engine::Button* widget = button != nullptr ? button->button.Get() : nullptr;
    // A missing panel or shown button leaves the widget null, so the test order matters: the null
    // check must precede the call on the button.
    if (widget == nullptr || !button->IsReady() || !WaveHasUnits()) return;
    Tap(*widget);
}

// A pending launch blocks another tap, since this runs every frame and the button could otherwise
// be hit again before the first missile is away.
void BattleSupportAutopilot::LaunchMissile() {
    const MissileSystemManager* missiles = followedMissiles.Get();
    if (missiles == nullptr || !missiles->AreMissilesAvailable() || missiles->IsLaunchPending() ||
        !WaveHasUnits())
        return;
    // The two modes have separate buttons and conditions. The self-guided one depends on the
    // system being enabled and its button operable, and the stock is not consulted; the consumable
    // one depends on the stock alone.
    if (!missiles->IsConsumableMode()) {
        const SelfGuidedRocketLauncherButtonController* button = missiles->selfGuidedButton.Get();
        const engine::Button* widget =
            button != nullptr ? button->selfGuidedRocketLauncherButton.Get() : nullptr;
        if (widget != nullptr && missiles->IsEnabled() && widget->IsOperable()) Tap(*widget);
        return;
    }
    const ConsumableMissileLauncherButton* button = missiles->consumableButton.Get();
    const engine::Button* widget = button != nullptr ? button->button.Get() : nullptr;
    if (widget != nullptr && MissileStock() > 0) Tap(*widget);
}
