/*
 * Applies an authored JSON record to a GameConfigData through a table that pairs each field's name
 * with a member pointer and a range. Load has ReadRecord check the file as a whole first and
 * changes nothing when that fails. After that each entry stands alone: it is looked up in the
 * table, goes to the Read overload for its member's type and is logged and skipped if it does not
 * fit. A last step checks the one rule that spans two fields.
 */
#include "common/GameConfigReader.h"

#include <cmath>
#include <cstdint>
#include <fstream>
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
// A number's sane range (each entry's, for a list); a skill has none.
struct Range {
  // Doubles hold all the table's bounds exactly, so converting them to int64_t for the
  // whole-number readers loses nothing.
  double min = 0;
  double max = 0;
};
// One loadable member. The type held in `member` decides which Read overload handles the JSON
// value.
struct Field {
  std::string_view name;
  FieldMember member;
  Range range;
};

constexpr double kMillion = 1e6;
constexpr double kBillion = 1e9;
// Amounts of a purse stay far from the limit of a 64-bit sum.
constexpr double kMostAmount = 1e12;
constexpr double kMinutesInAYear = 365.0 * 24 * 60;

// The member's own name becomes the JSON key, so renaming a member also changes what records must
// contain.
#define SWARMBREAK_CONFIG_FIELD(name, min, max) Field{#name, &GameConfigData::name, {min, max}}
// A member without a row here cannot be authored: Load reports its key as unknown and skips it.
const Field kFields[] = {
    SWARMBREAK_CONFIG_FIELD(StartAttack, 0, kBillion),
    SWARMBREAK_CONFIG_FIELD(StartHp, 1, kBillion),
    SWARMBREAK_CONFIG_FIELD(StartMoveSpeed, 0, 100),
    SWARMBREAK_CONFIG_FIELD(StartCriticalRate, 0, 100),
    SWARMBREAK_CONFIG_FIELD(StartCriticalDamage, 0, 1000),
    SWARMBREAK_CONFIG_FIELD(DefaultSkill, 0, 0),
    SWARMBREAK_CONFIG_FIELD(MaxLevel, 2, 10000),
    SWARMBREAK_CONFIG_FIELD(ExpLevel, 1, kBillion),
    SWARMBREAK_CONFIG_FIELD(MultiplyExp, 0, kMillion),
    SWARMBREAK_CONFIG_FIELD(PackageGold, 0, kBillion),
    SWARMBREAK_CONFIG_FIELD(PackageGold2, 0, kBillion),
    SWARMBREAK_CONFIG_FIELD(PackageGold3, 0, kBillion),
    SWARMBREAK_CONFIG_FIELD(BombMultiDamage, 0, kMillion),
    SWARMBREAK_CONFIG_FIELD(MaxChapter, 1, 999),
    SWARMBREAK_CONFIG_FIELD(MaxStamina, 0, kMillion),
    SWARMBREAK_CONFIG_FIELD(TimeMineStaminaMinutes, 1, kMinutesInAYear),
    SWARMBREAK_CONFIG_FIELD(StartAccountLevel, 1, 10000),
    SWARMBREAK_CONFIG_FIELD(StartAccountGold, 0, kMostAmount),
    SWARMBREAK_CONFIG_FIELD(StartAccountGem, 0, kMostAmount),
    SWARMBREAK_CONFIG_FIELD(StartChapterLevel, 1, 999),
    SWARMBREAK_CONFIG_FIELD(PriceDesign, 0, kMostAmount),
    SWARMBREAK_CONFIG_FIELD(PatrolStartLevel, 0, 10000),
    SWARMBREAK_CONFIG_FIELD(PatrolFirstRewardTimeMinutes, 0, kMinutesInAYear),
    SWARMBREAK_CONFIG_FIELD(PatrolQuickPatrolTimeMinutes, 0, kMinutesInAYear),
    SWARMBREAK_CONFIG_FIELD(PatrolMaxAfkTimeMinutes, 0, kMinutesInAYear),
};
#undef SWARMBREAK_CONFIG_FIELD

// Names the record's type and is no member of the config, so Load passes over it.
constexpr std::string_view kKindField = "kind";

// Each reader returns why the value does not fit, or nothing when it was read.
using Problem = std::optional<std::string>;

