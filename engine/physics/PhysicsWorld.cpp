#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/core/Entity.h"
#include "engine/core/JobSystem.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FourLanes.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RadixSort.h"
#include "engine/physics/RoomyVector.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeContact.h"
#include "engine/physics/SpringJoint2D.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.283185307179586f;
// Overlap left alone: pushing out the last hair makes packed crowds shiver.
constexpr float kAllowedOverlap = 0.005f;
// Share of the remaining overlap removed per pass; under 1 keeps piles calm.
constexpr float kPushShare = 0.8f;
// Solid pairs this close are handed to the push-apart too, so a monster
// pushed into a neighbour during the passes is pushed back in the same step.
constexpr float kSolverMargin = 0.1f;
constexpr float kGridMarginShare = 0.501f;
constexpr uint32_t kUnplaced = UINT32_MAX;
// Work per chunk when a pass is shared out between threads: enough that a
// chunk outweighs handing it over.
constexpr size_t kBodiesPerChunk = 2048;
constexpr size_t kCandidatesPerChunk = 4096;
constexpr size_t kSlotsPerChunk = 1024;
// Colliders from which on the step may share passes out.
constexpr size_t kSharedCrowd = 2048;

template <class T>
void AppendAll(std::vector<T>& to, const std::vector<T>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

WorldShape Inflated(WorldShape s, float by) {
  s.radius += by;
  s.halfSize += Vec2{by, by};
  return s;
}

bool Disjoint(const WorldShape& a, const WorldShape& b, ShapeContact& c) { return !ShapeContact::Test(a, b, c); }

}  // namespace

void PhysicsWorld::FixedStep() { Step(world_.clock().fixedDeltaTime); }

void PhysicsWorld::Step(float dt) {
  // Slots freed since the last step may still sit in the pair set; they are
  // handed out again only after this step's merge has dropped them.
  freedBeforeStep_.swap(freedDuringStep_);
  freedDuringStep_.clear();
  if (attachmentsDirty_) ResolveAttachments();
  // Sleeping workers wake more slowly than a shared pass runs: they are
  // woken a little ahead of each run of them.
  PrepareJobs();
  StartBodies(dt);
  PullSprings(dt);
  MoveBodies(dt);
  PlaceColliders();
  PrepareJobs();
  PlaceBodiesForPushing();
  FindPairs();
  PushApart();
  FinishBodies(dt);
  CollectChanges();
  freeSlots_.insert(freeSlots_.end(), freedBeforeStep_.begin(), freedBeforeStep_.end());
  freedBeforeStep_.clear();
  Deliver();
}

// ---- registration ----

uint32_t PhysicsWorld::TakeSlot(Collider& collider) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[slot] = {&collider, nextSerial_++};
  collider.slot_ = static_cast<int>(slot);
  if (inputs_.size() < slots_.size()) inputs_.resize(slots_.size());
  inputs_[slot].stale = true;
  return slot;
}

void PhysicsWorld::FreeSlot(Collider& collider) {
  const uint32_t slot = static_cast<uint32_t>(collider.slot_);
  slots_[slot].collider = nullptr;
  if (slot < listed_.size()) listed_[slot] = 0;
  freedDuringStep_.push_back(slot);
  collider.slot_ = -1;
}

