#pragma once
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"
#include "progression/ChapterChest.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace swarmbreak {

// One survival chest of the chest panel: its milestone, its reward, and the
// claim button or the claimed mark once the milestone is reached.
class ItemChapterChest : public engine::Component {
 public:
  static void Fields(engine::FieldList<ItemChapterChest>& f);

  void Awake() override;
  // `onNextChapter` runs after every claim: the panel then shows the next
  // chest as claimable, or the next chapter's chests.
  void Init(int chapterLevel, const ChapterChest& chest, std::function<void()> onNextChapter);

  engine::Label* tmpTitle = nullptr;
  engine::Label* tmpDescriptions = nullptr;
  engine::Label* tmpRewardCount = nullptr;
  engine::Image* imgRewardIcon = nullptr;
  engine::Image* bgIcon = nullptr;
  engine::Button* btnClaim = nullptr;
  engine::Entity* goComplete = nullptr;
  engine::Entity* goLocked = nullptr;  // the milestone not reached yet
  engine::Entity* goGlow = nullptr;    // the chest shines while it can be claimed
  engine::RectTransform* tfLid = nullptr;  // thrown open once claimed
  bool isClickClaim = false;
  ChapterChest chapterChest;
  std::function<void()> OnNextChapter;

 void ShowState();

  static constexpr float kOpenLidAngle = 28;
  static constexpr float kOpenLidRise = 30;

 private:
  void Claim();

  std::optional<float> lidShut_;  // where the authored lid sits
};

}  // namespace swarmbreak
