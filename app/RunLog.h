#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "common/SkillEnums.h"
#include "engine/core/Entity.h"
#include "engine/core/WorldSystem.h"

namespace engine {
class World;
}

namespace swarmbreak {

struct RunSummary;

// The story of one run for the balance report, one JSON object a line: every
// second of game time the field and the hero (run clock, monsters alive,
// spawned and killed so far, hit points, attack, level, experience, gold, skills
// held), and between those the run's events as they happen: every level
// gained, every opening of the level-up chooser, each pick with the offer it
// was made from, deaths and revives, mini-bosses and bosses arriving and
// dying, and the run's end with the same numbers the summary line prints.
class RunLog : public engine::WorldSystem {
 public:
  explicit RunLog(engine::World& world) : world_(world) {}
  ~RunLog() override;
  // Also starts listening to the battle's events.
  bool Open(const std::string& path);
  int order() const override { return 1000; }
  void Render() override;
  void WriteEnd(const RunSummary& summary);

 private:
  void WriteSecond();
  void WatchChooser();
  void WatchMiniBoss();
  void WriteEvent(const char* name, const std::string& fields = {});
  void WritePick(SkillName pick);
  std::string SkillsHeld() const;
  std::string Offer() const;

  engine::World& world_;
  std::FILE* file_ = nullptr;
  long nextSecond_ = 0;
  bool chooserUp_ = false;
  int miniBossesSeen_ = 0;
  int chapter_ = 0;  // the chapter of the battle being told, 0 before one
  std::vector<engine::EntityRef> miniBosses_;  // on the field, not yet seen to die
};

}  // namespace swarmbreak