void PhysicsWorld::AddCollider(Collider& collider) {
  if (collider.slot_ >= 0) return;
  collider.body_ = collider.entity().GetComponentInParent<Rigidbody2D>();
  TakeSlot(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  if (collider.slot_ >= 0) FreeSlot(collider);
}

void PhysicsWorld::AddBody(Rigidbody2D& body) {
  if (body.index_ >= 0) return;
  body.index_ = static_cast<int>(bodyList_.size());
  bodyList_.push_back(&body);
  bodies_.emplace_back();
  // Its colliders may have been listed without it while it was off.
  ForgetContactsOf(body);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
  if (body.index_ < 0) return;
  const int index = body.index_;
  const int last = static_cast<int>(bodyList_.size()) - 1;
  bodyList_[index] = bodyList_[last];
  bodies_[index] = bodies_[last];
  bodyList_[index]->index_ = index;
  bodyList_.pop_back();
  bodies_.pop_back();
  body.index_ = -1;
  ForgetContactsOf(body);
}

void PhysicsWorld::ForgetBody(Rigidbody2D& body) {
  RemoveBody(body);
  for (Slot& s : slots_)
    if (s.collider && s.collider->body_ == &body) {
      s.collider->body_ = nullptr;
      ColliderChanged(*s.collider);
    }
  for (SpringJoint2D* joint : joints_)
    if (joint->connectedBody == &body) joint->connectedBody = nullptr;
  attachmentsDirty_ = true;
}

// A collider whose body goes off or on starts over in a fresh slot, so its
// old pairs end silently and any overlap afterwards is a new enter. Its
// colliders sit on its entity and below (a collider belongs to the nearest
// body up its parents), so only that tree is searched, not every collider.
void PhysicsWorld::ForgetContactsOf(Rigidbody2D& body) {
  moving_.clear();
  body.entity().GetComponentsInChildren(moving_, true);
  std::erase_if(moving_, [&](const Collider* c) { return c->slot_ < 0 || c->body_ != &body; });
  Reslot();
}

void PhysicsWorld::ResolveAttachments() {
  attachmentsDirty_ = false;
  moving_.clear();
  for (const Slot& s : slots_) {
    Collider* c = s.collider;
    if (!c) continue;
    Rigidbody2D* body = c->entity().GetComponentInParent<Rigidbody2D>();
    if (body == c->body_) continue;
    c->body_ = body;
    moving_.push_back(c);
  }
  Reslot();
}

void PhysicsWorld::Reslot() {
  for (Collider* c : moving_) {
    FreeSlot(*c);
    TakeSlot(*c);
  }
  moving_.clear();
}

void PhysicsWorld::AddJoint(SpringJoint2D& joint) {
  if (joint.index_ >= 0) return;
  joint.index_ = static_cast<int>(joints_.size());
  joints_.push_back(&joint);
}

void PhysicsWorld::RemoveJoint(SpringJoint2D& joint) {
  if (joint.index_ < 0) return;
  joints_.erase(joints_.begin() + joint.index_);
  for (size_t i = joint.index_; i < joints_.size(); ++i) joints_[i]->index_ = static_cast<int>(i);
  joint.index_ = -1;
}

// ---- the step ----

void PhysicsWorld::StartBodies(float dt) {
  for (size_t i = 0; i < bodyList_.size(); ++i) {
    Rigidbody2D& body = *bodyList_[i];
    BodyState& s = bodies_[i];
    s.start = body.transform().position().xy();
    s.inverseMass = body.inverseMass();
    s.listens = HasListener(body.entity());
    if (body.isDynamic()) {
      s.motion = body.velocity;
    } else {
      // A body the game moves by hand still drags its springs along.
      s.motion = s.stepped && dt > 0 ? (s.start - s.end) / dt : body.velocity;
      if (body.bodyType == BodyType::Kinematic && body.velocity != Vec2{}) s.motion = body.velocity;
    }
  }
}

// Soft distance constraint on velocities (stable at any stiffness for the
// fixed step): the spring's frequency and damping give its softness.
void PhysicsWorld::PullSprings(float dt) {
  for (SpringJoint2D* joint : joints_) {
    Rigidbody2D* self = joint->entity().GetComponent<Rigidbody2D>();
    Rigidbody2D* anchor = joint->connectedBody;
    if (!self || !anchor || self->index_ < 0 || anchor->index_ < 0 || self == anchor) continue;
    BodyState& a = bodies_[self->index_];
    BodyState& b = bodies_[anchor->index_];
    const float inverseSum = a.inverseMass + b.inverseMass;
    if (inverseSum <= 0 || dt <= 0) continue;
    Vec2 d = b.start - a.start;
    float length = d.Magnitude();
    Vec2 n = length > 1e-6f ? d / length : Vec2{0, 1};
    float stretch = length - joint->distance;
    float softness = 0, bias = stretch / dt;
    if (joint->frequency > 0) {
      const float mass = 1.0f / inverseSum;
      const float omega = kTwoPi * joint->frequency;
      const float stiffness = mass * omega * omega;
      const float damping = 2.0f * mass * joint->dampingRatio * omega;
      softness = 1.0f / (dt * (damping + dt * stiffness));
      bias = stretch * dt * stiffness * softness;
    }
    const float closing = (b.motion - a.motion).Dot(n);
    const float impulse = -(closing + bias) / (inverseSum + softness);
    a.motion -= n * (impulse * a.inverseMass);
    b.motion += n * (impulse * b.inverseMass);
  }
}

bool PhysicsWorld::Shares(size_t count, size_t chunk) const {
  return jobs_ && jobs_->workerCount() > 0 && count >= 2 * chunk;
}

void PhysicsWorld::PrepareJobs() {
  if (jobs_ && jobs_->workerCount() > 0 && slots_.size() >= kSharedCrowd) jobs_->Prepare();
}

// Each body moves on its own, so the bodies may be shared out. Starting and
// finishing them stays on one thread: both go through the transforms, which
// a parent and its children share.
void PhysicsWorld::MoveBodies(float dt) {
  auto move = [&](size_t, size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) MoveBody(i, dt);
  };
  if (Shares(bodyList_.size(), kBodiesPerChunk))
    jobs_->ParallelFor(bodyList_.size(), kBodiesPerChunk, move);
  else
    move(0, 0, bodyList_.size());
}

