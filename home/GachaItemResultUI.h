#pragma once
#include <memory>
#include <vector>

#include "engine/templates/TemplateRef.h"
#include "home/GachaRevealFlow.h"
#include "progression/UserEquipment.h"
#include "shell/PopupUI.h"

namespace engine {
class Button;
class Entity;
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

class GachaRewardItemMini;

// What the boxes gave: the chest opens and each item comes up on its card,
// turning to show itself in its rarity's colour with a burst behind it; then
// the grid of everything. Skip jumps to the grid; close returns to the shop.
class GachaItemResultUI : public PopupUI {
 public:
  static void Fields(engine::FieldList<GachaItemResultUI>& f);

  void Awake() override;
  void Open() override;
  void Update() override;

  void Skip();
  const GachaRevealFlow& flow() const { return flow_; }

  engine::Entity* goChest = nullptr;
  engine::Entity* curItem = nullptr;  // the card
  engine::Image* imgBurst = nullptr;
  engine::Image* imgCardFrame = nullptr;
  engine::Image* imgCardIcon = nullptr;
  engine::Label* tmpCardTitle = nullptr;
  engine::Label* tmpCardRarity = nullptr;
  engine::Entity* tmpFinish = nullptr;
  engine::Entity* tfGrid = nullptr;
  engine::TemplateRef prefabMini;
  engine::Button* btnSkip = nullptr;
  engine::Button* btnClose = nullptr;
  float cardRise = 250;  // how far a card flies up from the chest

 private:
  void ShowCard(int index);
  void AnimateCard();
  void AddCell(int index);
  void ClearGrid();
  void CloseToShop();

  GachaRevealFlow flow_;
  std::vector<std::shared_ptr<UserEquipment>> resultData;
  std::vector<GachaRewardItemMini*> items;
  int cardShown_ = -1;
  float cardBaseY_ = 0;
};

}  // namespace swarmbreak
