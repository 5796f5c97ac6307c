#pragma once

namespace swarmbreak {

// Everything on the field that has hit points: the hit-point bar follows it.
class IAlive {
 public:
  virtual ~IAlive() = default;
  virtual int HpRemaining() const = 0;
  virtual void SetHpRemaining(int value) = 0;
  virtual int HpMax() const = 0;
  virtual void SetHpMax(int value) = 0;
};

}  // namespace swarmbreak