void PhysicsWorld::MoveBody(size_t i, float dt) {
  Rigidbody2D& body = *bodyList_[i];
  BodyState& s = bodies_[i];
  s.position = s.start;
  if (body.bodyType == BodyType::Dynamic) {
    s.motion += gravity * (body.gravityScale * dt);
    if (body.drag > 0) s.motion *= 1.0f / (1.0f + body.drag * dt);
    body.velocity = s.motion;
    s.position = s.start + s.motion * dt;
  } else if (body.bodyType == BodyType::Kinematic) {
    s.position = s.start + body.velocity * dt;
  }
  if (body.hasMoveTarget_ && body.bodyType != BodyType::Static) s.position = body.moveTarget_;
  body.hasMoveTarget_ = false;
}

void PhysicsWorld::PlaceColliders() {
  const size_t count = slots_.size();
  ResizeWithRoom(proxies_, count);
  AssignWithRoom(listed_, count, 0);
  AssignWithRoom(ears_, count, Ear{});
  ResizeWithRoom(attachments_, count);
  ResizeWithRoom(centersAfterStep_, count);
  ResizeWithRoom(probes_, count);
  ResizeWithRoom(pushSides_, count);
  ResizeWithRoom(items_, count);
  // Looked up once a step rather than once a collider.
  uint32_t meetsOfLayer[Layers::kCount];
  for (int layer = 0; layer < Layers::kCount; ++layer) meetsOfLayer[layer] = Layers::CollisionMask(layer);
  const size_t placed = Shares(count, kSlotsPerChunk) ? PlaceCollidersInChunks(meetsOfLayer)
                                                      : PlaceColliderRange(0, count, true, meetsOfLayer);
  items_.resize(placed);
  grid_.Build(items_);
}

// Shared out, each chunk of slots writes its colliders' records by slot and
// its grid items from the chunk's first slot on; the items are then closed
// up in chunk order, so they come out in slot order as on one thread. The
// inputs are brought up to date first, on one thread: a body's colliders
// share its entity and transform, whose caches fill as they are read.
size_t PhysicsWorld::PlaceCollidersInChunks(const uint32_t* meetsOfLayer) {
  const size_t count = slots_.size();
  for (uint32_t slot = 0; slot < count; ++slot) {
    ColliderInputs& in = inputs_[slot];
    if (in.stale && slots_[slot].collider) Refresh(in, *slots_[slot].collider);
  }
  const size_t chunks = JobSystem::ChunkCount(count, kSlotsPerChunk);
  ResizeWithRoom(itemsPerChunk_, chunks);
  jobs_->ParallelFor(count, kSlotsPerChunk, [&](size_t chunk, size_t begin, size_t end) {
    itemsPerChunk_[chunk] = PlaceColliderRange(begin, end, false, meetsOfLayer);
  });
  size_t placed = 0;
  for (size_t chunk = 0; chunk < chunks; ++chunk) {
    const size_t from = chunk * kSlotsPerChunk, n = itemsPerChunk_[chunk];
    if (placed != from) std::memmove(&items_[placed], &items_[from], n * sizeof(BroadphaseItem));
    placed += n;
  }
  return placed;
}

// Places the listed colliders of slots [begin, end) and writes their grid
// items from items_[begin] on; returns how many. Stale inputs are brought
// up to date on the way when `refresh` is set.
size_t PhysicsWorld::PlaceColliderRange(size_t begin, size_t end, bool refresh, const uint32_t* meetsOfLayer) {
  size_t placed = begin;
  for (size_t slot = begin; slot < end; ++slot) {
    const Collider* c = slots_[slot].collider;
    if (!c) continue;
    ColliderInputs& in = inputs_[slot];
    if (refresh && in.stale) Refresh(in, *c);
    Rigidbody2D* body = in.body;
    if (body && body->index_ < 0) continue;  // its body is off
    Proxy& p = proxies_[slot];
    p.shape = in.shape;
    p.entity = in.entity;
    p.trigger = in.trigger;
    const int layer = in.layer;
    p.layerBit = layer >= 0 && layer < Layers::kCount ? 1u << layer : 0u;
    if (body) {
      const BodyState& s = bodies_[body->index_];
      p.body = body->index_;
      // The same sums as the transforms work out, so the place is the same to the bit.
      Vec2 center = in.shape.center;
      if (!in.everyStep) {
        center = s.start;
        if (in.onChild) center = center + in.childPlace;
        if (in.offCentre) center = center + in.offset;
      }
      p.offset = center - s.start;
      p.shape.center = s.position + p.offset;
      p.moves = body->bodyType != BodyType::Static;
      p.dynamic = body->bodyType == BodyType::Dynamic;
    } else {
      p.body = -1;
      p.offset = {};
      p.moves = p.dynamic = false;
    }
    attachments_[slot] = {p.body, body ? p.offset : p.shape.center};
    const bool circle = p.shape.kind == ShapeKind::Circle;
    // Field by field: built whole, the record is copied in two overlapping
    // halves, and the second waits on the first.
    PairProbe& probe = probes_[slot];
    probe.center = p.shape.center;
    probe.radius = p.shape.radius;
    probe.flags = static_cast<uint8_t>((p.trigger ? kTrigger : 0) | (p.moves ? kMoves : 0) | (p.dynamic ? kDynamic : 0) |
                                       (circle ? kCircle : 0) | (circle && body && p.offset == Vec2{} ? kCentred : 0));
    listed_[slot] = 1;
    ListenFor(static_cast<uint32_t>(slot), in, p.layerBit);
    // Each solid shape carries a hair over half the push-apart's margin, so
    // two meet in the grid about when they come within the margin, as a
    // pushed pair must, and rounding never leaves one out. A full margin on
    // each would bring twice the width of near pairs, only to be dropped.
    const float margin = p.trigger ? 0.0f : kSolverMargin * kGridMarginShare;
    BroadphaseItem& item = items_[placed++];
    item.box = p.shape.Bounds().Expanded(margin);
    item.center = p.shape.center;
    item.reach = circle ? p.shape.radius + margin : std::numeric_limits<float>::infinity();
    item.id = static_cast<uint32_t>(slot);
    item.layerBit = p.layerBit;
    item.meets = p.layerBit ? meetsOfLayer[layer] : 0u;
    item.owner = body ? reinterpret_cast<uintptr_t>(body) : reinterpret_cast<uintptr_t>(p.entity);
  }
  return placed - begin;
}

