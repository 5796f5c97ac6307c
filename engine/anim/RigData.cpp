/*
 * Turns a rig's JSON into bones, slots and animations that refer to each other by index instead of
 * by name. Parse reads bones, then slots, then animations, because each stage looks names up in
 * the lists filled before it. Faults go to the BindContext, with nested FieldScope objects marking
 * the place, and the readers then carry on with the next element where they can. One pass can
 * therefore report several faults, and a rig that had faults may come back incomplete.
 */
#include "engine/anim/RigData.h"

#include <algorithm>

#include "engine/templates/FieldCodec.h"

namespace engine {

// Linear search; the first match wins, and -1 means none. ReadBones relies on it seeing just the
// bones added so far.
int RigData::FindBone(std::string_view bone) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == bone) return static_cast<int>(i);
  return -1;
}

int RigData::FindSlot(std::string_view slot) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == slot) return static_cast<int>(i);
  return -1;
}

// The pointer leads into the animations vector and AnimationState keeps it in its tracks, so that
// list must not change while a rig is playing.
const RigData::Animation* RigData::FindAnimation(std::string_view animation) const {
  for (const auto& a : animations)
    if (a.name == animation) return &a;
  return nullptr;
}

namespace {

template <class V>
void ReadKeys(const Json& j, std::vector<RigData::Key<V>>& keys, BindContext& ctx) {
  if (!j.is_array()) return ctx.Fail("expected a list of keys");
  for (size_t i = 0; i < j.size(); ++i) {
    FieldScope item(ctx, IndexPart(i));
    const Json& k = j[i];
    if (!k.is_object() || !k.contains("time") || !k.contains("value")) {
      ctx.Fail("a key needs \"time\" and \"value\"");
      // A malformed key is dropped and the rest are still read, so each bad key gets its own
      // report.
      continue;
    }
    RigData::Key<V> key;
    FieldCodec<float>::Read(k["time"], key.time, ctx);
    // Starts from white, so anything the codec leaves unset stays white.
    if constexpr (std::is_same_v<V, Color>) key.value = Color::White();
    FieldCodec<V>::Read(k["value"], key.value, ctx);
    // SampleKeys scans forward and needs this order. Equal times are allowed and make a jump: with
    // keys at 0, 1, 1 and 2, sampling at exactly 1 gives the second of the pair, and no division
    // by a zero gap occurs.
    if (!keys.empty() && key.time < keys.back().time) ctx.Fail("keys must be in time order");
    keys.push_back(key);
  }
}

void ReadBones(const Json& j, RigData& rig, BindContext& ctx) {
  FieldScope scope(ctx, "bones");
  // Parse passes an empty array when the field is absent, so a rig without bones is reported here
  // as well.
  if (!j.is_array() || j.empty()) return ctx.Fail("a rig needs a list of bones");
  for (size_t i = 0; i < j.size(); ++i) {
    FieldScope item(ctx, IndexPart(i));
    const Json& b = j[i];
    RigData::Bone bone;
    if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) {
      ctx.Fail("a bone needs a name");
      continue;
    }
    bone.name = b["name"].get<std::string>();
    // The duplicate is still added, but lookups by name keep finding the first one.
    if (rig.FindBone(bone.name) >= 0) ctx.Fail("bone '" + bone.name + "' appears twice");
    if (auto p = b.find("parent"); p != b.end()) {
      // The bone itself is not in the list yet, so naming itself or a later bone fails. A stored
      // parent index is therefore lower than its child's, which lets SkeletonAnimation place bones
      // in one forward pass and ends its recursion up the chain. A failed lookup leaves -1, the
      // same as a root.
      bone.parent = p->is_string() ? rig.FindBone(p->get<std::string>()) : -1;
      if (bone.parent < 0) ctx.Fail("unknown parent bone (parents come before their children)");
    }
    if (auto v = b.find("position"); v != b.end()) FieldCodec<Vec2>::Read(*v, bone.position, ctx);
    if (auto v = b.find("rotation"); v != b.end()) FieldCodec<float>::Read(*v, bone.rotation, ctx);
    if (auto v = b.find("scale"); v != b.end()) FieldCodec<Vec2>::Read(*v, bone.scale, ctx);
    rig.bones.push_back(bone);
  }
}

void ReadSlots(const Json& j, RigData& rig, BindContext& ctx) {
  FieldScope scope(ctx, "slots");
  if (!j.is_array()) return ctx.Fail("expected a list of slots");
  for (size_t i = 0; i < j.size(); ++i) {
    FieldScope item(ctx, IndexPart(i));
    const Json& s = j[i];
    RigData::Slot slot;
    if (!s.is_object() || !s.contains("name") || !s.contains("bone")) {
      ctx.Fail("a slot needs a name and a bone");
      continue;
    }
    FieldCodec<std::string>::Read(s["name"], slot.name, ctx);
    std::string bone;
    FieldCodec<std::string>::Read(s["bone"], bone, ctx);
    slot.bone = rig.FindBone(bone);
    // Slots without a known bone are dropped, so the bone index of a stored slot can be used
    // without a range check when drawing.
    if (slot.bone < 0) {
      ctx.Fail("unknown bone '" + bone + "'");
      continue;
    }
    if (auto v = s.find("sprite"); v != s.end()) FieldCodec<std::string>::Read(*v, slot.sprite, ctx);
    if (auto v = s.find("color"); v != s.end()) FieldCodec<Color>::Read(*v, slot.color, ctx);
    rig.slots.push_back(slot);
  }
}

