/*
 * Loads the whole content through one record source and builds random black-market offers from it.
 * The source lives just as long as the constructor, and the catalogues keep the records they took.
 * Gacha and shop are given the items catalogue, so items load ahead of them. An offer whose record
 * cannot be found is left out of the list.
 */
#include "progression/StaticData.h"

#include "common/StringConst.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "progression/ItemHelper.h"
#include "progression/RecordKinds.h"
#include "progression/ShopCurrencyItem.h"

namespace swarmbreak {

StaticData::StaticData(const std::filesystem::path& contentRoot) {
  RecordSource source(contentRoot);
  skillsData.Load(source);
  raritiesData.Load(source);
  items.Load(source);
  currenciesData.Load(source);
  designsData.Load(source);
  levelsData.Load(source);
  enemyData.Load(source);
  challengeData.Load(source);
  modeData.Load(source);
  gachaData.Load(source, items);
  shopData.Load(source, items);
  LoadStartingEquipment(source);
  // Has to stay last: a catalogue loading after it from a folder already read would see its
  // records reported as unclaimed.
  source.ReportUnclaimed();
}

// A content without a new player's set starts players with the purse alone.
void StaticData::LoadStartingEquipment(RecordSource& source) {
  if (!std::filesystem::is_directory(source.root() / StringConst::PATH_NEW_PLAYER_DATA)) return;
  auto loaded = RecordKinds<StartingEquipmentData>()
                    .Add<StartingEquipmentData>("StartingEquipmentData")
                    .Load(source, StringConst::PATH_NEW_PLAYER_DATA);
  // Records arrive in file-name order, so the set whose file sorts first is the one used.
  if (loaded.size() > 1)
    engine::Log::Error(loaded[1].file + ": a second new player's set; the first one, " + loaded[0].file + ", is used");
  if (!loaded.empty()) startingEquipment = std::move(*loaded.front().record);
}

// The three tries of each sort are independent, so offers can repeat, and a failed try shortens
// the list.
std::vector<std::unique_ptr<ShopItem>> StaticData::GetListShopItem(std::int64_t priceDesign) const {
  std::vector<std::unique_ptr<ShopItem>> offers;
  for (int i = 0; i < 3; ++i)
    if (auto offer = RandomEquipmentOffer()) offers.push_back(std::move(offer));
  for (int i = 0; i < 3; ++i)
    if (auto offer = RandomDesignOffer(priceDesign)) offers.push_back(std::move(offer));
  return offers;
}

std::unique_ptr<ShopItem> StaticData::RandomEquipmentOffer() const {
  const EquipmentData* equipment = items.GetRandomEquipment(false);
  if (!equipment) return nullptr;
  const float r = engine::Random::Value();
  auto offer = std::make_unique<ShopItem>();
  offer->itemId = equipment->id;
  // The limits are tested in rising order: a roll of 0.2 gives Elite, 0.45 gives Rare, and 0.6 or
  // more gives Uncommon.
  offer->rarity = r < 0.3f ? Rarity::Elite : r < 0.6f ? Rarity::Rare : Rarity::Uncommon;
  offer->priceCurrency = Currency::GEM;
  offer->priceValue = ItemHelper::CalculatePriceEquipment(equipment->basePrice, offer->rarity);
  return offer;
}

std::unique_ptr<ShopItem> StaticData::RandomDesignOffer(std::int64_t priceDesign) const {
  // The + 1 is there to let DESIGN_BELT be drawn as well. The draw relies on the design currencies
  // standing side by side in the enumeration, as any value placed between the two ends could be
  // offered too.
  const auto design = static_cast<Currency>(engine::Random::Range(static_cast<int>(Currency::DESIGN_WEAPON),
                                                                  static_cast<int>(Currency::DESIGN_BELT) + 1));
  // Pieces come in fives: a draw of 4 sells 20 pieces, which at a priceDesign of 100 cost 2000
  // gold.
  const int pieces = 5 * engine::Random::Range(1, 7);
  const CurrencyData* currency = currenciesData.GetData(design);
  if (!currency) return nullptr;
  auto offer = std::make_unique<ShopCurrencyItem>();
  offer->sellCurrency = design;
  offer->sellValue = pieces;
  offer->itemId = currency->id;
  offer->rarity = currency->rarity;
  offer->priceCurrency = Currency::GOLD;
  offer->priceValue = priceDesign * pieces;
  return offer;
}

}  // namespace swarmbreak
