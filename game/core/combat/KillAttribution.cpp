/*
 * Resolves a kill to the owner behind the damage dealer and passes the victim on to that owner. A
 * dealer that is null or has no owner gives a null owner, which CountsForPlayer accepts as the
 * player's kill.
 */
#include "game/core/combat/KillAttribution.h"

#include "game/core/combat/IDamageDealer.h"
#include "game/core/combat/IWarrior.h"

namespace Modules::Common::Scripts {

bool KillAttribution::CountsForPlayer(const IWarrior* killerOwner) {
    return killerOwner == nullptr || !killerOwner->WarriorInfo().IsNPC();
}

IWarrior* KillAttribution::OwnerOf(const IDamageDealer* dealer) {
    return dealer != nullptr ? dealer->WarriorBelonged() : nullptr;
}

void KillAttribution::ReportKill(const IDamageDealer* dealer, IDamageable& victim) {
    if (IWarrior* owner = OwnerOf(dealer)) owner->KilledDamageable(&victim);
}

} // namespace Modules::Common::Scripts
