#include "common/GameConfigReader.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace swarmbreak {
namespace {

using Json = nlohmann::json;

using FieldMember = std::variant<int GameConfigData::*, float GameConfigData::*, int64_t GameConfigData::*,
                                 SkillName GameConfigData::*, std::vector<int> GameConfigData::*>;
struct Field {
  std::string_view name;
  FieldMember member;
};

#define SWARMBREAK_CONFIG_FIELD(name) Field{#name, &GameConfigData::name}
const Field kFields[] = {
    SWARMBREAK_CONFIG_FIELD(StartAttack),
    SWARMBREAK_CONFIG_FIELD(StartHp),
    SWARMBREAK_CONFIG_FIELD(StartMoveSpeed),
    SWARMBREAK_CONFIG_FIELD(StartCriticalRate),
    SWARMBREAK_CONFIG_FIELD(StartCriticalDamage),
    SWARMBREAK_CONFIG_FIELD(DefaultSkill),
    SWARMBREAK_CONFIG_FIELD(MaxLevel),
    SWARMBREAK_CONFIG_FIELD(ExpLevel),
    SWARMBREAK_CONFIG_FIELD(MultiplyExp),
    SWARMBREAK_CONFIG_FIELD(PackageGold),
    SWARMBREAK_CONFIG_FIELD(PackageGold2),
    SWARMBREAK_CONFIG_FIELD(PackageGold3),
    SWARMBREAK_CONFIG_FIELD(BombMultiDamage),
    SWARMBREAK_CONFIG_FIELD(MaxChapter),
    SWARMBREAK_CONFIG_FIELD(MaxStamina),
    SWARMBREAK_CONFIG_FIELD(TimeMineStaminaMinutes),
    SWARMBREAK_CONFIG_FIELD(StartAccountLevel),
    SWARMBREAK_CONFIG_FIELD(StartAccountGold),
    SWARMBREAK_CONFIG_FIELD(StartAccountGem),
    SWARMBREAK_CONFIG_FIELD(StartChapterLevel),
    SWARMBREAK_CONFIG_FIELD(PriceDesign),
    SWARMBREAK_CONFIG_FIELD(PatrolStartLevel),
    SWARMBREAK_CONFIG_FIELD(PatrolFirstRewardTimeMinutes),
    SWARMBREAK_CONFIG_FIELD(PatrolQuickPatrolTimeMinutes),
    SWARMBREAK_CONFIG_FIELD(PatrolMaxAfkTimeMinutes),
};
#undef SWARMBREAK_CONFIG_FIELD

constexpr std::string_view kKindField = "kind";

// Each reader returns why the value does not fit, or nothing when it was read.
using Problem = std::optional<std::string>;

std::optional<int64_t> WholeNumber(const Json& value, int64_t low, int64_t high) {
  if (value.is_number_unsigned()) {
    uint64_t u = value.get<uint64_t>();
    if (u > static_cast<uint64_t>(high)) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (!value.is_number_integer()) return std::nullopt;
  int64_t v = value.get<int64_t>();
  if (v < low || v > high) return std::nullopt;
  return v;
}

Problem Read(const Json& value, int& out) {
  auto v = WholeNumber(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (!v) return "expected a whole number (32-bit), found " + value.dump();
  out = static_cast<int>(*v);
  return std::nullopt;
}

Problem Read(const Json& value, int64_t& out) {
  auto v = WholeNumber(value, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
  if (!v) return "expected a whole number, found " + value.dump();
  out = *v;
  return std::nullopt;
}

Problem Read(const Json& value, float& out) {
  if (!value.is_number()) return "expected a number, found " + value.dump();
  out = value.get<float>();
  return std::nullopt;
}

Problem Read(const Json& value, SkillName& out) {
  if (!value.is_string()) return "expected a SkillName member name, found " + value.dump();
  if (!TryParse(value.get<std::string>(), out)) return "unknown SkillName member " + value.dump();
  return std::nullopt;
}

Problem Read(const Json& value, std::vector<int>& out) {
  if (!value.is_array()) return "expected a list of whole numbers, found " + value.dump();
  std::vector<int> entries(value.size());
  for (size_t i = 0; i < value.size(); ++i)
    if (auto problem = Read(value[i], entries[i])) return "entry " + std::to_string(i) + ": " + *problem;
  out = std::move(entries);
  return std::nullopt;
}

const Field* FindField(std::string_view name) {
  for (const Field& field : kFields)
    if (field.name == name) return &field;
  return nullptr;
}

std::optional<Json> ReadRecord(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    engine::Log::Error(file.string() + ": cannot read the GameConfigData record");
    return std::nullopt;
  }
  Json record = Json::parse(in, nullptr, false);
  if (record.is_discarded() || !record.is_object()) {
    engine::Log::Error(file.string() + ": not a JSON object; GameConfigData keeps its values");
    return std::nullopt;
  }
  auto kind = record.find(kKindField);
  if (kind == record.end() || !kind->is_string() || kind->get<std::string>() != GameConfigData::RecordKind) {
    engine::Log::Error(file.string() + ": field \"kind\" is not \"GameConfigData\"; record not applied");
    return std::nullopt;
  }
  return record;
}

// The hero reads the cost table up to entry MaxLevel − 2: a shorter table would
// be read past its end.
void KeepLevelsConsistent(GameConfigData& config, const std::string& file) {
  if (!config.ExpLevel.empty() && config.ExpLevel.size() + 1 >= static_cast<size_t>(config.MaxLevel)) return;
  engine::Log::Error(file + ": field \"ExpLevel\" has " + std::to_string(config.ExpLevel.size()) +
                     " entries, too few for MaxLevel " + std::to_string(config.MaxLevel) +
                     "; both keep their defaults");
  const GameConfigData defaults;
  config.MaxLevel = defaults.MaxLevel;
  config.ExpLevel = defaults.ExpLevel;
}

}  // namespace

bool GameConfigReader::Load(GameConfigData& config, const std::filesystem::path& file) {
  std::optional<Json> record = ReadRecord(file);
  if (!record) return false;
  const std::string fileName = file.string();

  for (const auto& [name, value] : record->items()) {
    if (name == kKindField) continue;
    const Field* field = FindField(name);
    if (!field) {
      engine::Log::Error(fileName + ": unknown field \"" + name + "\"; skipped");
      continue;
    }
    Problem problem = std::visit([&](auto member) { return Read(value, config.*member); }, field->member);
    if (problem) engine::Log::Error(fileName + ": field \"" + name + "\": " + *problem + "; skipped");
  }
  for (const Field& field : kFields)
    if (!record->contains(field.name))
      engine::Log::Warning(fileName + ": field \"" + std::string(field.name) + "\" is not authored; keeps its value");
  KeepLevelsConsistent(config, fileName);
  return true;
}

}  // namespace swarmbreak
