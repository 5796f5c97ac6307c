/*
 * Keeps the player's profile in memory, reads it from a key-value store when built and writes it
 * back in one commit. Loading treats entries one by one: values out of range are mended, and what
 * cannot be read waits in unreadable_ until a save has copied it aside. The other methods change
 * memory and leave saving to the caller. AddCurrency is the hub for amounts: it also drives
 * account levels, random grants and the stamina refill. Patrol times are in milliseconds, stamina
 * times in seconds, and -1 means none for both.
 */
#include "progression/PlayerSaveData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "common/EventDispatcher.h"
#include "progression/GameDynamicData.h"
#include "common/GameConfigData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/WallClock.h"
#include "progression/ItemHelper.h"
#include "progression/ItemsStaticData.h"
#include "progression/PrefsKey.h"

namespace swarmbreak {
namespace {
using Json = nlohmann::json;

constexpr int kIntMax = std::numeric_limits<int>::max();

// Asked before a cast to int, so that a large stored number is refused and not cut down to its low
// bits.
bool FitsInt(int64_t value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// Amounts stop at the largest one a 64-bit number holds rather than wrapping
// round to a debt.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  // Signed overflow is undefined in C++, hence the builtin. Two numbers overflow only when they
  // have the same sign, so the sign of b tells which end was passed: the maximum plus 1 stays the
  // maximum.
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// Brings a 64-bit result back to int: 3,000,000,000 becomes 2,147,483,647.
int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), kIntMax));
}

// A whole JSON number as 64 bits; false for anything else or one too large.
bool ReadInt64(const Json& value, int64_t& out) {
  if (!value.is_number_integer()) return false;
  // The parser keeps numbers without a minus sign as unsigned, so one above the signed maximum has
  // to be refused here; get would turn it negative.
  if (value.is_number_unsigned() &&
      value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
    return false;
  out = value.get<int64_t>();
  return true;
}

// Either the JSON of a text entry, or why it is not JSON of that kind.
Json ParseJson(const std::string& text, bool wantArray, std::string& reason) {
  // With exceptions switched off, bad text comes back as a discarded value. Callers test reason,
  // which stays empty on success.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) reason = "not JSON";
  else if (wantArray && !json.is_array()) reason = "not a JSON array";
  else if (!wantArray && !json.is_object()) reason = "not a JSON object";
  return json;
}

// The design materials in the order of a draw.
constexpr Currency kDesigns[] = {Currency::DESIGN_ARMOR,  Currency::DESIGN_BELT,   Currency::DESIGN_BOOTS,
                                 Currency::DESIGN_GLOVES, Currency::DESIGN_HELMET, Currency::DESIGN_WEAPON};
}  // namespace

PlayerSaveData::PlayerSaveData(engine::KeyValueStore& store, const engine::WallClock& clock,
                               const GameConfigData& config, const ItemsStaticData* items, engine::Component* sender)
    : AccountLevel(config.StartAccountLevel),
      BestChapterLevel(config.StartChapterLevel),
      store_(store),
      clock_(clock),
      config_(config),
      items_(items),
      sender_(sender) {
  CreateArraySurviveTime();
  LoadSavedData();
}

// ---- Loading ----------------------------------------------------------------

