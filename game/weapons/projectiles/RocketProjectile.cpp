/*
 * Switches the trail off on OnGet and on again just before the base Shoot; a rocket without a
 * trail skips both.
 */
#include "game/weapons/projectiles/RocketProjectile.h"

#include "engine/render/effects/TrailRenderer.h"

void RocketProjectile::OnGet() {
    Projectile::OnGet();
    if (engine::TrailRenderer* t = trail.Get()) t->SetEmitting(false);
}

void RocketProjectile::Shoot() {
    if (engine::TrailRenderer* t = trail.Get()) t->SetEmitting(true);
    Projectile::Shoot();
}