void PhysicsWorld::Refresh(ColliderInputs& in, const Collider& collider) const {
  const Entity& own = collider.entity();
  const Entity* bodyEntity = collider.body_ ? &collider.body_->entity() : nullptr;
  in.shape = collider.ComputeWorldShape();
  in.body = collider.body_;
  in.entity = &own;
  in.hears = collider.callbackLayers_.bits;
  in.layer = own.layer();
  in.trigger = collider.isTrigger_;
  in.listens = bodyEntity != &own && HasListener(own);
  in.onChild = bodyEntity && bodyEntity != &own;
  // Only its entity and its body's tell of their changes.
  in.everyStep = !bodyEntity || bodyEntity->transform().parent() ||
                 (in.onChild && own.transform().parent() != &bodyEntity->transform());
  in.stale = in.everyStep;
  if (in.everyStep) return;
  in.childPlace = in.onChild ? bodyEntity->transform().TransformOffset(own.transform().localPosition()) : Vec2{};
  in.offCentre = collider.offset_ != Vec2{};
  in.offset = in.offCentre ? own.transform().TransformOffset(Vec3(collider.offset_)) : Vec2{};
}

// Bodies take places for the push-apart in the grid's order, the first
// listed collider of each body deciding. The fixed spot sits past every
// place a body could take, so each collider's side is known in one pass.
void PhysicsWorld::PlaceBodiesForPushing() {
  AssignWithRoom(placeOfBody_, bodies_.size(), kUnplaced);
  bodyAtPlace_.clear();
  fixedPlace_ = static_cast<uint32_t>(bodies_.size());
  grid_.ForEachInCellOrder([&](uint32_t slot) {
    const int32_t body = attachments_[slot].body;
    if (body < 0) {
      pushSides_[slot] = {fixedPlace_, 0.0f};
      return;
    }
    if (placeOfBody_[body] == kUnplaced) {
      placeOfBody_[body] = static_cast<uint32_t>(bodyAtPlace_.size());
      bodyAtPlace_.push_back(static_cast<uint32_t>(body));
    }
    pushSides_[slot] = {placeOfBody_[body], bodies_[body].inverseMass};
  });
}

// The grid hands over the pairs that may meet in slot order; each is
// tested exactly here. Keys come out sorted, and solid pairs reach the
// push-apart in slot order.
void PhysicsWorld::FindPairs() {
  currentKeys_.clear();
  pushPairs_.clear();
  offsetCirclePairs_.clear();
  offsetPairs_.clear();
  // Pairs go in half the width while the slots allow it, so that a packed
  // crowd's pairs stay in the processor's cache through the search, the
  // sort and the checks.
  if (grid_.pairBits() <= 32)
    TestCandidates(narrowCandidates_, narrowScratch_);
  else
    TestCandidates(candidates_, sortScratch_);
}

// Inlined into the search: a packed crowd adds a push pair for nearly
// every candidate, and the rarer pairs set off their bodies go apart.
[[gnu::always_inline]] inline void PhysicsWorld::AddPushPair(uint32_t a, uint32_t b, const FoundPairs& found) {
  const PushSide sa = pushSides_[a], sb = pushSides_[b];
  const float total = sa.inverseMass + sb.inverseMass;
  if (total <= 0) return;
  const PairProbe& pa = probes_[a];
  const PairProbe& pb = probes_[b];
  const PushPair pair{sa.place, sb.place, pa.radius + pb.radius,
                      // Exactly 0 or kPushShare when one side does not give way.
                      kPushShare * (sa.inverseMass / total)};
  if (pa.flags & pb.flags & kCentred)
    found.centred.push_back(pair);
  else
    AddOffsetPushPair(a, b, pair, found);
}

