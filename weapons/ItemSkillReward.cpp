/*
 * Plays one reward card as a chain started by Init: an optional rise, then the icon's slide, then
 * the content and a timed wait that ends in the finish callback. The spin runs beside that chain
 * and swaps in the skill's icon when it ends. The wait and the reader's press both lead to
 * HandOver, which lets one call through per Init. OnSkip sets isSkip, which closes both ways.
 */
#include "weapons/ItemSkillReward.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/ButtonLearnSkill.h"
#include "engine/core/Entity.h"
#include "engine/i18n/Localization.h"
#include "engine/templates/FieldCodec.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/GameData.h"

namespace swarmbreak {
namespace {

// Null when the game data, its static data or the skill's record is missing; the card then leaves
// its texts and icon image as they are.
const SkillData* RecordOf(SkillName skill) {
  GameData* data = GameData::Instance();
  return data && data->staticData ? data->staticData->skillsData.GetSkill(skill) : nullptr;
}

// The chest reads its texts in the player's language, as the skill chooser does.
std::string Localized(const std::string& term) {
  return term.empty() ? term : engine::Localization::Text(term);
}

}  // namespace

void ItemSkillReward::Fields(engine::FieldList<ItemSkillReward>& f) {
  f.Field("isMoveUp", &ItemSkillReward::isMoveUp).Field("moveX", &ItemSkillReward::moveX);
  f.Field("imgIcon", &ItemSkillReward::imgIcon);
  f.Field("tmpTitle", &ItemSkillReward::tmpTitle).Field("tmpContent", &ItemSkillReward::tmpContent);
  f.Field("highlights", &ItemSkillReward::highlights);
  f.Field("goContent", &ItemSkillReward::goContent).Field("goItem", &ItemSkillReward::goItem);
}

void ItemSkillReward::Init(const ElementSkillUIData& data, std::function<void()> finish) {
  elementData = data;
  action = std::move(finish);
  handedOver_ = false;
  const SkillData* skill = RecordOf(data.skillName);
  if (skill) ShowTexts(*skill);
  ShowPips();
  if (goContent) goContent->SetActive(false);
  // Spin does not hold up the next step. Its 0.8 seconds end before a 1.2 second rise does, but
  // outlast the 0.3 second slide of a card that does not rise.
  Spin(skill);
  if (isMoveUp) return Rise();
  SlideIcon();
}

void ItemSkillReward::ShowTexts(const SkillData& skill) {
  if (tmpTitle) tmpTitle->SetText(Localized(skill.nameSkill));
  if (!tmpContent) return;
  const auto& terms = skill.descriptionsLevelup;
  if (terms.empty()) return tmpContent->SetText("");
  // A level past the authored texts (the meat, granted again and again) reads the last one.
  const int index = std::clamp(elementData.level - 1, 0, static_cast<int>(terms.size()) - 1);
  // With three terms, level 2 reads index 1, level 7 reads index 2 and level 0 reads index 0.
  tmpContent->SetText(Localized(terms[index]));
}

void ItemSkillReward::ShowPips() {
  for (int i = 0; i < static_cast<int>(highlights.size()); ++i) {
    engine::Image* pip = highlights[i];
    if (!pip) continue;
    // At level 3 of five pips, indexes 0 to 2 show and only index 2, the level just gained, gets
    // the punch.
    pip->entity().SetActive(i < elementData.level);
    if (i + 1 != elementData.level) continue;
    const engine::Vec3 punch(PipPunch, PipPunch, PipPunch);
    engine::Tweens::PunchScale(pip->transform(), punch, PipPunchSeconds, PipPunchSwings, 1)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetId(tweenId());
  }
}

// The interface draws flat, so a turn about the vertical axis shows as the
// icon's width following the cosine of the angle.
void ItemSkillReward::Spin(const SkillData* skill) {
  if (!goItem) return;
  goItem->SetActive(true);
  spinDegrees_ = 0;
  engine::Transform& item = goItem->transform();
  auto turn = [this, &item](float degrees) {
    // The angle is kept in a member because the tween reads its current value back, and a width
    // alone cannot tell 90 degrees from 270.
    spinDegrees_ = degrees;
    engine::Vec3 scale = item.localScale();
    // The width goes from 1 at 0 degrees through 0 at 90 to -1 at 180. The full 720 degrees make
    // two turns and end at width 1 again.
    scale.x = std::cos(degrees * std::numbers::pi_v<float> / 180);
    item.SetLocalScale(scale);
  };
  turn(0);
  engine::Tweens::To(goItem, [this] { return spinDegrees_; }, turn, SpinDegrees, SpinSeconds)
      .SetUpdate(true)
      .OnComplete([this, skill] {
        // The record is read when the spin ends, so it must stay valid until then.
        if (imgIcon && skill) imgIcon->sprite = skill->spriteIcon;
      });
}

void ItemSkillReward::Rise() {
  engine::RectTransform& card = engine::RectTransform::Of(entity());
  engine::Tweens::To(&entity(), [&card] { return card.anchoredPosition.y; },
                     [&card](float y) { card.anchoredPosition.y = y; }, RiseToY, RiseSeconds)
      .SetUpdate(true)
      .SetId(tweenId())
      .OnComplete([this] { SlideIcon(); });
}

void ItemSkillReward::SlideIcon() {
  // With no icon there is no slide to wait for, so the content shows at once.
  if (!goItem) return (void)StartRoutine(ShowContentThenHandOver());
  engine::RectTransform& icon = engine::RectTransform::Of(*goItem);
  engine::Tweens::To(goItem, [&icon] { return icon.anchoredPosition.x; },
                     [&icon](float x) { icon.anchoredPosition.x = x; }, moveX, SlideSeconds)
      .SetUpdate(true)
      .SetId(tweenId())
      .OnComplete([this] { StartRoutine(ShowContentThenHandOver()); });
}

engine::Routine ItemSkillReward::ShowContentThenHandOver() {
  if (goContent) goContent->SetActive(true);
  co_await engine::WaitRealMs(ReadMs);
  // Tested after the wait, since a skip can come while the card is being read.
  if (!isSkip) HandOver();
}

void ItemSkillReward::OnNextStep() {
  if (!isSkip) HandOver();
}

void ItemSkillReward::OnSkip() {
  engine::Tweens::Kill(tweenId());
  isSkip = true;
}

// Whatever asks first (the reader's press or the wait) hands over; the other
// finds it done.
void ItemSkillReward::HandOver() {
  if (handedOver_ || !action) return;
  // Set before the callback runs, so a request made from inside it returns at the check above.
  handedOver_ = true;
  // The callback may call Init on this card again and replace action; the copy keeps the running
  // one alive.
  const std::function<void()> finish = action;
  finish();
}

}  // namespace swarmbreak
