#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class KeyValueStore;
}

namespace swarmbreak {

class TutorialLevel;

// The first home screen's walk through the game. It is shown once per
// installation: the progress is stored, and made durable, the moment the
// first level shows, so a player who quits half-way is not shown it again.
class Tutorial : public engine::Component {
 public:
  static constexpr std::string_view TypeName = "Tutorial";
  static constexpr const char* kProgressKey = "tutprogress";

  static void Fields(engine::FieldList<Tutorial>& f);
  // The profile store; none: the tutorial is never shown.
  static void UseStore(engine::KeyValueStore* store);
  // 0: not shown yet; 1: the first level has been shown.
  static int ProgressTut();
  static void SetProgressTut(int progress);
  // The first tutorial is on screen, or still to come on the first home
  // screen: what would open over it waits.
  static bool InTheWay();

  void Start() override;
  void OnDestroy() override;

  std::vector<TutorialLevel*> tutLevels;
};

}  // namespace swarmbreak
