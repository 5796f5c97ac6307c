#pragma once

namespace swarmbreak {

// Makes every battle component known to templates: the hero's, the monsters',
// the spawner's, the skills', the collector's, and the units' own:
// "FloatingDamage", "HealingDamage", "HpBarSprite", "ShowerHpBar",
// "CooldownBarSprite", "ShowerCooldownBar", "FindOpponentSystem",
// "InGameManager", "BombFlash".
void RegisterBattleComponents();

}  // namespace swarmbreak
