#pragma once

#include "game/weapons/projectiles/Projectile.h"

namespace engine {
class TrailRenderer;
}

// A launcher's rocket: its trail is off until it is shot.
class RocketProjectile : public Projectile {
public:
    engine::Handle<engine::TrailRenderer> trail;

    void OnGet() override;
    void Shoot() override;
};