void PlayerSaveData::LoadSavedData() {
  // One stored entry of the three is enough for an existing player, even if it turns out
  // unreadable.
  isNewPlayer_ = !store_.Read(PrefsKey::PLAYER_CURRENCY) && !store_.Read(PrefsKey::PLAYER_SLOTS) &&
                 !store_.Read(PrefsKey::PLAYER_EQUIPMENT_BAG);
  // The order below matters in two places. BestChapterLevel is read before the chest progress,
  // whose upper bound uses it. The currencies are read before TimeFinishMineStamina, because
  // building a new purse touches the refill time and the stored one must have the last word.
  LoadEquipmentList(PrefsKey::PLAYER_SLOTS, ListEquipped);
  LoadEquipmentList(PrefsKey::PLAYER_EQUIPMENT_BAG, ListAcquired);
  LoadSurviveTimes();
  LoadCurrencies();
  LoadInt(PrefsKey::PLAYER_QUICK_PATROL_COUNT, QuickPatrolCount, 3, 0, kIntMax);
  // Chapters are played from 1; finishing the last one unlocks one past it.
  LoadInt(PrefsKey::PLAYER_BEST_CHAPTER_LEVEL, BestChapterLevel, config_.StartChapterLevel, 1,
          std::max(config_.MaxChapter + 1, 1));
  LoadInt(PrefsKey::PLAYER_ACCOUNT_LEVEL, AccountLevel, config_.StartAccountLevel, 1, kIntMax);
  LoadInt(PrefsKey::PLAYER_ACCOUNT_EXP, AccountExp, 0, 0, kIntMax);
  // No chest is claimed in a chapter not yet unlocked.
  LoadInt(PrefsKey::PLAYER_COLLECT_CHAPTER_CHEST, CollectChapterChestProgress, 0, 0, BestChapterLevel * 100 + 99);
  LoadDecimal(PrefsKey::PLAYER_LAST_TIME_PATROL, LastTimePatrolCollect);
  LoadPatrolStart();
  LoadDecimal(PrefsKey::PLAYER_TIME_MINE_STAMINA, TimeFinishMineStamina);
  // Full stamina does not refill, whatever refill time the profile holds.
  if (IsMineStamina() && GetNumber(Currency::STAMINA) >= config_.MaxStamina) EndMineStamina();
}

// A last claim in the future (a clock that was set ahead) would hold the
// rewards back for as long as it lies ahead; it counts from now instead.
void PlayerSaveData::LoadPatrolStart() {
  const int64_t now = clock_.UtcMilliseconds();
  if (LastTimePatrolCollect > now) {
    ReportMended(PrefsKey::PLAYER_LAST_TIME_PATROL, "last patrol claim in the future, counted from now");
    LastTimePatrolCollect = now;
  }
}

// Inside a list the unit is the item: every item that reads is kept, and only
// the ones that do not are set aside.
void PlayerSaveData::LoadEquipmentList(std::string_view key, EquipmentList& list) {
  list.clear();
  const std::string text = ReadJsonText(key);
  if (text.empty()) return;
  std::string reason;
  const Json json = ParseJson(text, true, reason);
  // The text came from this entry, so the second Read has a value to dereference. Without a
  // readable array no single item can be told apart, and the entry is set aside whole.
  if (!reason.empty()) return ReportUnreadable(key, *store_.Read(key), reason);
  Json bad = Json::array();
  std::string badReasons;
  for (size_t i = 0; i < json.size(); ++i) {
    std::string problem;
    auto item = UserEquipment::FromJson(json[i], problem);
    if (!item) {
      bad.push_back(json[i]);
      badReasons += (badReasons.empty() ? "item " : "; item ") + std::to_string(i) + ": " + problem;
      continue;
    }
    // An item can come back together with a problem text; it was mended and is kept.
    if (!problem.empty()) ReportMended(key, "item " + std::to_string(i) + ": " + problem);
    list.push_back(std::move(item));
  }
  // The failed items are set aside as an array of their own, while the good ones return to the
  // usual key with the next save.
  if (!bad.empty()) ReportUnreadable(key, bad.dump(), badReasons);
}

void PlayerSaveData::LoadSurviveTimes() {
  const std::string_view key = PrefsKey::PLAYER_SURVIVE_CHAPTER_TIME;
  const std::string text = ReadJsonText(key);
  if (text.empty()) return CreateArraySurviveTime();
  std::string reason;
  const Json json = ParseJson(text, true, reason);
  // Here one bad entry rejects the whole list. The position is the chapter, so leaving out an
  // entry would shift the later times to the wrong chapters.
  std::vector<int> times;
  for (size_t i = 0; reason.empty() && i < json.size(); ++i) {
    int64_t time = 0;
    if (!ReadInt64(json[i], time) || !FitsInt(time)) {
      reason = "entry " + std::to_string(i) + " is not a whole number of seconds";
    } else if (time < 0) {
      ReportMended(key, "entry " + std::to_string(i) + " is " + std::to_string(time) + " seconds; using 0");
      time = 0;
    }
    times.push_back(static_cast<int>(time));
  }
  if (!reason.empty()) {
    ReportUnreadable(key, *store_.Read(key), reason);
    return CreateArraySurviveTime();
  }
  // A stored array keeps its length even when the number of chapters changed;
  // an empty one would keep no best time ever again, and holds none to lose.
  if (times.empty() && config_.MaxChapter > 0) {
    ReportMended(key, "the list is empty; starting one with a time per chapter");
    return CreateArraySurviveTime();
  }
  ChapterSurviveTime = std::move(times);
}

