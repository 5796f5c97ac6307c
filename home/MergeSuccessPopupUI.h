#pragma once
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"
#include "engine/core/Component.h"
#include "progression/UserEquipment.h"

namespace engine {
class Button;
class Entity;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace swarmbreak {

class ItemInventory;

// What a merge made, over the merge screen: a burst in the new tier's
// colour behind the result, then, one after the other, its name, the old
// and new highest enchant level and the old and new stat. An auto merge
// shows its new items one by one instead. Paced on real time.
class MergeSuccessPopupUI : public engine::Component {
 public:
  static constexpr float itemH = 190;      // height of a row of results
  static constexpr int kPerRow = 5;
  static constexpr int kRowsAtFullSize = 4;  // more rows than this shrink the cells to fit
  static constexpr float kBurstMs = 700;     // the burst swells and settles
  static constexpr float kBreathMs = 1600;   // then breathes while the popup is up

  static void Fields(engine::FieldList<MergeSuccessPopupUI>& f);

  void Awake() override;
  void Update() override;

  // One merge: `input` as it was before it, `output` as it came out.
  void ShowOne(const UserEquipment& input, std::shared_ptr<UserEquipment> output);
  // The new items of an auto merge; stays hidden when there are none.
  void ShowMany(std::vector<std::shared_ptr<UserEquipment>> results);
  void Hide();
  bool IsShown() const;

  engine::RectTransform* tfContent = nullptr;  // the result container
  engine::Entity* goTitle = nullptr;
  engine::Entity* goSingle = nullptr;
  engine::Entity* goMany = nullptr;
  ItemInventory* itemOutput = nullptr;
  engine::Label* tmpName = nullptr;
  engine::Label* tmpOldMaxLevel = nullptr;
  engine::Label* tmpNewMaxLevel = nullptr;
  engine::Image* imgStat = nullptr;
  engine::Label* tmpOldStat = nullptr;
  engine::Label* tmpNewStat = nullptr;
  engine::RectTransform* tfResults = nullptr;  // holds the cells of an auto merge
  engine::TemplateRef prefabItem;
  engine::Image* imgBurst = nullptr;
  engine::Button* btnClose = nullptr;
  engine::Button* btnClose2 = nullptr;

 private:
  void Reset();
  void RiseOverTheFrame();
  void StartBurst(const engine::Color& color);
  void DestroyCells();
  void FitResults(int count);
  engine::Routine RevealOne(Rarity oldRarity, int inputLevel, std::shared_ptr<UserEquipment> output);
  engine::Routine RevealMany(std::vector<std::shared_ptr<UserEquipment>> results);

  engine::Vec2 contentOrigin_;
  engine::Vec2 resultCellSize_;  // as authored
  std::vector<engine::Entity*> cells_;
  float burstAgeMs_ = -1;  // below 0: no burst
};

}  // namespace swarmbreak
