#pragma once

namespace swarmbreak {

// Makes the unit, number, bar and targeting components known to templates:
// "FloatingDamage", "HealingDamage", "HpBarSprite", "ShowerHpBar",
// "CooldownBarSprite", "ShowerCooldownBar", "FindOpponentSystem".
void RegisterBattleComponents();

}  // namespace swarmbreak
