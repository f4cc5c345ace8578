#pragma once

namespace Modules::Common::Scripts {

class IDamageable;
class IDamageDealer;
class IWarrior;

// Who a kill belongs to. A kill counts for the player unless the killer's owner exists and is
// an NPC; the owner behind the dealer, when there is one, is told of the kill.
struct KillAttribution {
    static bool CountsForPlayer(const IWarrior* killerOwner);
    static IWarrior* OwnerOf(const IDamageDealer* dealer);
    // Calls the owner's KilledDamageable when the dealer and its owner exist.
    static void ReportKill(const IDamageDealer* dealer, IDamageable& victim);
};

} // namespace Modules::Common::Scripts
