#pragma once
#include <cstdint>
#include <string>

#include "common/EventParam.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Button;
class Entity;
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

class PlayerSaveData;

// The frame around every home screen: the top bar with the account level and
// its experience bar, stamina (with the count-down to the next point while it
// refills), gems and gold, and the footer with the main buttons.
class MenuPopup : public engine::Component {
 public:
  static void Fields(engine::FieldList<MenuPopup>& f);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The share of the bar filled by `exp` of `need`, 0 when nothing is needed.
  static float ExpFill(int exp, int need);
  // "09:05": minutes and seconds with two digits each; hours are not shown.
  static std::string CountDownText(int64_t seconds);

  engine::Label* tmpLevel = nullptr;
  engine::Image* imgExp = nullptr;
  engine::Label* tmpStamina = nullptr;
  engine::Label* tmpStaminaTimer = nullptr;
  engine::Label* tmpGem = nullptr;
  engine::Label* tmpGold = nullptr;
  engine::Entity* goFooter = nullptr;
  engine::Entity* goFooterBg = nullptr;
  engine::Button* btnShop = nullptr;
  engine::Button* btnBag = nullptr;
  engine::Button* btnPlay = nullptr;
  engine::Button* btnChallenges = nullptr;
  engine::Button* btnTalent = nullptr;
  engine::Button* btnBuyGem = nullptr;
  engine::Button* btnBuyStamina = nullptr;
  engine::Button* btnBuyGold = nullptr;

 private:
  void ConnectButtons();
  void ShowLevel();
  void ShowCurrencies();
  void RefillTick();
  void ShowTimer(bool shown);
  void OnItemChange(engine::Component*, const EventParam&) { ShowCurrencies(); }
  void OnAccountExp(engine::Component*, const EventParam&) { ShowLevel(); }
  void OnChapterChest(engine::Component*, const EventParam& param);
  void OnTick(engine::Component*, const EventParam&) { RefillTick(); }
  void OnStartMine(engine::Component*, const EventParam&) { ShowTimer(true); }
  void OnFinishMine(engine::Component*, const EventParam&) { ShowTimer(false); }
};

}  // namespace swarmbreak
