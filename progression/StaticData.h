#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "progression/ChallengeStaticData.h"
#include "progression/ChapterLevelStaticData.h"
#include "progression/CurrencyStaticData.h"
#include "progression/EnemyData.h"
#include "progression/GachaStaticData.h"
#include "progression/ItemsStaticData.h"
#include "progression/ModeStaticData.h"
#include "progression/RaritiesStaticData.h"
#include "progression/ShopItem.h"
#include "progression/ShopStaticData.h"
#include "progression/SkillsStaticData.h"
#include "progression/SlotStaticData.h"
#include "progression/StartingEquipmentData.h"

namespace swarmbreak {

// All authored content, loaded once at start-up from the data folders under the
// content root and never changed afterwards. Every lookup is one map access.
class StaticData {
 public:
  explicit StaticData(const std::filesystem::path& contentRoot);

  const ChapterLevelData* GetChapterLevel(int level) const { return levelsData.GetData(level); }
  const RarityData* GetRarity(Rarity rarity) const { return raritiesData.GetData(rarity); }
  const CurrencyData* GetCurrencyData(Currency currency) const { return currenciesData.GetData(currency); }
  const SlotData* GetSlot(ItemType designType) const { return designsData.GetData(designType); }
  const ItemBagData* GetEquipmentData(const std::string& id) const { return items.GetData(id); }
  const EquipmentData* GetRandomEquipmentData(bool isContainSuper) const { return items.GetRandomEquipment(isContainSuper); }

  // Six fresh black-market offers: three equipment offers priced in gems, then
  // three design offers priced in gold at `priceDesign` a piece.
  std::vector<std::unique_ptr<ShopItem>> GetListShopItem(std::int64_t priceDesign) const;

  // In loading order.
  SkillsStaticData skillsData;
  RaritiesStaticData raritiesData;
  ItemsStaticData items;
  CurrencyStaticData currenciesData;
  SlotStaticData designsData;
  ChapterLevelStaticData levelsData;
  EnemyData enemyData;
  ChallengeStaticData challengeData;
  ModeStaticData modeData;
  GachaStaticData gachaData;
  ShopStaticData shopData;
  // What a new player starts with; empty when the content has no such record.
  StartingEquipmentData startingEquipment;

 private:
  void LoadStartingEquipment(RecordSource& source);
  std::unique_ptr<ShopItem> RandomEquipmentOffer() const;
  std::unique_ptr<ShopItem> RandomDesignOffer(std::int64_t priceDesign) const;
};

}  // namespace swarmbreak
