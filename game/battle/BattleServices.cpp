/*
 * Keeps one pointer per service and answers each getter with the registered object, or with a
 * shared default object while the pointer is null, so callers always get a reference and need no
 * null test.
 */
#include "game/battle/BattleServices.h"

namespace {

IBattleFlow nullFlow;
IBattleModes nullModes;
IBattleProgression nullProgression;

IBattleFlow* flowService = nullptr;
IBattleModes* modesService = nullptr;
IBattleProgression* progressionService = nullptr;

} // namespace

IBattleFlow& BattleServices::Flow() {
    return flowService != nullptr ? *flowService : nullFlow;
}

// Null is accepted and brings the default answers back, the same state Reset leaves.
void BattleServices::SetFlow(IBattleFlow* flow) {
    flowService = flow;
}

IBattleModes& BattleServices::Modes() {
    return modesService != nullptr ? *modesService : nullModes;
}

void BattleServices::SetModes(IBattleModes* modes) {
    modesService = modes;
}

IBattleProgression& BattleServices::Progression() {
    return progressionService != nullptr ? *progressionService : nullProgression;
}

void BattleServices::SetProgression(IBattleProgression* progression) {
    progressionService = progression;
}

void BattleServices::Reset() {
    flowService = nullptr;
    modesService = nullptr;
    progressionService = nullptr;
}
