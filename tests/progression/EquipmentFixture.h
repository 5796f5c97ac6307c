/*
 * Gives equipment tests a small catalogue on disk and a profile in memory that works on it.
 * WriteEquipmentContent writes the tiers and items as JSON, the EquipmentTest constructor loads
 * them into tables, and Load builds the save, the run record and the equipment system over those
 * tables. The store outlives each Load, so calling Load again in a test acts as a restart and
 * shows what was really saved. Changes of equipment recalculate the stats through a callback set
 * in Load.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/EventDispatcher.h"
#include "common/GameConfigData.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/storage/MemoryStore.h"
#include "progression/EquipmentSystem.h"
#include "progression/ItemHelper.h"
#include "progression/ItemsStaticData.h"
#include "progression/PlayerSaveData.h"
#include "progression/PlayerTempData.h"
#include "progression/RaritiesStaticData.h"
#include "progression/RecordSource.h"
#include "progression/SkillsStaticData.h"
#include "tests/progression/ContentFolder.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak::testing {

// Four tiers and a few items whose numbers make the stat rules easy to see:
// the sword and the gauntlet each give 10 attack at Common level 1 and carry
// a 10 % attack grade from Common; the helmet gives hit points only and its
// hit-point grade unlocks at Elite.
inline void WriteEquipmentContent(const std::filesystem::path& root) {
  auto write = [&root](const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  };
  // Columns are the tier name, its stat factor rarityK, its highest enchant level and the number
  // that names its file.
  const char* tiers[][4] = {{"Common", "1.0", "10", "0"},
                            {"Uncommon", "1.2", "10", "1"},
                            {"Rare", "1.5", "5", "2"},
                            {"Elite", "2.0", "20", "3"}};
  for (const auto& tier : tiers)
    write(std::string("GameData/Rarities/") + tier[3] + ".json",
                  std::string(R"({"kind": "RarityData", "type": ")") + tier[0] + R"(", "rarityK": )" + tier[1] +
                      R"(, "enchantMaxLevel": )" + tier[2] + R"(, "border": "frame_)" + tier[0] + R"("})");
  write("GameData/Items/sword.json", R"({"kind": "EquipmentData", "id": "sword", "slot": "WEAPON",
      "atkBase": 10, "passiveSkill": "KNIFE", "spriteIcons": ["icon_sword"],
      "gradeSkills": [{"gradeSkill": "INCREASE_ATK", "rarity": "Common", "value": 10},
                      {"gradeSkill": "LEARN_ONE_SKILL", "bonusSkill": "ARM_ARMOR", "rarity": "Rare"}]})");
  // The axe shares the sword's slot but has no grades, so swapping the two gives plainly different
  // numbers.
  write("GameData/Items/axe.json", R"({"kind": "EquipmentData", "id": "axe", "slot": "WEAPON",
      "atkBase": 30, "passiveSkill": "SWORD"})");
  write("GameData/Items/gauntlet.json", R"({"kind": "EquipmentData", "id": "gauntlet", "slot": "GLOVES",
      "atkBase": 10, "gradeSkills": [{"gradeSkill": "INCREASE_ATK", "rarity": "Common", "value": 10}]})");
  write("GameData/Items/helmet.json", R"({"kind": "EquipmentData", "id": "helmet", "slot": "HELMET",
      "hpBase": 40, "gradeSkills": [{"gradeSkill": "INCREASE_HP", "rarity": "Elite", "value": 50},
                                    {"gradeSkill": "INCREASE_MOVE_SPEED", "rarity": "Common", "value": 10}]})");
  // This one is a bag item and not equipment, for profiles that hold an item of the wrong kind.
  write("GameData/Items/ticket.json", R"({"kind": "ItemBagData", "id": "ticket-item"})");
}

// A profile in memory on that content, with its run record and equipment system.
class EquipmentTest : public engine::testing::TestWorld {
 protected:
  EquipmentTest() : clock(1'750'000'000'000) {
    // The config is a shared instance, so it is reset before its pointer is taken; otherwise
    // changes from an earlier test would carry over.
    GameConfigData::Reset();
    config = GameConfigData::Instance();
    WriteEquipmentContent(content.root());
    RecordSource source(content.root());
    rarities.Load(source);
    items.Load(source);
    // This flag is static too, so it is set here instead of being inherited from the test that ran
    // before.
    ItemHelper::IsInventoryChanged = true;
    Load();
  }

  // The profile as the store holds it now, as a new start reads it.
  void Load() {
    // The system is built on the save and the run record, so it goes before they are replaced.
    // Item pointers taken before a reload belong to the old profile; read the lists of the new one
    // afterwards.
    system.reset();
    save = std::make_unique<PlayerSaveData>(store, clock, *config, &items, nullptr);
    temp = std::make_unique<PlayerTempData>(skills, *config);
    system = std::make_unique<EquipmentSystem>(*save, *temp, items, rarities, nullptr);
    // Registered last, when the system exists. The callback reaches it through the fixture, so it
    // uses whichever system is current.
    save->OnEquipmentChange([this] { system->CalculateEquipmentStats(); });
  }

  std::shared_ptr<UserEquipment> Add(const std::string& id, Rarity rarity = Rarity::Common, int level = 1) {
    return save->AddEquipmentToBag(id, rarity, level);
  }
  std::shared_ptr<UserEquipment> Wear(const std::string& id, Rarity rarity = Rarity::Common, int level = 1) {
    auto item = Add(id, rarity, level);
    // The item passes through the bag first, and whatever was in its slot moves to the bag.
    save->Equip(item);
    return item;
  }

  // Members are destroyed in reverse order, so the save, run record and system must stay declared
  // after the store, clock and tables they are built on.
  engine::MemoryStore store;
  engine::ManualWallClock clock;
  GameConfigData* config = nullptr;
  ContentFolder content;
  RaritiesStaticData rarities;
  ItemsStaticData items;
  SkillsStaticData skills;
  std::unique_ptr<PlayerSaveData> save;
  std::unique_ptr<PlayerTempData> temp;
  std::unique_ptr<EquipmentSystem> system;
};

}  // namespace swarmbreak::testing