// Inside the purse the unit is the member: every amount that reads is kept,
// a currency this build does not know (a newer build's) is carried along
// untouched, and only the amounts that do not read are set aside. A purse
// that does not read at all falls back to the new player's.
void PlayerSaveData::LoadCurrencies() {
  const std::string_view key = PrefsKey::PLAYER_CURRENCY;
  DictCurrency.clear();
  unknownCurrencies_ = Json::object();
  const std::string text = ReadJsonText(key);
  if (text.empty()) return BuildNewPlayerPurse();
  std::string reason;
  const Json json = ParseJson(text, false, reason);
  if (!reason.empty()) {
    ReportUnreadable(key, *store_.Read(key), reason);
    return BuildNewPlayerPurse();
  }
  Json bad = Json::object();
  for (auto it = json.begin(); it != json.end(); ++it) {
    Currency currency = Currency::NONE;
    int64_t amount = 0;
    if (!TryParse(std::string_view(it.key()), currency)) {
      unknownCurrencies_[it.key()] = it.value();
    } else if (!ReadInt64(it.value(), amount)) {
      bad[it.key()] = it.value();
    } else {
      if (amount < 0) {
        ReportMended(key, it.key() + " is " + std::to_string(amount) + "; using 0");
        amount = 0;
      }
      DictCurrency[currency] = amount;
    }
  }
  if (!bad.empty()) {
    std::string names;
    for (auto it = bad.begin(); it != bad.end(); ++it) names += (names.empty() ? "" : ", ") + it.key();
    ReportUnreadable(key, bad.dump(), "the amount of " + names + " is not a whole number");
  }
}

// The field gets the fallback before anything is read, so each early return leaves it usable. A
// value of the wrong kind or beyond int is reported as unreadable; an int outside the given range
// moves to the nearer end, so a quick patrol count of -2 becomes 0.
void PlayerSaveData::LoadInt(std::string_view key, int& field, int fallback, int lowest, int highest) {
  field = fallback;
  const auto stored = store_.Read(key);
  if (!stored) return;
  const int64_t* value = std::get_if<int64_t>(&*stored);
  if (!value) return ReportUnreadable(key, *stored, std::string("holds ") + engine::KindName(*stored) + ", not an integer");
  if (!FitsInt(*value)) return ReportUnreadable(key, *stored, "the integer is out of range");
  field = static_cast<int>(std::clamp<int64_t>(*value, lowest, highest));
  if (field != *value) ReportMended(key, std::to_string(*value) + " makes no sense; using " + std::to_string(field));
}

void PlayerSaveData::LoadDecimal(std::string_view key, int64_t& field) {
  field = -1;
  const auto stored = store_.Read(key);
  if (!stored) return;
  const std::string* text = std::get_if<std::string>(&*stored);
  if (!text) return ReportUnreadable(key, *stored, std::string("holds ") + engine::KindName(*stored) + ", not a text");
  if (text->empty()) return;
  int64_t value = 0;
  // The number has to use up the whole text: "12x" is refused although 12 could be read from it.
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, value);
  if (error != std::errc() || stop != end)
    return ReportUnreadable(key, *stored, "\"" + *text + "\" is not a signed decimal number");
  // Times are moments since 1970, or -1 for none.
  if (value < -1) {
    ReportMended(key, *text + " is no time; using -1");
    value = -1;
  }
  field = value;
}