void PhysicsWorld::AddOffsetPushPair(uint32_t a, uint32_t b, const PushPair& pair, const FoundPairs& found) {
  const Proxy& xa = proxies_[a];
  const Proxy& xb = proxies_[b];
  const Vec2 offsetA = xa.body >= 0 ? xa.offset : xa.shape.center, offsetB = xb.body >= 0 ? xb.offset : xb.shape.center;
  if (probes_[a].flags & probes_[b].flags & kCircle)
    found.offsetCircles.push_back({pair.placeA, pair.placeB, pair.reach, pair.shareA, offsetA, offsetB});
  else
    found.others.push_back({pair, offsetA, offsetB, a, b, false, {1, 0}});
}

PhysicsWorld::FoundPairs PhysicsWorld::FoundPairLists::Cleared(size_t candidates) {
  contacts.clear();
  centred.clear();
  offsetCircles.clear();
  others.clear();
  contacts.reserve(candidates);
  centred.reserve(candidates);
  offsetCircles.reserve(candidates);
  others.reserve(candidates);
  return {contacts, centred, offsetCircles, others};
}

// Shared out, each chunk of the sorted candidates fills lists of its own,
// joined in chunk order: the same lists in the same order as on one thread.
template <class Key>
void PhysicsWorld::TestCandidates(std::vector<Key>& candidates, std::vector<Key>& scratch) {
  const int shift = grid_.FindPairs(candidates, jobs_);
  RadixSort(candidates, scratch);
  if (!Shares(candidates.size(), kCandidatesPerChunk)) {
    TestCandidateRange(candidates.data(), candidates.size(), shift,
                       FoundPairs{currentKeys_, pushPairs_, offsetCirclePairs_, offsetPairs_});
    return;
  }
  const size_t chunks = JobSystem::ChunkCount(candidates.size(), kCandidatesPerChunk);
  if (foundPerChunk_.size() < chunks) foundPerChunk_.resize(chunks);
  jobs_->ParallelFor(candidates.size(), kCandidatesPerChunk, [&](size_t chunk, size_t begin, size_t end) {
    const FoundPairs found = foundPerChunk_[chunk].Cleared(kCandidatesPerChunk);
    TestCandidateRange(candidates.data() + begin, end - begin, shift, found);
  });
  for (size_t chunk = 0; chunk < chunks; ++chunk) {
    const FoundPairLists& found = foundPerChunk_[chunk];
    AppendAll(currentKeys_, found.contacts);
    AppendAll(pushPairs_, found.centred);
    AppendAll(offsetCirclePairs_, found.offsetCircles);
    AppendAll(offsetPairs_, found.others);
  }
}

template <class Key>
void PhysicsWorld::TestCandidateRange(const Key* candidates, size_t count, int shift, const FoundPairs& found) {
  const Key highMask = (Key(1) << shift) - 1;
  for (const Key* at = candidates; at != candidates + count; ++at) {
    const Key candidate = *at;
    const uint32_t lo = static_cast<uint32_t>(candidate >> shift), hi = static_cast<uint32_t>(candidate & highMask);
    const PairProbe& a = probes_[lo];
    const PairProbe& b = probes_[hi];
    const uint8_t either = a.flags | b.flags, both = a.flags & b.flags;
    const bool solid = !(either & kTrigger);
    // Two solid shapes that physics never moves have nothing to report.
    if (solid && !(either & kMoves)) continue;
    ShapeContact contact;
    const bool circles = both & kCircle;
    if (solid && (either & kDynamic)) {
      if (circles) {
        // The crowd's own case, worked out here without the general test.
        const float r = a.radius + b.radius + kSolverMargin;
        const Vec2 d = b.center - a.center;
        const float dist2 = d.SqrMagnitude();
        if (dist2 > r * r) continue;
        contact.depth = r - std::sqrt(dist2);
      } else if (Disjoint(proxies_[lo].shape, Inflated(proxies_[hi].shape, kSolverMargin), contact)) {
        continue;
      }
      AddPushPair(lo, hi, found);
      if (contact.depth < kSolverMargin) continue;  // near, not touching
    } else if (circles) {
      const float r = a.radius + b.radius;
      if ((b.center - a.center).SqrMagnitude() > r * r) continue;
    } else if (Disjoint(proxies_[lo].shape, proxies_[hi].shape, contact)) {
      continue;
    }
    RecordContact(lo, hi, solid, found.contacts);
  }
}