// Gives nothing for a value that is no integer or lies outside low to high, both included. A
// number written as 5.0 is parsed as floating point and refused.
std::optional<int64_t> WholeNumber(const Json& value, int64_t low, int64_t high) {
  if (value.is_number_unsigned()) {
    uint64_t u = value.get<uint64_t>();
    // Testing against `high` first keeps the cast to int64_t from overflowing. This needs a `high`
    // that is not negative, as in every row of the table.
    if (u > static_cast<uint64_t>(high) || static_cast<int64_t>(u) < low) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (!value.is_number_integer()) return std::nullopt;
  int64_t v = value.get<int64_t>();
  if (v < low || v > high) return std::nullopt;
  return v;
}

std::string BoundText(double bound) {
  // Whole bounds are written without decimals, so a limit of 1e9 reads 1000000000 in the log.
  if (bound == std::floor(bound)) return std::to_string(static_cast<int64_t>(bound));
  return Json(bound).dump();
}

std::string RangeText(Range range) { return BoundText(range.min) + " to " + BoundText(range.max); }

// The Read overloads assign `out` only once the value has passed the range test, because `out` is
// the live config member.
Problem Read(const Json& value, int& out, Range range) {
  auto v = WholeNumber(value, static_cast<int64_t>(range.min), static_cast<int64_t>(range.max));
  if (!v) return "expected a whole number from " + RangeText(range) + ", found " + value.dump();
  // The cast cannot cut anything off: the int rows have bounds of at most a billion, which fits in
  // 32 bits.
  out = static_cast<int>(*v);
  return std::nullopt;
}

Problem Read(const Json& value, int64_t& out, Range range) {
  auto v = WholeNumber(value, static_cast<int64_t>(range.min), static_cast<int64_t>(range.max));
  if (!v) return "expected a whole number from " + RangeText(range) + ", found " + value.dump();
  out = *v;
  return std::nullopt;
}

Problem Read(const Json& value, float& out, Range range) {
  // Written as a negated in-range test so that a NaN, which fails every comparison, is refused as
  // well.
  if (!value.is_number() || !(value.get<double>() >= range.min && value.get<double>() <= range.max))
    return "expected a number from " + RangeText(range) + ", found " + value.dump();
  out = value.get<float>();
  return std::nullopt;
}

Problem Read(const Json& value, SkillName& out, Range) {
  // The type is tested first because get<std::string>() throws on any other kind of value.
  if (!value.is_string()) return "expected a SkillName member name, found " + value.dump();
  if (!TryParse(value.get<std::string>(), out)) return "unknown SkillName member " + value.dump();
  return std::nullopt;
}

Problem Read(const Json& value, std::vector<int>& out, Range range) {
  if (!value.is_array()) return "expected a list of whole numbers, found " + value.dump();
  // Entries are gathered in a list of their own, so one bad entry leaves the old table whole: [10,
  // 0, 30] for ExpLevel stops at entry 1, since 0 is below the minimum of 1. An empty array passes
  // here and is caught by KeepLevelsConsistent.
  std::vector<int> entries(value.size());
  for (size_t i = 0; i < value.size(); ++i)
    if (auto problem = Read(value[i], entries[i], range)) return "entry " + std::to_string(i) + ": " + *problem;
  out = std::move(entries);
  return std::nullopt;
}

const Field* FindField(std::string_view name) {
  for (const Field& field : kFields)
    if (field.name == name) return &field;
  return nullptr;
}

// Returns the parsed object, or nothing after logging why the file as a whole cannot be used.
std::optional<Json> ReadRecord(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    engine::Log::Error(file.string() + ": cannot read the GameConfigData record");
    return std::nullopt;
  }
  // With exceptions switched off by the last argument, a syntax error comes back as a discarded
  // value, which the next test catches.
  Json record = Json::parse(in, nullptr, false);
  if (record.is_discarded() || !record.is_object()) {
    engine::Log::Error(file.string() + ": not a JSON object; GameConfigData keeps its values");
    return std::nullopt;
  }
  auto kind = record.find(kKindField);
  // The order matters: the iterator may be read only when the key was found, and the text only
  // when it is a string.
  if (kind == record.end() || !kind->is_string() || kind->get<std::string>() != GameConfigData::RecordKind) {
    engine::Log::Error(file.string() + ": field \"kind\" is not \"GameConfigData\"; record not applied");
    return std::nullopt;
  }
  return record;
}

// The hero reads the cost table up to entry MaxLevel − 2: a shorter table would
// be read past its end.
void KeepLevelsConsistent(GameConfigData& config, const std::string& file) {
  // A MaxLevel of 99 needs at least 98 entries, one for each step up; a longer table is accepted.
  // Adding to the size instead of subtracting from it avoids unsigned wrap-around.
  if (!config.ExpLevel.empty() && config.ExpLevel.size() + 1 >= static_cast<size_t>(config.MaxLevel)) return;
  engine::Log::Error(file + ": field \"ExpLevel\" has " + std::to_string(config.ExpLevel.size()) +
                     " entries, too few for MaxLevel " + std::to_string(config.MaxLevel) +
                     "; both keep their defaults");
  // Both values go back together, since a default beside an authored partner could still disagree.
  const GameConfigData defaults;
  config.MaxLevel = defaults.MaxLevel;
  config.ExpLevel = defaults.ExpLevel;
}

}  // namespace

// Returns false only when the whole record was refused. True does not mean that every field was
// taken: skipped ones show up in the log alone.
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
    Problem problem =
        std::visit([&](auto member) { return Read(value, config.*member, field->range); }, field->member);
    if (problem) engine::Log::Error(fileName + ": field \"" + name + "\": " + *problem + "; skipped");
  }
  // This second pass runs over the table instead of the record, as only the table knows which
  // fields are absent.
  for (const Field& field : kFields)
    if (!record->contains(field.name))
      engine::Log::Warning(fileName + ": field \"" + std::string(field.name) + "\" is not authored; keeps its value");
  // Must follow the loop, because MaxLevel and ExpLevel may each have been read, skipped or left
  // out.
  KeepLevelsConsistent(config, fileName);
  return true;
}

}  // namespace swarmbreak
