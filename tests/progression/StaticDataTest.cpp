/*
 * Runs the static data loader against a small catalogue that the fixture writes to a folder, so
 * each test can add, break or replace single records and see what is loaded and what is logged.
 * The order is the same throughout: Record the files, open a LogCapture if the load's messages
 * matter, then Load(), which reads the folder while constructing StaticData. Lookups, fault
 * reports, random equipment draws and shop offers are then checked on the result. The last test
 * needs no catalogue and covers cloning a shop offer.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "progression/ShopCurrencyItem.h"
#include "progression/StaticData.h"
#include "tests/progression/ContentFolder.h"

namespace swarmbreak {
namespace {

// A small catalogue: two chapters, a few rarities, currencies and items, a
// shared modes folder, a gacha pool naming its items by id.
class StaticDataTest : public ::testing::Test {
 protected:
  StaticDataTest() {
    // A fixed seed makes the random draws repeat from run to run, so the frequency checks below
    // cannot fail by chance now and then.
    engine::Random::Seed(777);
    Record("GameData/Skills/pistol.json", R"({"kind": "SkillData", "type": "PISTOL", "group": "ACTIVE"})");
    Record("GameData/Skills/meat.json", R"({"kind": "SkillData", "type": "DEFAULT_MEAT"})");
    for (const char* rarity : {"Common", "Uncommon", "Rare", "Elite"})
      Record(std::string("GameData/Rarities/") + rarity + ".json",
             std::string(R"({"kind": "RarityData", "type": ")") + rarity + R"(", "rarityK": 1.5})");
    Record("GameData/Currencies/gem.json", R"({"kind": "CurrencyData", "currency": "GEM"})");
    for (const char* design : {"WEAPON", "GLOVES", "HELMET", "ARMOR", "BOOTS", "BELT"})
      Record(std::string("GameData/Currencies/design_") + design + ".json",
             std::string(R"({"kind": "CurrencyData", "id": "cur-)") + design + R"(", "rarity": "Rare", "currency": "DESIGN_)" +
                 design + R"("})");
    // The letter prefixes fix the order by file name, and tests depend on it: the sword is listed
    // before the crown, and a later file that reuses an id loses to the earlier one.
    Record("GameData/Items/a_sword.json",
           R"({"kind": "EquipmentData", "id": "sword", "slot": "WEAPON", "basePrice": 10, "atkBase": 9, "passiveSkill": "SWORD"})");
    // The one super item, which the random draws must leave out unless told otherwise.
    Record("GameData/Items/b_crown.json", R"({"kind": "EquipmentData", "id": "crown", "slot": "HELMET", "isSuper": true})");
    Record("GameData/Items/c_ticket.json", R"({"kind": "ItemBagData", "id": "ticket", "title": "Ticket"})");
    Record("GameData/Slots/weapon.json", R"({"kind": "SlotData", "type": "WEAPON", "designRequire": "DESIGN_WEAPON"})");
    Record("NewGameData/Chapters/1.json", R"({"kind": "ChapterLevelData", "level": 1, "timePlay": 600, "waves": [],
      "chapterChests": [{"idChest": 101, "timeSurvive": 120, "currencyReward": {"currency": "GEM", "number": 30}}]})");
    Record("NewGameData/Chapters/2.json", R"({"kind": "ChapterLevelData", "level": 2, "timePlay": 900, "waves": [{"timeStart": 0, "timeEnd": 60,
      "containers": [{"spawnCount": 4, "monsterSetting": {"idMonster": 7, "hp": 10, "atk": 2}}]}]})");
    // The next two records differ in kind but share a folder, so two catalogues read it and each
    // has to pick out its own.
    Record("GameData/ItemModes/campaign.json", R"({"kind": "GameModeData", "Mode": "CAMPAIGN", "StaminaRequire": 5})");
    Record("GameData/ItemModes/hard.json", R"({"kind": "ChallengeData", "Difficult": "HARD", "RequireUnlockChapterLv": 2})");
    Record("GameData/Shop/Gacha/common.json", R"({"kind": "ItemGachaShopData", "gachaType": "COMMON", "currencyValue": 100})");
    Record("GameData/System/Gacha/common.json", R"({"kind": "GachaEquipmentSystemData", "gachaType": "COMMON",
      "rarityData": [{"point": 1, "rarity": "Common"}], "equipments": ["sword"], "superEquipments": ["crown"]})");
    Record("GameData/Shop/Premium/1.json", R"({"kind": "ItemIapGemData", "gem": 80})");
    Record("GameData/Shop/Standard/1.json", R"({"kind": "ItemStandardData", "priceValue": 100})");
    // Creates the enemy prefab folder with no prefab in it; the clean load expects an empty enemy
    // list and no complaint.
    folder.Write("Resources/GameData/Prefabs/Enemy/.keep", "");
  }
  // Writing to a path that is already in use replaces the record, as the test with super items
  // alone does. Calls made after Load() do not reach the catalogue already built.
  void Record(const std::string& path, const std::string& json) { folder.Write(path, json); }
  StaticData Load() { return StaticData(folder.root()); }

  testing::ContentFolder folder;
};

TEST_F(StaticDataTest, CleanCatalogueLoadsWithoutAWord) {
  engine::LogCapture log;
  StaticData data = Load();
  // The streamed front() is evaluated on failure alone, so an empty log is no problem here.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  EXPECT_EQ(data.GetChapterLevel(2)->waves.at(0).containers.at(0).monsterSetting.idMonster, 7);
  EXPECT_EQ(data.GetChapterLevel(1)->chapterChests.at(0).currencyReward.number, 30);
  EXPECT_EQ(data.levelsData.Chapters().size(), 2u);
  EXPECT_FLOAT_EQ(data.GetRarity(Rarity::Rare)->rarityK, 1.5f);
  EXPECT_EQ(data.gachaData.GetSystemData(GachaType::COMMON)->equipments.at(0).data->atkBase, 9);
  EXPECT_EQ(data.shopData.PremiumItems().at(0)->gem, 80);
  EXPECT_EQ(data.skillsData.GetDefaultSkill().at(0)->type, SkillName::DEFAULT_MEAT);
  EXPECT_TRUE(data.enemyData.Enemies().empty());
}

TEST_F(StaticDataTest, MissingKeysLogTheFixedMessageFollowedByTheKey) {
  StaticData data = Load();
  struct Case {
    // Returning const void* lets lookups of different record types share one table; the pointers
    // are compared with null and never read.
    std::function<const void*()> lookup;
    std::string message;
  };
  const Case cases[] = {
      {[&] { return data.GetChapterLevel(0); }, "Level doesn't available :0"},
      {[&] { return data.GetRarity(Rarity::Mythical); }, "Rarity Id doesn't available :Mythical"},
      {[&] { return data.GetEquipmentData("nothing"); }, "Item Id doesn't available :nothing"},
      {[&] { return data.GetCurrencyData(Currency::GOLD); }, "Item Id doesn't available :GOLD"},
      {[&] { return data.GetSlot(ItemType::BELT); }, "Design Id doesn't available :BELT"},
      {[&] { return data.modeData.GetData(GameMode::CHALLENGES); }, "Level doesn't available :CHALLENGES"},
      {[&] { return data.challengeData.GetData(ChallengeLevel::HELL); }, "Level doesn't available :HELL"},
      {[&] { return data.gachaData.GetDataItemShop(GachaType::BANNER); }, "Pool Gacha doesn't available :BANNER"},
      {[&] { return data.gachaData.GetSystemData(GachaType::PREMIUM); }, "Pool System Gacha doesn't available :PREMIUM"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so exactly one line is expected and a message from an earlier
    // case cannot satisfy a later one.
    engine::LogCapture log;
    EXPECT_EQ(c.lookup(), nullptr) << c.message;
    // ASSERT rather than EXPECT, because the next check reads Lines()[0].
    ASSERT_EQ(log.Lines().size(), 1u) << c.message;
    EXPECT_NE(log.Lines()[0].find(c.message), std::string::npos) << log.Lines()[0];
  }
  engine::LogCapture log;
  // These two lookups give null without a log line, unlike the ones in the table, so a caller may
  // probe with them freely.
  EXPECT_EQ(data.skillsData.GetSkill(SkillName::YOYO), nullptr);
  EXPECT_EQ(data.enemyData.GetEnemyData(42), nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StaticDataTest, EachCatalogueKeepsItsOwnKindsFromASharedFolder) {
  StaticData data = Load();
  EXPECT_EQ(data.modeData.GetData(GameMode::CAMPAIGN)->StaminaRequire, 5);
  EXPECT_EQ(data.challengeData.GetData(ChallengeLevel::HARD)->RequireUnlockChapterLv, 2);

  // Three items but two pieces of equipment: the ticket is an ItemBagData and appears in the
  // general list alone.
  ASSERT_EQ(data.items.Items().size(), 3u);
  ASSERT_EQ(data.items.Equipments().size(), 2u);
  EXPECT_EQ(data.items.Equipments()[0]->id, "sword");
  EXPECT_EQ(data.items.Equipments()[1]->id, "crown");
  // The lookup returns a base type, so a caller must cast and check for null before reading
  // equipment fields such as passiveSkill.
  EXPECT_EQ(dynamic_cast<const EquipmentData*>(data.GetEquipmentData("ticket")), nullptr);
  const auto* sword = dynamic_cast<const EquipmentData*>(data.GetEquipmentData("sword"));
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->passiveSkill, SkillName::SWORD);
}

TEST_F(StaticDataTest, BadFilesAreReportedWithFileAndFieldAndSkipped) {
  const std::string badField = folder.root().string() + "/GameData/Items/d_boots.json";
  // Two faults in one record: both must be reported, which means that reading goes on after the
  // first bad field.
  Record("GameData/Items/d_boots.json", R"({"kind": "EquipmentData", "id": "boots", "hpBase": "lots", "slot": "FEET"})");
  Record("GameData/Items/e_broken.json", R"({"kind": "EquipmentData", "id": )");
  Record("GameData/Items/f_nokind.json", R"({"id": "mystery"})");
  // Another kind under an id already taken: items of different kinds share one set of ids, so this
  // counts as a duplicate.
  Record("GameData/Items/g_sword_again.json", R"({"kind": "ItemBagData", "id": "sword"})");
  Record("GameData/ItemModes/broken.json", "not json");

  engine::LogCapture log;
  StaticData data = Load();
  EXPECT_TRUE(log.Contains(badField + ": hpBase: expected a number"));
  EXPECT_TRUE(log.Contains(badField + ": slot: unknown enumeration member 'FEET'"));
  EXPECT_TRUE(log.Contains("e_broken.json: (top): not a JSON object"));
  EXPECT_TRUE(log.Contains("f_nokind.json: kind: a record must name its kind"));
  EXPECT_TRUE(log.Contains("g_sword_again.json: id: duplicate key sword, already used by"));
  // A broken file in a folder two catalogues read is reported once.
  EXPECT_EQ(log.Count("ItemModes/broken.json"), 1);

  // The sword, the crown and the ticket remain. A record with a bad field is dropped whole, not
  // kept with default values.
  EXPECT_EQ(data.items.Items().size(), 3u);
  EXPECT_EQ(data.items.GetData("boots"), nullptr);
  // The cast tells the two swords apart: the rejected duplicate is an ItemBagData and would give
  // null here.
  EXPECT_NE(dynamic_cast<const EquipmentData*>(data.GetEquipmentData("sword")), nullptr);  // the first one stays
}

TEST_F(StaticDataTest, ShopAndGachaRecordsThatCannotSellAreReportedWithFileAndField) {
  Record("GameData/Shop/Gacha/premium.json", R"({"kind": "ItemGachaShopData", "gachaType": "PREMIUM", "currencyValue": -5})");
  // One record with three faults: a negative weight, no weight above 0 that a draw could pick, and
  // an id that no equipment has. The reports give the index counted from 0, so the second entry is
  // [1].
  Record("GameData/System/Gacha/premium.json", R"({"kind": "GachaEquipmentSystemData", "gachaType": "PREMIUM",
    "rarityData": [{"point": 0, "rarity": "Rare"}, {"point": -3, "rarity": "Elite"}], "equipments": ["sword", "shield"]})");
  Record("GameData/Shop/Standard/2.json", R"({"kind": "ItemStandardData", "priceValue": -1})");

  engine::LogCapture log;
  StaticData data = Load();
  EXPECT_TRUE(log.Contains("Shop/Gacha/premium.json: currencyValue: -5 is below 0"));
  EXPECT_TRUE(log.Contains("System/Gacha/premium.json: rarityData[1].point: -3 is below 0"));
  EXPECT_TRUE(log.Contains("System/Gacha/premium.json: rarityData: no rarity has a weight above 0"));
  EXPECT_TRUE(log.Contains("System/Gacha/premium.json: equipments[1]: no equipment 'shield'"));
  EXPECT_TRUE(log.Contains("Shop/Standard/2.json: priceValue: -1 is below 0"));
  EXPECT_EQ(log.Count("common.json"), 0);  // the sound records say nothing
}

TEST_F(StaticDataTest, ChaptersOutOfSequenceAreReported) {
  // After chapters 1 and 2 the next level has to be 3. The number inside the record is what
  // counts, not the file's name.
  Record("NewGameData/Chapters/3.json", R"({"kind": "ChapterLevelData", "level": 4, "timePlay": 600, "waves": []})");
  engine::LogCapture log;
  StaticData data = Load();
  EXPECT_TRUE(log.Contains("3.json: level: chapter 4 is out of order"));
}

TEST_F(StaticDataTest, RandomEquipmentLeavesSuperItemsOutUnlessAllowed) {
  StaticData data = Load();
  std::map<std::string, int> withoutSuper, withSuper;
  for (int i = 0; i < 400; ++i) {
    ++withoutSuper[data.GetRandomEquipmentData(false)->id];
    ++withSuper[data.GetRandomEquipmentData(true)->id];
  }
  // The sword is the one ordinary piece of equipment, so all 400 draws must give it.
  EXPECT_EQ(withoutSuper, (std::map<std::string, int>{{"sword", 400}}));
  // With super items allowed, two candidates share 400 draws, about 200 each. The bound of 150
  // lies five standard deviations (10 each) below that, yet still catches a lopsided draw.
  EXPECT_GT(withSuper["crown"], 150);
  EXPECT_GT(withSuper["sword"], 150);
}

TEST_F(StaticDataTest, RandomEquipmentWithOnlySuperItemsGivesNoneInsteadOfSpinning) {
  // Replaces the fixture's sword, so that both pieces of equipment are now super and the ordinary
  // draw has no candidate.
  Record("GameData/Items/a_sword.json", R"({"kind": "EquipmentData", "id": "sword", "isSuper": true})");
  StaticData data = Load();
  engine::LogCapture log;
  // Having nothing to draw is answered with null and a log line, so callers have to check the
  // result.
  EXPECT_EQ(data.GetRandomEquipmentData(false), nullptr);
  EXPECT_TRUE(log.Contains("No equipment can be drawn"));
  EXPECT_NE(data.GetRandomEquipmentData(true), nullptr);
}

TEST_F(StaticDataTest, BlackMarketHasThreeGemOffersThenThreeGoldDesignOffers) {
  StaticData data = Load();
  std::map<Rarity, int> rarities;
  std::map<std::int64_t, int> pieces;
  const int lists = 2000;
  for (int n = 0; n < lists; ++n) {
    // The argument is the gold price of one design piece: 15 pieces cost 1000 * 15 = 15000.
    const auto offers = data.GetListShopItem(1000);
    ASSERT_EQ(offers.size(), 6u);
    for (int i = 0; i < 3; ++i) {
      const ShopItem& offer = *offers[i];
      // The first three offers are plain ShopItems that sell equipment. The cast is how a reader
      // of the list tells them from currency offers.
      EXPECT_EQ(dynamic_cast<const ShopCurrencyItem*>(&offer), nullptr);
      EXPECT_EQ(offer.itemId, "sword");
      EXPECT_EQ(offer.priceCurrency, Currency::GEM);
      // The sword's basePrice is 10, so these prices are 3, 9 and 27 times that for Uncommon, Rare
      // and Elite.
      EXPECT_EQ(offer.priceValue, offer.rarity == Rarity::Elite ? 270 : offer.rarity == Rarity::Rare ? 90 : 30);
      // An offer in the list has no id yet; the clone test below shows Clone giving one.
      EXPECT_TRUE(offer.id.empty());
      ++rarities[offer.rarity];
    }
    for (int i = 3; i < 6; ++i) {
      const auto* offer = dynamic_cast<const ShopCurrencyItem*>(offers[i].get());
      ASSERT_NE(offer, nullptr);
      EXPECT_GE(static_cast<int>(offer->sellCurrency), static_cast<int>(Currency::DESIGN_WEAPON));
      EXPECT_LE(static_cast<int>(offer->sellCurrency), static_cast<int>(Currency::DESIGN_BELT));
      // Dropping the 7 characters of "DESIGN_" leaves the name used in the fixture's record:
      // DESIGN_BELT gives "cur-BELT". The offer thus carries the id of the currency's record, not
      // of an item.
      EXPECT_EQ(offer->itemId, "cur-" + std::string(ToString(offer->sellCurrency)).substr(7));
      EXPECT_EQ(offer->rarity, Rarity::Rare);
      EXPECT_EQ(offer->priceCurrency, Currency::GOLD);
      EXPECT_EQ(offer->priceValue, 1000 * offer->sellValue);
      ++pieces[offer->sellValue];
    }
  }
  // Each half of the list gives 3 * 2000 = 6000 draws. A share of 0.4 then has a standard
  // deviation of about 0.006, so the tolerance of 0.03 is wide for chance but narrow for a changed
  // weight.
  const double draws = 3.0 * lists;
  EXPECT_NEAR(rarities[Rarity::Uncommon] / draws, 0.4, 0.03);
  EXPECT_NEAR(rarities[Rarity::Rare] / draws, 0.3, 0.03);
  EXPECT_NEAR(rarities[Rarity::Elite] / draws, 0.3, 0.03);
  // No fourth rarity may appear; Common in particular is never offered, although it has a record.
  EXPECT_EQ(rarities.size(), 3u);
  ASSERT_EQ(pieces.size(), 6u);
  // Piece counts go in steps of 5 from 5 to 30, and the six are equally likely.
  for (std::int64_t count : {5, 10, 15, 20, 25, 30}) EXPECT_NEAR(pieces[count] / draws, 1.0 / 6, 0.03) << count;
}

// Clone changes its source: it first gives the source a new id and then copies it, so an id noted
// before the call no longer matches the source.
TEST(ShopItemTest, CloneGivesTheSourceAFreshIdThatTheCopyShares) {
  ShopCurrencyItem offer;
  offer.sellValue = 15;
  auto copy = offer.Clone();
  EXPECT_EQ(offer.id.size(), 36u);
  EXPECT_EQ(copy->id, offer.id);
  // Clone returns a base pointer but keeps the dynamic type, so sellValue is not sliced away.
  ASSERT_NE(dynamic_cast<ShopCurrencyItem*>(copy.get()), nullptr);
  EXPECT_EQ(static_cast<ShopCurrencyItem&>(*copy).sellValue, 15);
  const std::string first = offer.id;
  // The result is dropped on purpose: the source gets another id all the same.
  offer.Clone();
  EXPECT_NE(offer.id, first);
}

}  // namespace
}  // namespace swarmbreak
