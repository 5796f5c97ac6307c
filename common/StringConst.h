/*
 * Gathers the texts by which separate parts of the game find the same pool, tag or folder. Each is
 * a compile-time view of a string literal, so it costs no allocation and stays valid for the whole
 * run. The text is what gets matched, not the constant's name, and the two often differ; changing
 * a text means changing the data and literals that spell it too.
 */
#pragma once
#include <string_view>

namespace swarmbreak {

// Names shared across the game: object pools, entity tags, data folders.
struct StringConst {
  // Object pools.
  static constexpr std::string_view POOL_ITEM_NAME = "Item";
  static constexpr std::string_view POOL_EXP_NAME = "Exp";
  // The test arena's spawner spells this pool's name as a literal, so a change here does not reach
  // it.
  static constexpr std::string_view POOL_OPPONENT_NAME = "Opponent";
  static constexpr std::string_view POOL_PROPS_NAME = "Props";
  static constexpr std::string_view POOL_BULLET_NAME = "Bullet";
  static constexpr std::string_view POOL_MONSTER_BULLET_NAME = "MonsterBullet";
  static constexpr std::string_view POOL_FX_NAME = "Effect";
  static constexpr std::string_view POOL_ENVIRONMENT_NAME = "Environment";

  // Pick-up and unit tags.
  static constexpr std::string_view TAG_PLAYER = "Player";
  // The text carries the digit 1 although the constant's name does not. GameStaticData lists this
  // tag and the next two in order of size.
  static constexpr std::string_view TAG_EXP = "Exp1";
  static constexpr std::string_view TAG_EXP2 = "Exp2";
  static constexpr std::string_view TAG_EXP3 = "Exp3";
  static constexpr std::string_view TAG_BOMB = "Bomb";
  static constexpr std::string_view TAG_MAGNET = "Magnet";
  static constexpr std::string_view TAG_MEAT = "Meat";
  static constexpr std::string_view TAG_GOLD = "Gold";
  static constexpr std::string_view TAG_GOLD_2 = "Gold2";
  static constexpr std::string_view TAG_GOLD_3 = "Gold3";
  static constexpr std::string_view TAG_BOX_GACHA = "BoxGacha";
  static constexpr std::string_view TAG_BOX_GACHA_RV = "BoxGachaRV";
  // The text says MonsterAttack, so a search for the constant's name will not find the places that
  // spell the tag out.
  static constexpr std::string_view TAG_MONSTER_SELF_KILL = "MonsterAttack";