// An empty result covers a missing entry, an empty text and an entry of another kind. The last has
// been reported by then, so callers take their default without a further report.
std::string PlayerSaveData::ReadJsonText(std::string_view key) {
  const auto stored = store_.Read(key);
  if (!stored) return {};
  if (const std::string* text = std::get_if<std::string>(&*stored)) return *text;
  ReportUnreadable(key, *stored, std::string("holds ") + engine::KindName(*stored) + ", not a text");
  return {};
}

// An entry that cannot be read is not the player's fault and may well be
// mended by hand: the profile goes on without it (the entry's default, or
// whatever else of a JSON entry reads), and what did not read is copied under
// an aside key by the first save that replaces it, in the same commit, so it
// is never lost.
void PlayerSaveData::ReportUnreadable(std::string_view key, const engine::StoredValue& stored,
                                      std::string_view reason) {
  engine::Log::Error("Profile entry \"" + std::string(key) + "\" cannot be read (" + std::string(reason) +
                     "); going on without it, the stored value is kept as \"" + store_.AsideKeyFor(key, stored) +
                     "\"");
  // Queued for now; the store itself is not touched until the next save.
  unreadable_.emplace_back(std::string(key), stored);
}

void PlayerSaveData::ReportMended(std::string_view key, std::string_view what) {
  engine::Log::Warning("Profile entry \"" + std::string(key) + "\" mended: " + std::string(what));
}

void PlayerSaveData::WriteKeptAside() {
  for (const auto& [key, stored] : unreadable_) store_.KeepAside(key, stored);
}

// ---- Saving -----------------------------------------------------------------

void PlayerSaveData::SavePlayerData() {
  // Runs before the entries are overwritten below.
  WriteKeptAside();
  store_.SetInt(PrefsKey::PLAYER_QUICK_PATROL_COUNT, QuickPatrolCount);
  store_.SetInt(PrefsKey::PLAYER_BEST_CHAPTER_LEVEL, BestChapterLevel);
  store_.SetInt(PrefsKey::PLAYER_ACCOUNT_LEVEL, AccountLevel);
  store_.SetInt(PrefsKey::PLAYER_ACCOUNT_EXP, AccountExp);
  store_.SetInt(PrefsKey::PLAYER_COLLECT_CHAPTER_CHEST, CollectChapterChestProgress);
  store_.SetText(PrefsKey::PLAYER_LAST_TIME_PATROL, std::to_string(LastTimePatrolCollect));
  store_.SetText(PrefsKey::PLAYER_TIME_MINE_STAMINA, std::to_string(TimeFinishMineStamina));

  auto listJson = [](const EquipmentList& list) {
    Json array = Json::array();
    for (const auto& item : list) array.push_back(item->ToJson());
    return array.dump();
  };
  store_.SetText(PrefsKey::PLAYER_SLOTS, listJson(ListEquipped));
  store_.SetText(PrefsKey::PLAYER_EQUIPMENT_BAG, listJson(ListAcquired));

  // Starting from the unknown currencies carries them into the new text. They cannot clash with
  // the amounts added next, since a name that parses went to DictCurrency when loading.
  Json purse = unknownCurrencies_;
  for (const auto& [currency, amount] : DictCurrency) purse[std::string(ToString(currency))] = amount;
  store_.SetText(PrefsKey::PLAYER_CURRENCY, purse.dump());
  store_.SetText(PrefsKey::PLAYER_SURVIVE_CHAPTER_TIME, Json(ChapterSurviveTime).dump());

  // After a failed commit the queue stays, and the next save tries to copy the same values again.
  if (store_.Commit()) unreadable_.clear();
}

// ---- Currencies -------------------------------------------------------------

int64_t PlayerSaveData::GetNumber(Currency currency) { return DictCurrency.try_emplace(currency, 0).first->second; }

