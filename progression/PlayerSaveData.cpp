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
#include "progression/ItemsStaticData.h"
#include "progression/PrefsKey.h"

namespace swarmbreak {
namespace {
using Json = nlohmann::json;

bool FitsInt(int64_t value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// A whole JSON number as 64 bits; false for anything else or one too large.
bool ReadInt64(const Json& value, int64_t& out) {
  if (!value.is_number_integer()) return false;
  if (value.is_number_unsigned() &&
      value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
    return false;
  out = value.get<int64_t>();
  return true;
}

std::string KindName(const engine::StoredValue& stored) {
  switch (stored.index()) {
    case 0: return "an integer";
    case 1: return "a decimal number";
    default: return "a text";
  }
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
  LoadEquipmentList(PrefsKey::PLAYER_SLOTS, ListEquipped);
  LoadEquipmentList(PrefsKey::PLAYER_EQUIPMENT_BAG, ListAcquired);
  LoadSurviveTimes();
  LoadCurrencies();
  LoadInt(PrefsKey::PLAYER_QUICK_PATROL_COUNT, QuickPatrolCount, 3);
  // No chapter comes before the first.
  LoadInt(PrefsKey::PLAYER_BEST_CHAPTER_LEVEL, BestChapterLevel, config_.StartChapterLevel, 1);
  LoadInt(PrefsKey::PLAYER_ACCOUNT_LEVEL, AccountLevel, config_.StartAccountLevel);
  LoadInt(PrefsKey::PLAYER_ACCOUNT_EXP, AccountExp, 0);
  LoadInt(PrefsKey::PLAYER_COLLECT_CHAPTER_CHEST, CollectChapterChestProgress, 0);
  LoadDecimal(PrefsKey::PLAYER_LAST_TIME_PATROL, LastTimePatrolCollect);
  LoadDecimal(PrefsKey::PLAYER_TIME_MINE_STAMINA, TimeFinishMineStamina);
  // Full stamina does not refill, whatever refill time the profile holds.
  if (IsMineStamina() && GetNumber(Currency::STAMINA) >= config_.MaxStamina) EndMineStamina();
}

void PlayerSaveData::LoadEquipmentList(std::string_view key, EquipmentList& list) {
  list.clear();
  const std::string text = ReadJsonText(key);
  if (text.empty()) return;
  const Json json = Json::parse(text, nullptr, false);
  std::string reason = json.is_discarded() ? "not JSON" : json.is_array() ? "" : "not a JSON array";
  EquipmentList read;
  for (size_t i = 0; reason.empty() && i < json.size(); ++i) {
    auto item = UserEquipment::FromJson(json[i], reason);
    if (item) read.push_back(std::move(item));
    else reason = "item " + std::to_string(i) + ": " + reason;
  }
  if (!reason.empty()) return ReportUnreadable(key, *store_.Read(key), reason);
  list = std::move(read);
}

void PlayerSaveData::LoadSurviveTimes() {
  const std::string_view key = PrefsKey::PLAYER_SURVIVE_CHAPTER_TIME;
  const std::string text = ReadJsonText(key);
  if (text.empty()) return CreateArraySurviveTime();
  const Json json = Json::parse(text, nullptr, false);
  std::string reason = json.is_discarded() ? "not JSON" : json.is_array() ? "" : "not a JSON array";
  std::vector<int> times;
  for (size_t i = 0; reason.empty() && i < json.size(); ++i) {
    int64_t time = 0;
    if (ReadInt64(json[i], time) && FitsInt(time)) times.push_back(static_cast<int>(time));
    else reason = "entry " + std::to_string(i) + " is not a whole number of seconds";
  }
  if (!reason.empty()) {
    ReportUnreadable(key, *store_.Read(key), reason);
    return CreateArraySurviveTime();
  }
  // A stored array keeps its length even when the number of chapters changed.
  ChapterSurviveTime = std::move(times);
}

void PlayerSaveData::LoadCurrencies() {
  const std::string_view key = PrefsKey::PLAYER_CURRENCY;
  DictCurrency.clear();
  const std::string text = ReadJsonText(key);
  if (text.empty()) return BuildNewPlayerPurse();
  const Json json = Json::parse(text, nullptr, false);
  std::string reason = json.is_discarded() ? "not JSON" : json.is_object() ? "" : "not a JSON object";
  std::map<Currency, int64_t> purse;
  if (reason.empty())
    for (auto it = json.begin(); it != json.end(); ++it) {
      Currency currency = Currency::NONE;
      int64_t amount = 0;
      if (!TryParse(std::string_view(it.key()), currency)) {
        reason = "\"" + it.key() + "\" is no currency";
        break;
      }
      if (!ReadInt64(it.value(), amount)) {
        reason = "the amount of " + it.key() + " is not a whole number";
        break;
      }
      if (amount < 0) {
        reason = "the amount of " + it.key() + " is below nothing";
        break;
      }
      purse[currency] = amount;
    }
  if (!reason.empty()) {
    ReportUnreadable(key, *store_.Read(key), reason);
    return BuildNewPlayerPurse();
  }
  DictCurrency = std::move(purse);
}

void PlayerSaveData::LoadInt(std::string_view key, int& field, int fallback, int minimum) {
  field = fallback;
  const auto stored = store_.Read(key);
  if (!stored) return;
  const int64_t* value = std::get_if<int64_t>(&*stored);
  if (!value) return ReportUnreadable(key, *stored, "holds " + KindName(*stored) + ", not an integer");
  if (!FitsInt(*value) || *value < minimum) return ReportUnreadable(key, *stored, "the integer is out of range");
  field = static_cast<int>(*value);
}

void PlayerSaveData::LoadDecimal(std::string_view key, int64_t& field) {
  field = -1;
  const auto stored = store_.Read(key);
  if (!stored) return;
  const std::string* text = std::get_if<std::string>(&*stored);
  if (!text) return ReportUnreadable(key, *stored, "holds " + KindName(*stored) + ", not a text");
  if (text->empty()) return;
  int64_t value = 0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, value);
  if (error != std::errc() || stop != end)
    return ReportUnreadable(key, *stored, "\"" + *text + "\" is not a signed decimal number");
  field = value;
}

std::string PlayerSaveData::ReadJsonText(std::string_view key) {
  const auto stored = store_.Read(key);
  if (!stored) return {};
  if (const std::string* text = std::get_if<std::string>(&*stored)) return *text;
  ReportUnreadable(key, *stored, "holds " + KindName(*stored) + ", not a text");
  return {};
}

// An entry that cannot be read is not the player's fault and may well be
// mended by hand: the profile goes on with that one entry's default, and the
// stored value is copied under an aside key by the first save that replaces
// it, in the same commit, so it is never lost.
void PlayerSaveData::ReportUnreadable(std::string_view key, const engine::StoredValue& stored,
                                      std::string_view reason) {
  const std::string aside = AsideKeyFor(key, stored);
  engine::Log::Error("Profile entry \"" + std::string(key) + "\" cannot be read (" + std::string(reason) +
                     "); using its default, the stored value is kept as \"" + aside + "\"");
  unreadable_.emplace_back(std::string(key), stored);
}

std::string PlayerSaveData::AsideKeyFor(std::string_view key, const engine::StoredValue& stored) const {
  // An earlier copy of another value keeps its place; the same value is not copied twice.
  std::string aside = std::string(key) + ".corrupt";
  for (int n = 2;; ++n) {
    const auto held = store_.Read(aside);
    if (!held || *held == stored) return aside;
    aside = std::string(key) + ".corrupt" + std::to_string(n);
  }
}

void PlayerSaveData::WriteKeptAside() {
  for (const auto& [key, stored] : unreadable_) {
    const std::string aside = AsideKeyFor(key, stored);
    if (const auto* i = std::get_if<int64_t>(&stored)) store_.SetInt(aside, *i);
    else if (const auto* f = std::get_if<float>(&stored)) store_.SetFloat(aside, *f);
    else store_.SetText(aside, std::get<std::string>(stored));
  }
}

// ---- Saving -----------------------------------------------------------------

void PlayerSaveData::SavePlayerData() {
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

  Json purse = Json::object();
  for (const auto& [currency, amount] : DictCurrency) purse[std::string(ToString(currency))] = amount;
  store_.SetText(PrefsKey::PLAYER_CURRENCY, purse.dump());
  store_.SetText(PrefsKey::PLAYER_SURVIVE_CHAPTER_TIME, Json(ChapterSurviveTime).dump());

  if (store_.Commit()) unreadable_.clear();
}

// ---- Currencies -------------------------------------------------------------

int64_t PlayerSaveData::GetNumber(Currency currency) { return DictCurrency.try_emplace(currency, 0).first->second; }

void PlayerSaveData::AddCurrency(Currency currency, int64_t value) {
  switch (currency) {
    case Currency::ACC_EXP:
      CollectAccountExp(static_cast<int>(value));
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
  if (held + value >= 0) held += value;
  if (currency == Currency::STAMINA) AfterStaminaChange();
  Post(EventID::USER_ITEM_CHANGE, currency);
}

void PlayerSaveData::GrantRandomEquipment(int64_t count) {
  EquipmentList granted;
  for (int64_t i = 0; i < count && items_; ++i) {
    const EquipmentData* record = items_->GetRandomEquipment(false);
    if (!record) break;
    if (auto item = AddEquipmentToBag(record->id, Rarity::Common, 1)) granted.push_back(std::move(item));
  }
  GameDynamicData::cachedUserEquipmentCollected = std::move(granted);
}

void PlayerSaveData::GrantRandomDesign(int64_t count) {
  std::vector<CurrencyRewardItem> draws;
  for (int64_t i = 0; i < count; ++i) {
    const Currency design = RandomDesign();
    AddPlainCurrency(design, 1);
    draws.push_back({design, 1});
  }
  GameDynamicData::rdDesignItems = std::move(draws);
}

Currency PlayerSaveData::RandomDesign() const { return kDesigns[engine::Random::Range(0, 6)]; }

void PlayerSaveData::BuildNewPlayerPurse() {
  DictCurrency.clear();
  AddCurrency(Currency::GOLD, config_.StartAccountGold);
  AddCurrency(Currency::GEM, config_.StartAccountGem);
  AddCurrency(Currency::STAMINA, config_.MaxStamina);
}

std::shared_ptr<UserEquipment> PlayerSaveData::AddEquipmentToBag(const std::string& equipmentId, Rarity rarity,
                                                                 int level) {
  const auto* record = items_ ? dynamic_cast<const EquipmentData*>(items_->GetData(equipmentId)) : nullptr;
  if (!record) {
    engine::Log::Error("Not available Equipment id :" + equipmentId);
    return nullptr;
  }
  auto item = std::make_shared<UserEquipment>(record->id, rarity, level);
  ListAcquired.push_back(item);
  return item;
}

const PlayerSaveData::EquipmentList& PlayerSaveData::ListEquipments() {
  equipments_.clear();
  equipments_.insert(equipments_.end(), ListEquipped.begin(), ListEquipped.end());
  equipments_.insert(equipments_.end(), ListAcquired.begin(), ListAcquired.end());
  return equipments_;
}

// ---- Stamina ----------------------------------------------------------------

void PlayerSaveData::AfterStaminaChange() {
  if (GetNumber(Currency::STAMINA) < config_.MaxStamina) {
    StartMineStamina();
    Post(EventID::USER_START_MINE_STAMINA);
  } else {
    TimeFinishMineStamina = -1;
    Post(EventID::USER_FINISH_MINE_STAMINA);
  }
}

void PlayerSaveData::StartMineStamina() {
  if (TimeFinishMineStamina == -1)
    TimeFinishMineStamina = clock_.UtcSeconds() + int64_t{config_.TimeMineStaminaMinutes} * 60;
}

void PlayerSaveData::CalculateMineStamina() {
  if (TimeFinishMineStamina == -1) return;
  const int64_t minutes = config_.TimeMineStaminaMinutes;
  const int64_t now = clock_.UtcSeconds();
  if (TimeFinishMineStamina > now + 60 * minutes) {
    engine::Log::Warning("TimeFinishMineStamina " + std::to_string(TimeFinishMineStamina) +
                         " is further off than one refill; the next point comes in one refill");
    TimeFinishMineStamina = now + 60 * minutes;
  }
  // Points come due one per period; the first one is due at TimeFinishMineStamina.
  const int64_t due = minutes == 0 ? 0 : ((now + 60 * minutes - TimeFinishMineStamina) / 60) / minutes;
  if (due <= 0) return;
  const int64_t held = GetNumber(Currency::STAMINA);
  if (due + held < config_.MaxStamina) {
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
  return std::clamp<int64_t>(TimeFinishMineStamina - clock_.UtcSeconds(), 0, period);
}

// ---- Account level ----------------------------------------------------------

int PlayerSaveData::GetExpAccountLevelup(int curLevel) const {
  return static_cast<int>(std::ceil(0.2f * static_cast<float>(10 * curLevel - 10))) + 10;
}

void PlayerSaveData::CollectAccountExp(int amount) {
  const int total = AccountExp + amount;
  const int need = GetExpAccountLevelup(AccountLevel);
  if (total < need) {
    AccountExp = total;
  } else {
    // One level per gain, even when the rest would pay for another.
    AccountLevel += 1;
    AccountExp = total - need;
  }
  Post(EventID::USER_COLLECT_ACCOUNT_EXP);
}

// ---- Chapters ---------------------------------------------------------------

void PlayerSaveData::FinishChapter(int chapter) {
  if (chapter != BestChapterLevel) return;
  BestChapterLevel = chapter + 1;
  GameDynamicData::SelectChapterLevel = chapter + 1;
  Post(EventID::USER_UNLOCK_NEW_CHAPTER);
  engine::Log::Info("Unlock new Chapter Level");
}

int PlayerSaveData::GetBestTimeSurviveByChapter(int chapter) const {
  const int index = chapter - 1;
  return index >= 0 && index < static_cast<int>(ChapterSurviveTime.size()) ? ChapterSurviveTime[index] : 0;
}

void PlayerSaveData::SetBestTimeSurvive(int chapter, int time) {
  const int index = chapter - 1;
  if (index >= 0 && index < static_cast<int>(ChapterSurviveTime.size())) ChapterSurviveTime[index] = time;
}

void PlayerSaveData::CreateArraySurviveTime() { ChapterSurviveTime.assign(std::max(config_.MaxChapter, 0), 0); }

void PlayerSaveData::Post(EventID id, EventParam param) { EventDispatcher::Instance().PostEvent(id, sender_, param); }

}  // namespace swarmbreak
