#pragma once

namespace swarmbreak {

// A main weapon's attack cycle as the cooldown bar under the hero shows it.
class ICoolDown {
 public:
  virtual ~ICoolDown() = default;
  // Seconds of game time since the last attack ended; −∞ while an attack runs.
  virtual float TimeRemaining() const = 0;
  virtual void SetTimeRemaining(float value) = 0;
  // The current attack interval in seconds.
  virtual float TimeCoolDown() const = 0;
  virtual void SetTimeCoolDown(float value) = 0;
  // From the weapon's first level until it is disabled (an evolution replaced it).
  virtual bool IsEnable() const = 0;
  virtual void SetIsEnable(bool value) = 0;
};

}  // namespace swarmbreak
