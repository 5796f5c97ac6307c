/*
 * Shared setup for tests that need a player profile. WriteTwoEquipments puts a tiny catalogue on
 * disk, and ProfileTest loads it and builds profiles over a memory store and a hand-set clock.
 * Calls to Load without an argument share one store, so a later profile sees what an earlier one
 * saved. ProfileEvents stands apart and records what the event dispatcher sends.
 */
#pragma once
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "common/EventDispatcher.h"
#include "common/GameConfigData.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/storage/MemoryStore.h"
#include "progression/ItemsStaticData.h"
#include "progression/PlayerSaveData.h"
#include "progression/RecordSource.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak::testing {

// Two equipment records, one of them super, as the random draws see them.
inline void WriteTwoEquipments(const std::filesystem::path& contentRoot) {
  const auto folder = contentRoot / "GameData" / "Items";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Sword.json")
      << R"({"kind": "EquipmentData", "id": "sword-id", "title": "Sword", "slot": "WEAPON", "atkBase": 10})";
  std::ofstream(folder / "Crown.json")
      << R"({"kind": "EquipmentData", "id": "crown-id", "title": "Crown", "slot": "HELMET", "isSuper": true})";
}

// Every profile event posted while it lives, in order.
class ProfileEvents {
 public:
  // The listeners capture this and are registered under it, so the object must stay at one
  // address; hence it cannot be copied, and the destructor removes them by the same pointer.
  ProfileEvents() {
    for (EventID id : {EventID::USER_ITEM_CHANGE, EventID::USER_START_MINE_STAMINA, EventID::USER_FINISH_MINE_STAMINA,
                       EventID::USER_COLLECT_ACCOUNT_EXP, EventID::USER_UNLOCK_NEW_CHAPTER})
      EventDispatcher::Instance().RegisterListener(
          id, this, [this, id](engine::Component*, const EventParam& param) { posted.emplace_back(id, param); });
  }
  ~ProfileEvents() { EventDispatcher::Instance().RemoveListeners(this); }
  ProfileEvents(const ProfileEvents&) = delete;
  ProfileEvents& operator=(const ProfileEvents&) = delete;

  int Count(EventID id) const {
    int n = 0;
    for (const auto& [posted_id, param] : posted) n += posted_id == id;
    return n;
  }
  bool Posted(EventID id, Currency currency) const {
    for (const auto& [posted_id, param] : posted)
      if (posted_id == id && param == EventParam{currency}) return true;
    return false;
  }

  std::vector<std::pair<EventID, EventParam>> posted;
};

// A world with the default tuning, a store, a hand-set clock and a small
// equipment catalogue.
class ProfileTest : public engine::testing::TestWorld {
 protected:
  static constexpr int64_t kNow = 1'750'000'000;  // Unix seconds

  // The clock takes milliseconds, while kNow is in seconds.
  ProfileTest() : clock(kNow * 1000) {
    GameConfigData::Reset();
    config = GameConfigData::Instance();
    WriteTwoEquipments(content.Path());
    RecordSource source(content.Path());
    items.Load(source);
  }

  // Each profile is handed the address of items, so it must not outlive the fixture. A profile
  // held as a member of a derived fixture is destroyed first.
  std::unique_ptr<PlayerSaveData> Load(engine::KeyValueStore& from) {
    return std::make_unique<PlayerSaveData>(from, clock, *config, &items, nullptr);
  }
  std::unique_ptr<PlayerSaveData> Load() { return Load(store); }

  engine::MemoryStore store;
  engine::ManualWallClock clock;
  GameConfigData* config = nullptr;
  engine::test::TempFolder content;
  ItemsStaticData items;
};

}  // namespace swarmbreak::testing