// Three currencies are not held as amounts: ACC_EXP feeds the account level, and the two random
// ones turn into that many draws. With a value of 0 or less a random one draws nothing, yet still
// replaces the list of the last grant with an empty one.
void PlayerSaveData::AddCurrency(Currency currency, int64_t value) {
  switch (currency) {
    case Currency::ACC_EXP:
      CollectAccountExp(ClampToInt(value));
      return;
    case Currency::RANDOM_EQUIPMENT:
      GrantRandomEquipment(value);
      return;
    case Currency::RANDOM_DESIGN:
      GrantRandomDesign(value);
      return;
    default:
      AddPlainCurrency(currency, value);
  }
}

void PlayerSaveData::AddPlainCurrency(Currency currency, int64_t value) {
  // A currency not held yet counts as 0, so taking from it is dropped too.
  int64_t& held = DictCurrency.try_emplace(currency, 0).first->second;
  // A change that would end below zero is dropped whole, not cut to what is there: holding 5, a
  // change of -8 leaves 5. Callers that must know whether a price can be paid have to check
  // GetNumber first.
  if (const int64_t sum = SaturatingAdd(held, value); sum >= 0) held = sum;
  // The refill clock is settled before USER_ITEM_CHANGE goes out, so listeners find it up to date.
  if (currency == Currency::STAMINA) AfterStaminaChange();
  Post(EventID::USER_ITEM_CHANGE, currency);
}

void PlayerSaveData::GrantRandomEquipment(int64_t count) {
  EquipmentList granted;
  // Ends early without a catalogue or when no ordinary equipment exists, since further draws would
  // fail the same way.
  for (int64_t i = 0; i < count && items_; ++i) {
    const EquipmentData* record = items_->GetRandomEquipment(false);
    if (!record) break;
    if (auto item = AddEquipmentToBag(record->id, Rarity::Common, 1)) granted.push_back(std::move(item));
  }
  // Replaced as a whole, so the list holds this grant alone and readers must use it before the
  // next one.
  GameDynamicData::cachedUserEquipmentCollected = std::move(granted);
}

void PlayerSaveData::GrantRandomDesign(int64_t count) {
  std::vector<CurrencyRewardItem> draws;
  for (int64_t i = 0; i < count; ++i) {
    const Currency design = RandomDesign();
    // Each draw is added by itself and posts its own change event; the list below keeps one entry
    // per draw, with repeats.
    AddPlainCurrency(design, 1);
    draws.push_back({design, 1});
  }
  GameDynamicData::rdDesignItems = std::move(draws);
}

// The 6 is the length of kDesigns and has to change with it.
Currency PlayerSaveData::RandomDesign() const { return kDesigns[engine::Random::Range(0, 6)]; }

// Goes through AddCurrency, so change events are posted while the profile is still being built.
// Stamina starts at its maximum, which leaves no refill running.
void PlayerSaveData::BuildNewPlayerPurse() {
  DictCurrency.clear();
  AddCurrency(Currency::GOLD, config_.StartAccountGold);
  AddCurrency(Currency::GEM, config_.StartAccountGem);
  AddCurrency(Currency::STAMINA, config_.MaxStamina);
}

std::shared_ptr<UserEquipment> PlayerSaveData::AddEquipmentToBag(const std::string& equipmentId, Rarity rarity,
                                                                 int level) {
  // The cast also gives null for an item that is not equipment, so an unknown id, a wrong kind and
  // a missing catalogue end in the same refusal.
  const auto* record = items_ ? dynamic_cast<const EquipmentData*>(items_->GetData(equipmentId)) : nullptr;
  if (!record) {
    engine::Log::Error("Not available Equipment id :" + equipmentId);
    return nullptr;
  }
  auto item = std::make_shared<UserEquipment>(record->id, rarity, level);
  // Bag and caller share this one object, so a change made through either is seen by both.
  ListAcquired.push_back(item);
  ItemHelper::IsInventoryChanged = true;
  return item;
}

std::shared_ptr<UserItem> PlayerSaveData::AddItemToBag(std::shared_ptr<UserItem> userItem, bool isNewItem) {
  // A new item is copied, so the bag does not share it with the caller. UnEquip passes false to
  // put the same object back, because items are told apart by pointer.
  if (isNewItem) userItem = userItem->Clone();
  if (!items_ || !items_->Find(userItem->itemId)) {
    engine::Log::Error("Not available Item id :" + userItem->itemId);
    return nullptr;
  }
  if (auto equipment = std::dynamic_pointer_cast<UserEquipment>(userItem)) ListAcquired.push_back(equipment);
  ItemHelper::IsInventoryChanged = true;
  return userItem;
}

