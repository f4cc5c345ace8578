#pragma once

// Kinds of legacy pooled bullets.
enum class PoolType {
    JetBullet = 0,
    TankBullet = 1,
    SoliderBullet = 2,
    BulletController = 3,
    HelicopterBullet = 4,
    InfraredBulletController = 5,
    InfraredRocketController = 6,
    AttackBulletPrefab = 7,
};
