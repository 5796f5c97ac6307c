#pragma once

namespace swarmbreak {

// What the battle screen reads of the hero's progress: the experience inside
// the current level, the level, and the cost of the next one.
class ICanUpLevel {
 public:
  virtual ~ICanUpLevel() = default;
  virtual int CurrentExp() const = 0;
  virtual int CurrentLevel() const = 0;
  virtual int NextLevelExp() const = 0;
  // At the level cap no experience raises the level any more.
  virtual bool IsMaxLevel() const { return false; }
};

}  // namespace swarmbreak
