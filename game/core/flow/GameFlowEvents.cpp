/*
 * Holds one pointer to the registered game flow and hands out an inert flow while that pointer is
 * null, so callers get a usable reference without a null check.
 */
#include "game/core/flow/GameFlowEvents.h"

namespace {

class NullGameFlow final : public IGameFlowEvents {
public:
    engine::Signal<>& BattleFinishedEvent() override { return battleFinished; }
    engine::Signal<>& OpenHomeAfterBattleEvent() override { return openHomeAfterBattle; }
    bool IsBattling() const override { return false; }
    void StartBattle(GameplayType /*gameplayType*/) override {}

private:
    engine::Signal<> battleFinished;
    engine::Signal<> openHomeAfterBattle;
};

IGameFlowEvents*& Registered() {
    // Being local to the function, the pointer is initialised on first use and does not depend on
    // the order of static initialisation.
    static IGameFlowEvents* flow = nullptr;
    return flow;
}

} // namespace

IGameFlowEvents& GameFlowEvents::Flow() {
    static NullGameFlow null;
    return Registered() != nullptr ? *Registered() : null;
}

void GameFlowEvents::Register(IGameFlowEvents* flow) {
    Registered() = flow;
}

void GameFlowEvents::Unregister(const IGameFlowEvents* flow) {
    // The comparison keeps a flow that unregisters late from dropping the one that replaced it.
    if (Registered() == flow) Registered() = nullptr;
}