// Positional push-apart of touching solid pairs, split by inverse mass
// (static and kinematic bodies do not give way), a few Gauss-Seidel passes;
// then closing speeds along the normals are removed. Each pass takes the
// centred pairs in eight interleaved runs of slot order, then the other
// circle pairs and then the remaining pairs, each in slot order.
void PhysicsWorld::PushApart() {
  for (BodyState& s : bodies_) s.end = s.position;  // the positions before pushing
  ResizeWithRoom(pushed_, fixedPlace_ + 1);
  ResizeWithRoom(pushedMotion_, fixedPlace_ + 1);
  ResizeWithRoom(giveAt_, fixedPlace_ + 1);
  for (size_t place = 0; place < bodyAtPlace_.size(); ++place) {
    const BodyState& body = bodies_[bodyAtPlace_[place]];
    pushed_[place] = body.position;
    pushedMotion_[place] = body.motion;
    giveAt_[place] = body.inverseMass;
  }
  pushed_.back() = pushedMotion_.back() = {};
  giveAt_.back() = 0;
  // Blanks sit on the fixed spot, which no push moves, and never reach it.
  centredWaves_.Schedule(pushPairs_, 8, pushed_.size(), PushPair{fixedPlace_, fixedPlace_, 0.0f, 0.0f}, waveOfPlace_,
                         waveOfPair_);
  offsetCircleWaves_.Schedule(offsetCirclePairs_, 1, pushed_.size(),
                              OffsetCirclePair{fixedPlace_, fixedPlace_, 0.0f, 0.0f, {}, {}}, waveOfPlace_, waveOfPair_);
  ResizeWithRoom(offsetCircleNormals_, offsetCircleWaves_.size());
  for (int pass = 0; pass < solverIterations; ++pass) {
    PushCirclesPass(centredWaves_);
    PushCirclesPass(offsetCircleWaves_);
    for (OffsetPushPair& p : offsetPairs_) PushOffsetApart(p);
  }
  // Closing speeds go along the normals where the centred pairs ended, and
  // where the others last touched.
  for (size_t k = 0; k < pushPairs_.size(); ++k) {
    if (!centredWaves_.Touched(k)) continue;
    const PushPair& pair = pushPairs_[k];
    const Vec2 d = pushed_[pair.placeB] - pushed_[pair.placeA];
    const float dist = d.Magnitude();
    StopClosing(pair.placeA, pair.placeB, dist > 1e-6f ? d / dist : Vec2{1, 0});
  }
  for (size_t k = 0; k < offsetCirclePairs_.size(); ++k)
    if (offsetCircleWaves_.Touched(k))
      StopClosing(offsetCirclePairs_[k].placeA, offsetCirclePairs_[k].placeB,
                  offsetCircleNormals_[offsetCircleWaves_.At(k)]);
  for (const OffsetPushPair& p : offsetPairs_)
    if (p.touching) StopClosing(p.pair.placeA, p.pair.placeB, p.normal);
  for (size_t place = 0; place < bodyAtPlace_.size(); ++place) {
    BodyState& body = bodies_[bodyAtPlace_[place]];
    body.position = pushed_[place];
    body.motion = pushedMotion_[place];
  }
}

// The pairs of a wave share no body, so they are taken four at a time: the
// eight positions read, the four pushes worked out side by side, then
// written back. Each lane does exactly the sums of a single pair, so the
// outcome is the same to the last bit; the blanks that fill a wave's end
// sit on the fixed spot and push nothing. Centred pairs scale by the
// inverse distance; the others divide by it, as the general contact test does.
template <class Pair>
void PhysicsWorld::PushCirclesPass(PushWaves<Pair>& waves) {
  constexpr bool kOffsets = std::is_same_v<Pair, OffsetCirclePair>;
  // Apart from each other in memory, which the compiler cannot know: told
  // so, it keeps the pairs in registers across the writes.
  Vec2* __restrict position = pushed_.data();
  const Pair* __restrict pairs = waves.pairs();
  int32_t* __restrict touched = waves.touched();
  Vec2* __restrict normals = offsetCircleNormals_.data();
  const Float4 one = Splat4(1.0f), zero = Splat4(0.0f);
  for (size_t at = 0, count = waves.size(); at < count; at += 4) {
    const Pair* p = pairs + at;
    Vec2& a0 = position[p[0].placeA];
    Vec2& a1 = position[p[1].placeA];
    Vec2& a2 = position[p[2].placeA];
    Vec2& a3 = position[p[3].placeA];
    Vec2& b0 = position[p[0].placeB];
    Vec2& b1 = position[p[1].placeB];
    Vec2& b2 = position[p[2].placeB];
    Vec2& b3 = position[p[3].placeB];
    Float4 ax, ay, bx, by;
    Load4(a0, a1, a2, a3, ax, ay);
    Load4(b0, b1, b2, b3, bx, by);
    Float4 dx = bx - ax, dy = by - ay;
    if constexpr (kOffsets) {
      Float4 oax, oay, obx, oby;
      Load4(p[0].offsetA, p[1].offsetA, p[2].offsetA, p[3].offsetA, oax, oay);
      Load4(p[0].offsetB, p[1].offsetB, p[2].offsetB, p[3].offsetB, obx, oby);
      dx = (bx + obx) - (ax + oax);
      dy = (by + oby) - (ay + oay);
    }
    const Float4 reach{p[0].reach, p[1].reach, p[2].reach, p[3].reach};
    const Float4 shareA{p[0].shareA, p[1].shareA, p[2].shareA, p[3].shareA};
    const Float4 dist2 = dx * dx + dy * dy;
    const Mask4 near = dist2 < reach * reach;
    const Float4 dist = Sqrt4(dist2);
    const Mask4 apart = dist > 1e-6f;
    Float4 normalX, normalY;
    if constexpr (kOffsets) {
      const Float4 divisor = Select4(apart, dist, one);
      normalX = Select4(apart, dx / divisor, one);
      normalY = Select4(apart, dy / divisor, zero);
    } else {
      const Float4 inverse = one / Select4(apart, dist, one);
      normalX = Select4(apart, dx * inverse, one);
      normalY = Select4(apart, dy * inverse, zero);
    }
    // The overlap beyond the allowed, or 0, by mask: whether a pair of a
    // packed crowd touches is a coin toss the processor cannot guess.
    const Float4 gap = reach - dist - kAllowedOverlap;
    const Float4 depth = Select4(gap > 0.0f, gap, zero);
    const Float4 pushX = normalX * depth, pushY = normalY * depth;
    Mask4 touchedSoFar;
    std::memcpy(&touchedSoFar, touched + at, sizeof touchedSoFar);
    touchedSoFar |= near;
    std::memcpy(touched + at, &touchedSoFar, sizeof touchedSoFar);
    if constexpr (kOffsets) {
      Float4 lastX, lastY;
      Load4(normals[at], normals[at + 1], normals[at + 2], normals[at + 3], lastX, lastY);
      Store4(Select4(near, normalX, lastX), Select4(near, normalY, lastY), normals[at], normals[at + 1],
             normals[at + 2], normals[at + 3]);
    }
    Store4(ax - pushX * shareA, ay - pushY * shareA, a0, a1, a2, a3);
    Store4(bx + pushX * (kPushShare - shareA), by + pushY * (kPushShare - shareA), b0, b1, b2, b3);
  }
}

