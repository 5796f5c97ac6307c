#pragma once

namespace swarmbreak {

// Makes the shot components known to templates ("BulletBase",
// "BulletBaseNew", "PiercingBullet", "ExplosionBullet", "ParticlePlay",
// "ParticleTrigger", "SwordLaserBullet") and puts the weapon hit table behind
// every enemy's contacts.
void RegisterWeaponComponents();

}  // namespace swarmbreak
