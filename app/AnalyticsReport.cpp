/*
 * Tallies a list of analytics events in one pass and prints the tallies as plain text. A
 * recognised event name picks the counter, and the event's parameters, read through helpers that
 * substitute a default, pick the key within it. The counters are maps, so rows come out in key
 * order, except that skills and purchases are sorted again by count. Events with other names only
 * add to the total on the first line.
 */
#include "app/AnalyticsReport.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <string_view>
#include <utility>

namespace swarmbreak {
namespace {
constexpr std::string_view kStarted = "MISSION_STARTED_";
constexpr std::string_view kCompleted = "MISSION_COMPLETED";
constexpr std::string_view kTitleMark = " CHAPTER_NAME_";

struct ChapterRuns {
  std::string title;
  int started = 0;
  int cleared = 0;
};

// Events from older builds may lack a parameter; they count under 0 or "?".
long long IntParam(const engine::AnalyticsEvent& event, const char* name) {
  const auto& params = event.params;
  // The contains test has to come before the subscript, because reading a missing key of a const
  // object is undefined. A float such as 3.0 is not an integer here and gives 0.
  if (!params.is_object() || !params.contains(name) || !params[name].is_number_integer()) return 0;
  return params[name].get<long long>();
}

std::string TextParam(const engine::AnalyticsEvent& event, const char* name) {
  const auto& params = event.params;
  if (!params.is_object() || !params.contains(name) || !params[name].is_string()) return "?";
  return params[name].get<std::string>();
}

// "MISSION_STARTED_2 CHAPTER_NAME_Docks" gives "Docks"; a name without the mark gives an empty
// title.
std::string TitleOf(std::string_view name) {
  const size_t at = name.find(kTitleMark);
  return at == std::string_view::npos ? std::string() : std::string(name.substr(at + kTitleMark.size()));
}

// One printf-formatted line of the report.
std::string Line(const char* format, ...) {
  // A longer line is cut at 255 characters, since vsnprintf keeps one byte for the terminator.
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return std::string(text) + "\n";
}

// Most picked first; equal counts by name.
std::vector<std::pair<std::string, int>> ByCount(const std::map<std::string, int>& counts) {
  std::vector<std::pair<std::string, int>> rows(counts.begin(), counts.end());
  // The map hands the rows over by name and the stable sort keeps that order among ties: a=2, b=5,
  // c=2 becomes b, a, c.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return rows;
}
}  // namespace

std::string AnalyticsReport(const std::vector<engine::AnalyticsEvent>& events) {
  std::map<long long, ChapterRuns> chapters;
  std::map<long long, int> deathsByMinute;
  std::map<std::string, int> skills;
  std::map<std::string, int> purchases;
  std::map<std::string, long long> spent;
  for (const engine::AnalyticsEvent& event : events) {
    const std::string_view name = event.name;
    if (name.starts_with(kStarted) || name.starts_with(kCompleted)) {
      ChapterRuns& runs = chapters[IntParam(event, "chapter")];
      // Each start or completion overwrites the title, so the chapter's last event in the list
      // decides it.
      runs.title = TitleOf(name);
      ++(name.starts_with(kStarted) ? runs.started : runs.cleared);
    } else if (name == "HERO_DIED") {
      ++deathsByMinute[IntParam(event, "minute")];
    } else if (name == "SKILL_PICKED") {
      ++skills[TextParam(event, "skill")];
    } else if (name == "ITEM_PURCHASED") {
      ++purchases[TextParam(event, "item")];
      // A purchase without a price adds 0 but still gives its currency a row.
      spent[TextParam(event, "currency")] += IntParam(event, "price");
    }
  }

  std::string out = Line("%zu events", events.size()) + "\nRuns per chapter\n";
  if (chapters.empty()) out += "  none\n";
  for (const auto& [chapter, runs] : chapters)
    out += Line("  chapter %lld %-24s %d started, %d cleared", chapter, runs.title.c_str(), runs.started, runs.cleared);
  out += "\nDeaths by minute\n";
  if (deathsByMinute.empty()) out += "  none\n";
  // Minute 7 prints as 07:00-07:59.
  for (const auto& [minute, deaths] : deathsByMinute)
    out += Line("  %02lld:00-%02lld:59  %d", minute, minute, deaths);
  out += "\nSkills picked\n";
  if (skills.empty()) out += "  none\n";
  for (const auto& [skill, count] : ByCount(skills)) out += Line("  %-28s %d", skill.c_str(), count);
  out += "\nPurchases\n";
  if (purchases.empty()) out += "  none\n";
  for (const auto& [item, count] : ByCount(purchases)) out += Line("  %-28s %d", item.c_str(), count);
  for (const auto& [currency, total] : spent) out += Line("  spent %lld %s", total, currency.c_str());
  return out;
}

}  // namespace swarmbreak