std::shared_ptr<UserEquipment> PlayerSaveData::RemoveEquipmentInBag(const std::shared_ptr<UserEquipment>& item) {
  // Compares pointers, not contents: two pieces with the same id, rarity and level remain two
  // items.
  const auto found = std::find(ListAcquired.begin(), ListAcquired.end(), item);
  if (found == ListAcquired.end()) return nullptr;
  ListAcquired.erase(found);
  ItemHelper::IsInventoryChanged = true;
  return item;
}

bool PlayerSaveData::IsEquipped(const UserEquipment& item) const {
  // Worn means this very object; an equal copy does not count.
  return std::any_of(ListEquipped.begin(), ListEquipped.end(), [&](const auto& worn) { return worn.get() == &item; });
}

// Keeps one item per slot by sending the worn one back to the bag first. When the slot was taken,
// equipmentChanged_ fires twice: from UnEquip with the slot still empty, and again at the end. An
// item that was not in the bag can be worn as well.
void PlayerSaveData::Equip(const std::shared_ptr<UserEquipment>& equipmentToEquip) {
  const ItemType slot = SlotOf(*equipmentToEquip);
  if (!CheckSlotEmpty(slot)) UnEquip(slot);
  ListEquipped.push_back(equipmentToEquip);
  RemoveEquipmentInBag(equipmentToEquip);
  if (equipmentChanged_) equipmentChanged_();
}

std::shared_ptr<UserEquipment> PlayerSaveData::UnEquip(const UserEquipment& item) {
  for (auto worn = ListEquipped.begin(); worn != ListEquipped.end(); ++worn) {
    if (worn->get() != &item) continue;
    // This copy keeps the item alive once its list entry is erased; the parameter may refer to the
    // same object. The loop is left right after, as the erase makes its iterator invalid.
    auto taken = *worn;
    ListEquipped.erase(worn);
    AddItemToBag(taken, false);
    if (equipmentChanged_) equipmentChanged_();
    return taken;
  }
  return nullptr;
}

std::shared_ptr<UserEquipment> PlayerSaveData::UnEquip(ItemType slot) {
  const auto worn = GetEquipInSlot(slot);
  return worn ? UnEquip(*worn) : nullptr;
}

std::shared_ptr<UserEquipment> PlayerSaveData::GetEquipInSlot(ItemType slot) const {
  for (const auto& worn : ListEquipped)
    if (SlotOf(*worn) == slot) return worn;
  return nullptr;
}

ItemType PlayerSaveData::SlotOf(const UserItem& item) const {
  // Find stays silent, so an unknown id gives NONE without an error in the log.
  const ItemBagData* record = items_ ? items_->Find(item.itemId) : nullptr;
  return record ? record->slot : ItemType::NONE;
}

void PlayerSaveData::SetAside(std::string_view key, const nlohmann::json& items, std::string_view reason) {
  // Takes the same way as an entry that failed to load: the next save writes the items under an
  // aside key.
  ReportUnreadable(key, items.dump(), reason);
}

// Rebuilt on each call, worn items first. The result refers to a member, so the next call changes
// a list still being held.
const PlayerSaveData::EquipmentList& PlayerSaveData::ListEquipments() {
  equipments_.clear();
  equipments_.insert(equipments_.end(), ListEquipped.begin(), ListEquipped.end());
  equipments_.insert(equipments_.end(), ListAcquired.begin(), ListAcquired.end());
  return equipments_;
}

// ---- Stamina ----------------------------------------------------------------

void PlayerSaveData::AfterStaminaChange() {
  // Called after each stamina change, so the start event is posted on every change below the
  // maximum, also while a refill is running.
  if (GetNumber(Currency::STAMINA) < config_.MaxStamina) {
    StartMineStamina();
    Post(EventID::USER_START_MINE_STAMINA);
  } else {
    TimeFinishMineStamina = -1;
    Post(EventID::USER_FINISH_MINE_STAMINA);
  }
}