  // The tag each weapon's shots carry; monsters look it up in the hit table.
  static constexpr std::string_view TAG_PISTOL = "Kunai";
  // The pistol's tags read Kunai and KunaiS; the skill's own name, PISTOL, appears in neither.
  static constexpr std::string_view TAG_PISTOL_S = "KunaiS";
  static constexpr std::string_view TAG_KNIFE = "Knife";
  static constexpr std::string_view TAG_KNIFE_S = "KnifeS";
  static constexpr std::string_view TAG_GRENADE = "Grenade";
  static constexpr std::string_view TAG_GRENADE_S = "GrenadeS";
  static constexpr std::string_view TAG_GRAVITY_FIELD = "GravityField";
  static constexpr std::string_view TAG_GRAVITY_FIELD_S = "GravityFieldS";
  // The three shield tags are separate texts. The third is written with an underscore, ShieldS_2,
  // and not as ShieldS2.
  static constexpr std::string_view TAG_SHIELD = "Shield";
  static constexpr std::string_view TAG_SHIELD_S = "ShieldS";
  static constexpr std::string_view TAG_SHIELD_S2 = "ShieldS_2";
  static constexpr std::string_view TAG_LIGHTNING = "Lightning";
  static constexpr std::string_view TAG_LIGHTNING_S = "LightningS";
  static constexpr std::string_view TAG_BOTTLE_GAS = "BottleGas";
  static constexpr std::string_view TAG_BRICK = "Brick";
  static constexpr std::string_view TAG_BOOMERANG = "Boomerang";
  static constexpr std::string_view TAG_BALL = "Ball";
  static constexpr std::string_view TAG_DRILL = "Drill";
  static constexpr std::string_view TAG_DRILL_S = "DrillS";
  static constexpr std::string_view TAG_SHOTGUN = "Shotgun";
  // The sword's tag is Katana, which is also the start of KatanaS, KatanaLightning and
  // KatanaLightningS. Compare whole tags: a prefix test for the sword would also match the
  // lightning katana.
  static constexpr std::string_view TAG_SWORD = "Katana";
  static constexpr std::string_view TAG_SWORD_S = "KatanaS";
  // The same text as TAG_L_KATANA: both name the lightning katana's shots.
  static constexpr std::string_view TAG_LIGHTNING_KATANA = "KatanaLightning";
  static constexpr std::string_view TAG_YOYO = "Yoyo";
  static constexpr std::string_view TAG_YOYO_S = "YoyoS";
  static constexpr std::string_view TAG_SONIC_BOOM = "SonicBoom";
  static constexpr std::string_view TAG_SONIC_BOOM_S = "SonicBoomS";
  static constexpr std::string_view TAG_STORM = "Storm";
  static constexpr std::string_view TAG_STORM_S = "StormS";
  static constexpr std::string_view TAG_LASER = "Laser";
  static constexpr std::string_view TAG_LASER_S = "LaserS";
  static constexpr std::string_view TAG_RAIN_FIRE = "RainFire";
  static constexpr std::string_view TAG_RAIN_ICE = "RainIce";
  // Here and in the next constant the text bears no likeness to the skill MEGA_METEOR, so the tag
  // can't be derived from the skill's name.
  static constexpr std::string_view TAG_SUPER_METEOR = "DoctorStrange";
  static constexpr std::string_view TAG_DOCTOR_STRANGE_2 = "DoctorStrange2";
  static constexpr std::string_view TAG_FIRE_BALL = "FireBall";
  static constexpr std::string_view TAG_CLAW = "Claw";
  // Written with an underscore, unlike KunaiS or DrillS. Appending "S" to the base tag would give
  // ClawS, which matches nothing here, so use the constant for an evolved form.
  static constexpr std::string_view TAG_CLAW_S = "Claw_S";
  static constexpr std::string_view TAG_L_KATANA = "KatanaLightning";
  static constexpr std::string_view TAG_L_KATANA_S = "KatanaLightningS";
  // A tag of its own beside StormS, so a table keyed by tag can hold different values for the two.
  static constexpr std::string_view TAG_STORM_S_TICK = "StormS_Tick";
  // The bolts shot by the ballistas the hero sets up.
  static constexpr std::string_view TAG_BALISTA = "Balista";
  static constexpr std::string_view TAG_BALISTA_S = "BalistaS";
  // The shots of the evolved throws and the laser's random-spot scatter.
  static constexpr std::string_view TAG_SHOTGUN_S = "ShotgunS";
  static constexpr std::string_view TAG_BOOMERANG_S = "BoomerangS";
  static constexpr std::string_view TAG_BRICK_S = "BrickS";
  static constexpr std::string_view TAG_BOTTLE_GAS_S = "BottleGasS";
  // Differs from LaserS, which lets the scattered shots be told from the evolved laser's others.
  static constexpr std::string_view TAG_LASER_S_2 = "LaserS_2";

  // Data folders of the authored records, relative to the content root.
  static constexpr std::string_view PATH_SKILL_DATA = "GameData/Skills/";
  // The folders down to PATH_CHALLENGE_DATA end in a slash, so a file name can be appended
  // directly: this one plus "A" gives GameData/Items/A.
  static constexpr std::string_view PATH_ITEMS_DATA = "GameData/Items/";
  static constexpr std::string_view PATH_NEW_PLAYER_DATA = "GameData/NewPlayer/";
  static constexpr std::string_view PATH_CURRENCIES_DATA = "GameData/Currencies/";
  static constexpr std::string_view PATH_RARITIES_DATA = "GameData/Rarities/";
  static constexpr std::string_view PATH_SLOTS_DATA = "GameData/Slots/";
  // The chapters sit under NewGameData, not under GameData like the other folders, so the two
  // roots can't be merged into one prefix.
  static constexpr std::string_view PATH_CHAPTERS_DATA = "NewGameData/Chapters/";
  static constexpr std::string_view PATH_PREFAB_ENEMY = "GameData/Prefabs/Enemy/";
  static constexpr std::string_view PATH_GAME_MODE_DATA = "GameData/ItemModes/";
  // No loader reads it: challenge records live in the modes folder.
  static constexpr std::string_view PATH_CHALLENGE_DATA = "GameData/ItemChallenges/";
  // From here on the paths have no closing slash. Plain appending would run the names together, as
  // in GameData/Shop/GachaA; join with a separator or a path type.
  static constexpr std::string_view PATH_SHOP_GACHA_DATA = "GameData/Shop/Gacha";
  static constexpr std::string_view PATH_SYSTEM_GACHA_DATA = "GameData/System/Gacha";
  static constexpr std::string_view PATH_PREMIUM_DATA = "GameData/Shop/Premium";
  static constexpr std::string_view PATH_STANDARD_DATA = "GameData/Shop/Standard";
  static constexpr std::string_view PATH_PACKAGE_DATA = "GameData/Shop/Package";

  // A fixed English label, not a localization term. It ends at the colon, so a space before the
  // value has to come from the caller.
  static constexpr std::string_view LONGEST_SURVIVED = "Longest Survived :";
  static constexpr std::string_view SECONDS = "s";
  // The physics layer of the bodies that shots collide with.
  static constexpr int LAYER_AGAINST_BULLET = 16;
};

}  // namespace swarmbreak