void ReadAnimation(const std::string& name, const Json& a, RigData& rig, BindContext& ctx) {
  RigData::Animation anim;
  anim.name = name;
  if (!a.is_object()) return ctx.Fail("expected an animation object");
  if (auto v = a.find("duration"); v != a.end()) FieldCodec<float>::Read(*v, anim.duration, ctx);
  if (auto bones = a.find("bones"); bones != a.end()) {
    FieldScope b(ctx, "bones");
    for (auto it = bones->begin(); it != bones->end(); ++it) {
      FieldScope one(ctx, it.key());
      RigData::BoneTimeline line;
      line.bone = rig.FindBone(it.key());
      // Unknown bones are skipped because AnimationState::Sample indexes its pose list with this
      // number unchecked; the slot lines below follow the same rule.
      if (line.bone < 0) {
        ctx.Fail("unknown bone");
        continue;
      }
      for (auto ch = it->begin(); ch != it->end(); ++ch) {
        FieldScope channel(ctx, ch.key());
        if (ch.key() == "translate") ReadKeys(*ch, line.translate, ctx);
        else if (ch.key() == "rotate") ReadKeys(*ch, line.rotate, ctx);
        else if (ch.key() == "scale") ReadKeys(*ch, line.scale, ctx);
        else ctx.Fail("unknown bone channel");
      }
      anim.bones.push_back(std::move(line));
    }
  }
  if (auto slots = a.find("slots"); slots != a.end()) {
    FieldScope s(ctx, "slots");
    for (auto it = slots->begin(); it != slots->end(); ++it) {
      FieldScope one(ctx, it.key());
      RigData::SlotTimeline line;
      line.slot = rig.FindSlot(it.key());
      if (line.slot < 0) {
        ctx.Fail("unknown slot");
        continue;
      }
      if (auto c = it->find("color"); c != it->end()) {
        FieldScope channel(ctx, "color");
        ReadKeys(*c, line.color, ctx);
      }
      anim.slots.push_back(std::move(line));
    }
  }
  if (auto events = a.find("events"); events != a.end()) {
    FieldScope e(ctx, "events");
    if (events->is_array()) {
      for (const auto& ev : *events) {
        RigData::Event event;
        if (ev.contains("time")) FieldCodec<float>::Read(ev["time"], event.time, ctx);
        if (ev.contains("name")) FieldCodec<std::string>::Read(ev["name"], event.name, ctx);
        if (event.name.empty()) ctx.Fail("an event needs a name");
        anim.events.push_back(event);
      }
      // Events, unlike keys, may be authored in any order. FireEvents tells them in list order,
      // and the stable sort keeps those with equal times as authored.
      std::stable_sort(anim.events.begin(), anim.events.end(),
                       [](const auto& x, const auto& y) { return x.time < y.time; });
    } else {
      ctx.Fail("expected a list of events");
    }
  }
  // Without an authored duration an animation lasts until its last key.
  if (anim.duration <= 0) {
    auto last = [&](const auto& keys) {
      // Looking at the last key is enough because keys are expected in time order.
      if (!keys.empty()) anim.duration = std::max(anim.duration, keys.back().time);
    };
    for (const auto& l : anim.bones) last(l.translate), last(l.rotate), last(l.scale);
    for (const auto& l : anim.slots) last(l.color);
    // Events count too: with the last key at 0.8 and an event at 1.2 the duration becomes 1.2, so
    // the event lies within the animation and gets told.
    for (const auto& ev : anim.events) anim.duration = std::max(anim.duration, ev.time);
  }
  rig.animations.push_back(std::move(anim));
}

}  // namespace

RigData RigData::Parse(std::string name, const Json& json, BindContext& ctx) {
  RigData rig;
  rig.name = std::move(name);
  if (!json.is_object()) {
    ctx.Fail("expected a rig object");
    return rig;
  }
  // Reports misspelt top-level fields, which would otherwise be ignored silently.
  for (auto it = json.begin(); it != json.end(); ++it)
    if (it.key() != "bones" && it.key() != "slots" && it.key() != "animations") {
      FieldScope scope(ctx, it.key());
      ctx.Fail("unknown rig field");
    }
  ReadBones(json.value("bones", Json::array()), rig, ctx);
  // Slots and animations are optional; a rig of bones alone is accepted.
  if (json.contains("slots")) ReadSlots(json["slots"], rig, ctx);
  if (auto anims = json.find("animations"); anims != json.end()) {
    FieldScope scope(ctx, "animations");
    for (auto it = anims->begin(); it != anims->end(); ++it) {
      FieldScope one(ctx, it.key());
      ReadAnimation(it.key(), it.value(), rig, ctx);
    }
  }
  return rig;
}

}  // namespace engine