void PlayerSaveData::StartMineStamina() {
  // A running refill keeps its time; otherwise each spending would push the next point further
  // away.
  if (TimeFinishMineStamina == -1)
    TimeFinishMineStamina = clock_.UtcSeconds() + int64_t{config_.TimeMineStaminaMinutes} * 60;
}

void PlayerSaveData::CalculateMineStamina() {
  if (TimeFinishMineStamina == -1) return;
  const int64_t minutes = config_.TimeMineStaminaMinutes;
  const int64_t now = clock_.UtcSeconds();
  // This happens when the clock has been set back. Without the cut the player would wait until the
  // old time came round again.
  if (TimeFinishMineStamina > now + 60 * minutes) {
    engine::Log::Warning("TimeFinishMineStamina " + std::to_string(TimeFinishMineStamina) +
                         " is further off than one refill; the next point comes in one refill");
    TimeFinishMineStamina = now + 60 * minutes;
  }
  // Points come due one per period; the first one is due at TimeFinishMineStamina.
  const int64_t due = minutes == 0 ? 0 : ((now + 60 * minutes - TimeFinishMineStamina) / 60) / minutes;
  // With 5 minutes a point and a due time 400 seconds ago, (300 + 400) / 60 gives 11 whole
  // minutes, and 11 / 5 gives 2 points. The time then moves on by 600 seconds, to 200 seconds from
  // now, so the part already waited is kept.
  if (due <= 0) return;
  const int64_t held = GetNumber(Currency::STAMINA);
  if (SaturatingAdd(due, held) < config_.MaxStamina) {
    // Stamina stays below the maximum here, so AfterStaminaChange leaves the running refill time
    // alone and it can be moved on from its old value.
    AddCurrency(Currency::STAMINA, due);
    const int64_t last = TimeFinishMineStamina;
    TimeFinishMineStamina += due * minutes * 60;
    engine::Log::Info("Last TimeFinishMineStamina " + std::to_string(last));
    engine::Log::Info("TimeFinishMineStamina " + std::to_string(TimeFinishMineStamina));
  } else {
    // Fills up to the maximum; stamina bought beyond it is never taken back.
    AddCurrency(Currency::STAMINA, std::max<int64_t>(config_.MaxStamina - held, 0));
    TimeFinishMineStamina = -1;
  }
}

int64_t PlayerSaveData::SecondsToNextStamina() const {
  if (TimeFinishMineStamina == -1) return 0;
  const int64_t period = int64_t{config_.TimeMineStaminaMinutes} * 60;
  // The clamp gives 0 for a point that is overdue but not yet credited, and one full period for a
  // time too far ahead.
  return std::clamp<int64_t>(TimeFinishMineStamina - clock_.UtcSeconds(), 0, period);
}

// ---- Account level ----------------------------------------------------------

int PlayerSaveData::GetExpAccountLevelup(int curLevel) const {
  // Level 1 needs 10, level 2 needs 12 and level 3 needs 14: two more for each level.
  return static_cast<int>(std::ceil(0.2f * static_cast<float>(10 * int64_t{curLevel} - 10))) + 10;
}

void PlayerSaveData::CollectAccountExp(int amount) {
  const int total = ClampToInt(int64_t{AccountExp} + amount);
  const int need = GetExpAccountLevelup(AccountLevel);
  // At level 1 with 8 held, a gain of 25 makes 33. That pays the 10 for level 2 and leaves 23,
  // which stays even though level 2 needs just 12; the next gain can use it.
  if (total < need) {
    AccountExp = total;
  } else {
    // One level per gain, even when the rest would pay for another.
    AccountLevel = ClampToInt(int64_t{AccountLevel} + 1);
    AccountExp = total - need;
  }
  Post(EventID::USER_COLLECT_ACCOUNT_EXP);
}

// ---- Chapters ---------------------------------------------------------------