void PhysicsWorld::PushOffsetApart(OffsetPushPair& p) {
  Vec2* position = pushed_.data();
  WorldShape sa = proxies_[p.slotA].shape, sb = proxies_[p.slotB].shape;
  sa.center = position[p.pair.placeA] + p.offsetA;
  sb.center = position[p.pair.placeB] + p.offsetB;
  ShapeContact contact;
  if (Disjoint(sa, sb, contact)) return;
  p.touching = true;
  p.normal = contact.normal;
  const Vec2 push = contact.normal * std::max(0.0f, contact.depth - kAllowedOverlap);
  position[p.pair.placeA] -= push * p.pair.shareA;
  position[p.pair.placeB] += push * (kPushShare - p.pair.shareA);
}

void PhysicsWorld::StopClosing(uint32_t placeA, uint32_t placeB, Vec2 normal) {
  const float wa = giveAt_[placeA], wb = giveAt_[placeB];
  Vec2& a = pushedMotion_[placeA];
  Vec2& b = pushedMotion_[placeB];
  const float closing = (b - a).Dot(normal);
  if (closing >= 0) return;
  const float impulse = -closing / (wa + wb);
  if (wa > 0) a -= normal * (impulse * wa);
  if (wb > 0) b += normal * (impulse * wb);
}

void PhysicsWorld::FinishBodies(float) {
  largestPush_ = 0;
  for (size_t i = 0; i < bodyList_.size(); ++i) {
    Rigidbody2D& body = *bodyList_[i];
    BodyState& s = bodies_[i];
    largestPush_ = std::max(largestPush_, std::max(std::abs(s.position.x - s.end.x), std::abs(s.position.y - s.end.y)));
    if (body.isDynamic()) body.velocity = s.motion;
    if (s.position != s.start) body.transform().SetPosition2D(s.position);
    s.end = s.position;
    s.stepped = true;
  }
  // Queries after the step see the shapes where the bodies ended.
  for (uint32_t slot = 0; slot < slots_.size(); ++slot)
    if (listed_[slot]) {
      const Attachment& a = attachments_[slot];
      centersAfterStep_[slot] = a.body >= 0 ? bodies_[a.body].position + a.offset : a.offset;
    }
}

void PhysicsWorld::CollectChanges() {
  events_.clear();
  pairs_.Advance(currentKeys_, [&](uint64_t key, PairChange change) {
    const uint32_t a = ContactPairSet::LowSlot(key), b = ContactPairSet::HighSlot(key);
    if (!(Told(a, b) | Told(b, a))) return;
    const bool solid = ContactPairSet::Solid(key);
    ContactKind kind{};  // every change is named below
    switch (change) {
      case PairChange::Began:
        kind = solid ? ContactKind::CollisionEnter : ContactKind::TriggerEnter;
        break;
      case PairChange::Continued:
        kind = solid ? ContactKind::CollisionStay : ContactKind::TriggerStay;
        break;
      case PairChange::Ended:
        // Only two colliders still in play part with a notice; one switched
        // off has already been forgotten.
        if (solid || !listed_[a] || !listed_[b]) return;
        kind = ContactKind::TriggerExit;
        break;
    }
    events_.push_back({a, b, slots_[a].serial, slots_[b].serial, kind});
  });
}

