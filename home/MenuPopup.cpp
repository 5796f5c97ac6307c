/*
 * Keeps the home screen's top bar and footer in step with the player's profile. Awake connects the
 * buttons, Start opens the campaign screen and draws the first values, and after that event
 * listeners update the parts they concern. The listeners live from OnEnable to OnDisable, so a
 * disabled menu gets no updates through them. The redraws fetch the profile afresh each time, and
 * without one they leave the texts alone.
 */
#include "home/MenuPopup.h"

#include <algorithm>
#include <cstdio>

#include "common/EventDispatcher.h"
#include "common/Extensions.h"
#include "common/GameConfigData.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/ClickSound.h"
#include "home/UIManagerHome.h"
#include "progression/GameData.h"

namespace swarmbreak {
namespace {

// The returned pointer belongs to GameData. Callers fetch it for each use instead of keeping it,
// and have to handle null.
PlayerSaveData* Profile() {
  GameData* data = GameData::Instance();
  return data && data->playerData ? &data->playerData->saveData : nullptr;
}

void SetMenuText(engine::Label* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void OpenHome(PopupType type, bool isOverride) {
  if (UIManagerHome* home = UIManagerHome::Instance()) home->Open(type, isOverride);
}

// Wraps `action` so that the click sound plays first. The action is moved into the listener, which
// outlives this call.
void Connect(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  button->AddListener([action = std::move(action)] {
    PlayClickSound();
    action();
  });
}

}  // namespace

void MenuPopup::Fields(engine::FieldList<MenuPopup>& f) {
  f.Field("tmpLevel", &MenuPopup::tmpLevel).Field("imgExp", &MenuPopup::imgExp);
  f.Field("tmpStamina", &MenuPopup::tmpStamina).Field("tmpStaminaTimer", &MenuPopup::tmpStaminaTimer);
  f.Field("tmpGem", &MenuPopup::tmpGem).Field("tmpGold", &MenuPopup::tmpGold);
  f.Field("goFooter", &MenuPopup::goFooter).Field("goFooterBg", &MenuPopup::goFooterBg);
  f.Field("btnShop", &MenuPopup::btnShop).Field("btnBag", &MenuPopup::btnBag).Field("btnPlay", &MenuPopup::btnPlay);
  f.Field("btnChallenges", &MenuPopup::btnChallenges).Field("btnTalent", &MenuPopup::btnTalent);
  f.Field("btnBuyGem", &MenuPopup::btnBuyGem).Field("btnBuyStamina", &MenuPopup::btnBuyStamina);
  f.Field("btnBuyGold", &MenuPopup::btnBuyGold);
}

void MenuPopup::Awake() {
  ShowTimer(false);
  ConnectButtons();
}

void MenuPopup::ConnectButtons() {
  for (engine::Button* shop : {btnShop, btnBuyGem, btnBuyGold}) Connect(shop, [] { OpenHome(PopupType::SHOP, false); });
  Connect(btnBag, [] { OpenHome(PopupType::BAG, false); });
  Connect(btnPlay, [] { OpenHome(PopupType::CAMPAIGN, false); });
  Connect(btnBuyStamina, [] { OpenHome(PopupType::BUY_STAMINA, true); });
  for (engine::Button* later : {btnChallenges, btnTalent}) Connect(later, [] { UIManagerHome::ShowComingSoon(); });
}

// The count-down shows at once, not only from the first tick.
void MenuPopup::Start() {
  OpenHome(PopupType::CAMPAIGN, false);
  ShowLevel();
  ShowCurrencies();
  RefillTick();
}

void MenuPopup::OnEnable() {
  auto& bus = EventDispatcher::Instance();
  bus.RegisterListener(EventID::USER_ITEM_CHANGE, this, &MenuPopup::OnItemChange);
  bus.RegisterListener(EventID::USER_COLLECT_ACCOUNT_EXP, this, &MenuPopup::OnAccountExp);
  bus.RegisterListener(EventID::USER_OPEN_CHAPTER_CHEST, this, &MenuPopup::OnChapterChest);
  bus.RegisterListener(EventID::TIME_TICK_SECONDS, this, &MenuPopup::OnTick);
  bus.RegisterListener(EventID::USER_START_MINE_STAMINA, this, &MenuPopup::OnStartMine);
  bus.RegisterListener(EventID::USER_FINISH_MINE_STAMINA, this, &MenuPopup::OnFinishMine);
}

// Removes everything registered under `this` in one call, so a listener added in OnEnable needs no
// line of its own here.
void MenuPopup::OnDisable() { EventDispatcher::Instance().RemoveListeners(this); }

float MenuPopup::ExpFill(int exp, int need) {
  // Guards the division. The clamp below keeps surplus experience at a full bar: 150 of 100 gives
  // 1, while 30 of 120 gives 0.25.
  if (need == 0) return 0;
  return std::clamp(static_cast<float>(exp) / static_cast<float>(need), 0.0f, 1.0f);
}

std::string MenuPopup::CountDownText(int64_t seconds) {
  const int64_t left = std::max<int64_t>(seconds, 0);
  // Two digits, a colon, two digits and the closing zero take 6 bytes. Both parts are cut to 0..59
  // below, so the text fits: 3725 seconds are 62 minutes and 5 seconds, 62 % 60 is 2, and the text
  // is 02:05.
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(left / 60 % 60), static_cast<int>(left % 60));
  return text;
}

void MenuPopup::ShowLevel() {
  PlayerSaveData* profile = Profile();
  if (!profile) return;
  SetMenuText(tmpLevel, std::to_string(profile->AccountLevel));
  if (imgExp) imgExp->fillAmount = ExpFill(profile->AccountExp, profile->GetExpAccountLevelup(profile->AccountLevel));
}

void MenuPopup::ShowCurrencies() {
  PlayerSaveData* profile = Profile();
  if (!profile) return;
  SetMenuText(tmpGem, Extensions::ToShortString(profile->GetNumber(Currency::GEM)));
  SetMenuText(tmpGold, Extensions::ToShortStringK(profile->GetNumber(Currency::GOLD)));
  const GameConfigData* config = GameConfigData::Instance();
  SetMenuText(tmpStamina, std::to_string(profile->GetNumber(Currency::STAMINA)) + "/" +
                          std::to_string(config ? config->MaxStamina : 0));
}

void MenuPopup::RefillTick() {
  PlayerSaveData* profile = Profile();
  if (!profile || !profile->IsMineStamina()) return ShowTimer(false);
  profile->CalculateMineStamina();
  // CalculateMineStamina may bring the refill to its end, so the state is asked again instead of
  // trusting the check above.
  ShowTimer(profile->IsMineStamina());
  SetMenuText(tmpStaminaTimer, CountDownText(profile->SecondsToNextStamina()));
}

void MenuPopup::ShowTimer(bool shown) {
  if (tmpStaminaTimer) tmpStaminaTimer->entity().SetActive(shown);
}

void MenuPopup::OnChapterChest(engine::Component*, const EventParam& param) {
  // std::get_if gives null for a parameter of another type, and the footer then stays as it is.
  const bool* shown = std::get_if<bool>(&param);
  if (!shown) return;
  if (goFooter) goFooter->SetActive(*shown);
  if (goFooterBg) goFooterBg->SetActive(*shown);
}

}  // namespace swarmbreak
