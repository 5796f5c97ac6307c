#pragma once

namespace swarmbreak {

// A boss that can leave the fight for a moment: while not visible it can
// neither be hit nor push.
class ICanInvisible {
 public:
  virtual ~ICanInvisible() = default;
  virtual void SetVisible(bool isVisible) = 0;
};

}  // namespace swarmbreak