// Both sides of a contact are told, even when the first one switches its
// collider off in its hook (a pick-up takes itself out on its first touch,
// and the collector must still hear of it); later contacts of a collider
// switched off are dropped. A collider destroyed in a hook is never named
// again.
void PhysicsWorld::Deliver() {
  delivering_ = true;
  for (const ContactEvent& e : events_) {
    if (!Valid(e.a, e.serialA) || !Valid(e.b, e.serialB)) continue;
    Collider& a = *slots_[e.a].collider;
    Collider& b = *slots_[e.b].collider;
    gone_.clear();
    if (Told(e.a, e.b)) Tell(a, b, e.kind);
    if (Told(e.b, e.a) && !Gone(&a) && !Gone(&b)) Tell(b, a, e.kind);
  }
  gone_.clear();
  delivering_ = false;
}

void PhysicsWorld::ListenFor(uint32_t slot, const ColliderInputs& in, uint32_t layerBit) {
  const bool listens = in.listens || (in.body && bodies_[in.body->index_].listens);
  ears_[slot] = {layerBit, in.hears, listens ? in.hears : 0u};
}

bool PhysicsWorld::HasListener(const Entity& entity) { return entity.PartsTake(Component::kContactHooks); }

void PhysicsWorld::ColliderChanged(const Collider& collider) {
  if (collider.slot_ >= 0) inputs_[collider.slot_].stale = true;
}

void PhysicsWorld::ColliderDestroyed(Collider& collider) {
  if (delivering_) gone_.push_back(&collider);
}

bool PhysicsWorld::Gone(const Collider* c) const { return std::find(gone_.begin(), gone_.end(), c) != gone_.end(); }

void PhysicsWorld::Tell(Collider& self, Collider& other, ContactKind kind) {
  // In the order of ContactKind.
  constexpr uint16_t kHookOf[] = {Component::kTriggerEnter, Component::kTriggerStay, Component::kTriggerExit,
                                  Component::kCollisionEnter, Component::kCollisionStay};
  const uint16_t hook = kHookOf[static_cast<int>(kind)];
  Entity* own = &self.entity();
  Entity* bodyEntity = self.attachedRigidbody() ? &self.attachedRigidbody()->entity() : nullptr;
  for (Entity* entity : {own, bodyEntity == own ? nullptr : bodyEntity}) {
    // A shot hears the monsters it crosses on every step but only takes
    // their first touch: most sides have no part for the contact in hand.
    if (!entity || !entity->PartsTake(hook)) continue;
    for (size_t i = 0; i < entity->components().size(); ++i) {
      if (!entity->PartTakes(i, hook)) continue;
      Component& c = *entity->components()[i];
      if (!c.isActiveAndEnabled()) continue;
      switch (kind) {
        case ContactKind::TriggerEnter: c.OnTriggerEnter(other); break;
        case ContactKind::TriggerStay: c.OnTriggerStay(other); break;
        case ContactKind::TriggerExit: c.OnTriggerExit(other); break;
        case ContactKind::CollisionEnter: c.OnCollisionEnter(other); break;
        case ContactKind::CollisionStay: c.OnCollisionStay(other); break;
      }
      // Destroying either entity destroys its collider, which lands in gone_.
      if (!gone_.empty() && (Gone(&self) || Gone(&other))) return;
    }
  }
}

// ---- queries ----

WorldShape PhysicsWorld::ShapeAfterStep(uint32_t slot) const {
  WorldShape shape = proxies_[slot].shape;
  shape.center = centersAfterStep_[slot];
  return shape;
}

void PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t layerMask, std::vector<Collider*>& out) const {
  out.clear();
  WorldShape probe;
  probe.kind = ShapeKind::Circle;
  probe.center = center;
  probe.radius = radius;
  // The grid was filled before the push-apart moved bodies a little.
  grid_.ForEachOverlap(probe.Bounds().Expanded(largestPush_), [&](uint32_t j) {
    if (!listed_[j] || !slots_[j].collider || !(layerMask & proxies_[j].layerBit)) return;
    ShapeContact contact;
    if (!Disjoint(probe, ShapeAfterStep(j), contact)) out.push_back(slots_[j].collider);
  });
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask) const {
  uint32_t best = UINT32_MAX;
  grid_.ForEachOverlap(Aabb{point, point}.Expanded(largestPush_), [&](uint32_t j) {
    if (j >= best || !listed_[j] || !slots_[j].collider || !(layerMask & proxies_[j].layerBit)) return;
    if (ShapeContact::ContainsPoint(ShapeAfterStep(j), point)) best = j;
  });
  return best == UINT32_MAX ? nullptr : slots_[best].collider;
}

}  // namespace engine