void PlayerSaveData::FinishChapter(int chapter) {
  // Finishing an earlier chapter again unlocks nothing.
  if (chapter != BestChapterLevel) return;
  BestChapterLevel = chapter + 1;
  // The selection moves along, so the newly unlocked chapter is the one chosen next.
  GameDynamicData::SelectChapterLevel = chapter + 1;
  Post(EventID::USER_UNLOCK_NEW_CHAPTER);
  engine::Log::Info("Unlock new Chapter Level");
}

int PlayerSaveData::GetBestTimeSurviveByChapter(int chapter) const {
  // Chapters count from 1 and the list from 0. A chapter outside the list, such as the one past
  // the last, reads as 0 seconds.
  const int index = chapter - 1;
  return index >= 0 && index < static_cast<int>(ChapterSurviveTime.size()) ? ChapterSurviveTime[index] : 0;
}

// Stores the time as given, without comparing it with the old one; a chapter outside the list is
// ignored.
void PlayerSaveData::SetBestTimeSurvive(int chapter, int time) {
  const int index = chapter - 1;
  if (index >= 0 && index < static_cast<int>(ChapterSurviveTime.size())) ChapterSurviveTime[index] = time;
}

// A negative chapter count is taken as 0, because assign would read it as a huge size.
void PlayerSaveData::CreateArraySurviveTime() { ChapterSurviveTime.assign(std::max(config_.MaxChapter, 0), 0); }

void PlayerSaveData::Post(EventID id, EventParam param) { EventDispatcher::Instance().PostEvent(id, sender_, param); }

// ---- Patrol -----------------------------------------------------------------

namespace {
constexpr int64_t kPatrolClaimGapMs = 10 * 60 * 1000;
constexpr int64_t kMinuteMs = 60 * 1000;
// Has to equal PatrolRewards::kQuickPatrolStamina: CanPatrol checks against this amount and
// CollectPatrol takes that one.
constexpr int64_t kQuickPatrolStamina = 15;
}  // namespace

int PlayerSaveData::PatrolStartLevel() const { return config_.PatrolStartLevel; }

bool PlayerSaveData::IsActivePatrol() const { return BestChapterLevel >= config_.PatrolStartLevel; }

bool PlayerSaveData::AllowCollectPatrol() const {
  // Without an earlier claim the first one is open at once. After that the gap must be passed, so
  // exactly 10 minutes is still too early.
  return LastTimePatrolCollect == -1 || clock_.UtcMilliseconds() - LastTimePatrolCollect > kPatrolClaimGapMs;
}

bool PlayerSaveData::IsPatrolFull() const {
  return LastTimePatrolCollect == -1 ||
         clock_.UtcMilliseconds() - LastTimePatrolCollect >= int64_t{config_.PatrolMaxAfkTimeMinutes} * kMinuteMs;
}

bool PlayerSaveData::CanPatrol() {
  return QuickPatrolCount > 0 && GetNumber(Currency::STAMINA) >= kQuickPatrolStamina;
}

// Gives the minutes a claim pays for: fixed amounts for a quick patrol and for the first claim,
// otherwise the idle time.
int PlayerSaveData::GetCurrentTimeReward(bool isQuick) const {
  if (isQuick) return config_.PatrolQuickPatrolTimeMinutes;
  if (LastTimePatrolCollect == -1) return config_.PatrolFirstRewardTimeMinutes;
  const int64_t elapsed = clock_.UtcMilliseconds() - LastTimePatrolCollect;
  // Whole minutes count: 754,000 ms pay 12 minutes, and the other 34 seconds are lost when the
  // claim resets the clock. The lower bound covers a clock that was set back, the upper one caps a
  // long absence.
  return static_cast<int>(std::clamp<int64_t>(elapsed / kMinuteMs, 0, config_.PatrolMaxAfkTimeMinutes));
}

// Call it after the reward has been worked out, since GetCurrentTimeReward measures from this
// moment on.
void PlayerSaveData::ResetPatrolTimming() { LastTimePatrolCollect = clock_.UtcMilliseconds(); }

}  // namespace swarmbreak
