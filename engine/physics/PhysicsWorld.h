#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/ContactPairSet.h"
#include "engine/physics/PushWaves.h"
#include "engine/physics/UniformGrid.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class World;
class Entity;
class JobSystem;
class Collider;
class Rigidbody2D;
class SpringJoint2D;

// The world's 2D physics, run once per fixed step after every FixedUpdate:
// bodies move, springs pull, solid dynamic bodies are pushed apart, then the
// contacts of the step are told to the components.
//
// Everything is visited in slot order (slots are handed out in the order
// colliders are switched on), never by pointer value, so the same game
// gives the same contacts and positions on every run.
class PhysicsWorld : public WorldSystem {
 public:
  explicit PhysicsWorld(World& world) : world_(world) {}
  int order() const override { return 0; }
  void FixedStep() override;
  // One step of `dt` seconds (FixedStep plays one of the fixed length).
  void Step(float dt);

  // Pull on dynamic bodies, scaled by each body's gravityScale (0 by default).
  Vec2 gravity{0, -9.81f};
  // Passes of the push-apart per step: more keeps packed crowds tighter.
  int solverIterations = 8;
  // Threads for the step's larger passes (null: all on the calling thread;
  // the jobs must outlive this). The outcome is the same to the bit on any
  // number of threads.
  void UseJobs(JobSystem* jobs) { jobs_ = jobs; }

  // Colliders on the layers of `layerMask` overlapping the circle, triggers
  // included, where the last step left them; `out` is cleared first and
  // does not allocate while it has room.
  void OverlapCircle(Vec2 center, float radius, uint32_t layerMask, std::vector<Collider*>& out) const;
  // The first collider (in slot order) under the point, or null.
  Collider* OverlapPoint(Vec2 point, uint32_t layerMask) const;

  // Pairs touching after the last step (triggers and solid) that either
  // side hears of.
  size_t touchingPairCount() const { return pairs_.size(); }

  // Called by the components as they are switched on and off.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void ForgetBody(Rigidbody2D& body);
  void BodiesChanged() { attachmentsDirty_ = true; }
  void ColliderDestroyed(Collider& collider);
  // A switched-on collider, or its entity, changed what the step reads of it.
  void ColliderChanged(const Collider& collider);
  void AddJoint(SpringJoint2D& joint);
  void RemoveJoint(SpringJoint2D& joint);

 private:
  enum class ContactKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay };
  struct Slot {
    Collider* collider = nullptr;
    uint32_t serial = 0;
  };
  // A listed collider as the step sees it, by slot.
  struct Proxy {
    uint32_t layerBit = 0;
    int32_t body = -1;         // index in bodies_, -1 when it has none
    bool trigger = false;
    bool moves = false;        // on a dynamic or kinematic body
    bool dynamic = false;
    WorldShape shape;
    Vec2 offset;               // from its body's position
    const Entity* entity = nullptr;
  };
  // What a listed collider brings to the step, by slot, worked out again
  // only when it or its entity changes: a crowd's step reads these and its
  // bodies' positions, not each collider and entity. One the game may move
  // without a word (on no body, more than a level below its body's entity,
  // or on a body below a parent) is worked out every step.
  struct ColliderInputs {
    WorldShape shape;          // its centre is in the world only when worked out every step
    Rigidbody2D* body = nullptr;
    const Entity* entity = nullptr;
    Vec2 childPlace;           // its entity from its body's, on a child of it
    Vec2 offset;               // its offset, scaled and turned with its entity
    uint32_t hears = 0;
    int layer = 0;
    bool trigger = false;
    bool listens = false;      // an entity of its own, not its body's, takes contacts
    bool onChild = false;
    bool offCentre = false;
    bool everyStep = true;
    bool stale = true;
  };
  struct BodyState {
    Vec2 start;                // where the transform had it when the step began
    Vec2 position;
    Vec2 end;                  // where the last step left it
    Vec2 motion;               // velocity, or for bodies moved by the game the speed they were moved at
    float inverseMass = 0;
    bool listens = false;      // its entity has a part that takes contacts
    bool stepped = false;      // `end` is known
  };
  // Where a listed collider's shape sits, by slot: on its body at `offset`,
  // or at `offset` itself without one. Apart from the proxies, so the
  // passes over every slot after the pairs read a small record.
  struct Attachment {
    int32_t body = -1;
    Vec2 offset;
  };
  // What the pair checks read of a listed collider, by slot: small, so a
  // whole crowd's worth stays in the processor's cache.
  enum ProbeFlag : uint8_t { kTrigger = 1, kMoves = 2, kDynamic = 4, kCircle = 8, kCentred = 16 };
  struct PairProbe {
    Vec2 center;
    float radius = 0;
    uint8_t flags = 0;         // ProbeFlag; kCentred: a circle right on its body's position
  };
  // What a push pair takes of a listed collider, by slot: its body's place
  // in the passes (the fixed spot for a collider without one) and how much
  // the body gives way.
  struct PushSide {
    uint32_t place = 0;
    float inverseMass = 0;
  };
  // A solid pair near enough to need pushing apart this step, laid out for
  // the passes: two centred circles on bodies, the crowd's case, and how
  // much of the overlap the first gives way (the second gives the rest of
  // kPushShare). Bodies are named by their place in the passes.
  struct PushPair {
    uint32_t placeA, placeB;
    float reach;               // radius sum
    float shareA;
  };
  // Two circles of which one or both sit off their body's position (or on
  // no body: then the fixed spot past every body's place, with the circle's
  // centre as its offset).
  struct OffsetCirclePair {
    uint32_t placeA, placeB;
    float reach;
    float shareA;
    Vec2 offsetA, offsetB;
  };
  // Any other solid pair: each side is a body (or the fixed spot) plus the
  // shape's centre from it.
  struct OffsetPushPair {
    PushPair pair;
    Vec2 offsetA, offsetB;
    uint32_t slotA, slotB;
    bool touching;
    Vec2 normal;
  };
  // Which contacts a listed collider hears of, by slot, as the step began:
  // those with colliders on the layers of `hears` are kept as contacts, and
  // of those, the ones on `tells` are told to its parts (none when no part
  // of its entity or its body's takes contacts; one added while contacts
  // are being told hears of them from the next step).
  struct Ear {
    uint32_t layerBit = 0;
    uint32_t hears = 0;
    uint32_t tells = 0;
  };
  // Where the pair checks put what they find: the step's own lists, or a
  // chunk's while chunks of candidates are checked side by side.
  struct FoundPairs {
    std::vector<uint64_t>& contacts;
    std::vector<PushPair>& centred;
    std::vector<OffsetCirclePair>& offsetCircles;
    std::vector<OffsetPushPair>& others;
  };
  // A cache line or more each: the lists of chunks checked side by side
  // grow apart, not in the same line.
  struct alignas(64) FoundPairLists {
    std::vector<uint64_t> contacts;
    std::vector<PushPair> centred;
    std::vector<OffsetCirclePair> offsetCircles;
    std::vector<OffsetPushPair> others;
    // Emptied, with room for a pair of each kind per candidate of a whole
    // chunk, so that a chunk's lists are made once and never grow.
    FoundPairs Cleared(size_t candidates);
  };
  struct ContactEvent {
    uint32_t a, b;
    uint32_t serialA, serialB;
    ContactKind kind;
  };

  uint32_t TakeSlot(Collider& collider);
  void FreeSlot(Collider& collider);
  void ForgetContactsOf(Rigidbody2D& body);
  void ResolveAttachments();
  void Reslot();
  void StartBodies(float dt);
  void PullSprings(float dt);
  void MoveBodies(float dt);
  void MoveBody(size_t i, float dt);
  void PlaceColliders();
  size_t PlaceCollidersInChunks(const uint32_t* meetsOfLayer);
  size_t PlaceColliderRange(size_t begin, size_t end, bool refresh, const uint32_t* meetsOfLayer);
  void Refresh(ColliderInputs& in, const Collider& collider) const;
  void PlaceBodiesForPushing();
  void FindPairs();
  // Finds, sorts and tests the pairs that may touch, each as a `Key`.
  template <class Key>
  void TestCandidates(std::vector<Key>& candidates, std::vector<Key>& scratch);
  template <class Key>
  void TestCandidateRange(const Key* candidates, size_t count, int shift, const FoundPairs& found);
  void PushApart();
  void FinishBodies(float dt);
  void CollectChanges();
  void Deliver();
  bool Valid(uint32_t slot, uint32_t serial) const {
    return slot < slots_.size() && slots_[slot].collider && slots_[slot].serial == serial;
  }
  void Tell(Collider& self, Collider& other, ContactKind kind);
  bool Gone(const Collider* c) const;
  void ListenFor(uint32_t slot, const ColliderInputs& in, uint32_t layerBit);
  bool Hears(uint32_t slot, uint32_t other) const { return ears_[slot].hears & ears_[other].layerBit; }
  bool Told(uint32_t slot, uint32_t other) const { return ears_[slot].tells & ears_[other].layerBit; }
  // Keeps a touching pair as a contact of this step when either side hears of it.
  void RecordContact(uint32_t lo, uint32_t hi, bool solid, std::vector<uint64_t>& keys) {
    if (Hears(lo, hi) || Hears(hi, lo)) keys.push_back(ContactPairSet::Key(lo, hi, solid));
  }
  static bool HasListener(const Entity& entity);
  void AddPushPair(uint32_t a, uint32_t b, const FoundPairs& found);
  [[gnu::noinline]] void AddOffsetPushPair(uint32_t a, uint32_t b, const PushPair& pair, const FoundPairs& found);
  // One pass over the circle pairs of a kind, four at a time.
  template <class Pair>
  void PushCirclesPass(PushWaves<Pair>& waves);
  // Whether a pass over `count` items is worth sharing out in chunks of `chunk`.
  bool Shares(size_t count, size_t chunk) const;
  // Wakes the workers ahead of passes a crowd this large shares out.
  void PrepareJobs();
  void PushOffsetApart(OffsetPushPair& p);
  void StopClosing(uint32_t placeA, uint32_t placeB, Vec2 normal);
  // The collider's shape where the last step left it, for queries.
  WorldShape ShapeAfterStep(uint32_t slot) const;

  World& world_;
  JobSystem* jobs_ = nullptr;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> freedDuringStep_;
  std::vector<uint32_t> freedBeforeStep_;
  std::vector<Collider*> moving_;  // colliders about to start over in fresh slots
  uint32_t nextSerial_ = 1;
  bool attachmentsDirty_ = false;

  std::vector<Rigidbody2D*> bodyList_;
  std::vector<BodyState> bodies_;
  std::vector<SpringJoint2D*> joints_;

  std::vector<ColliderInputs> inputs_;  // per slot, kept from step to step
  std::vector<Proxy> proxies_;
  std::vector<Attachment> attachments_;  // per slot, this step
  std::vector<Vec2> centersAfterStep_;  // per slot: where each shape ended the step
  std::vector<PairProbe> probes_;     // per slot, this step
  std::vector<PushSide> pushSides_;   // per slot, this step
  std::vector<BroadphaseItem> items_;
  std::vector<size_t> itemsPerChunk_;  // while colliders are placed side by side
  std::vector<uint8_t> listed_;
  UniformGrid grid_;
  std::vector<uint32_t> narrowCandidates_;  // while a pair of slots fits in 32 bits
  std::vector<uint32_t> narrowScratch_;
  std::vector<uint64_t> candidates_;
  std::vector<uint64_t> sortScratch_;
  std::vector<uint64_t> currentKeys_;
  std::vector<PushPair> pushPairs_;
  std::vector<OffsetCirclePair> offsetCirclePairs_;
  std::vector<OffsetPushPair> offsetPairs_;
  std::vector<FoundPairLists> foundPerChunk_;  // while candidates are checked side by side
  PushWaves<PushPair> centredWaves_;
  PushWaves<OffsetCirclePair> offsetCircleWaves_;
  // Per offset circle pair in wave order: its normal the last pass it touched.
  std::vector<Vec2> offsetCircleNormals_;
  std::vector<uint32_t> waveOfPair_;
  std::vector<uint32_t> waveOfPlace_;
  // Body positions during the passes, by place, the fixed spot last. The
  // places follow the grid's order, so the two bodies of a pair mostly lie
  // side by side in memory; the order of the pairs, and so the outcome,
  // does not depend on them.
  std::vector<Vec2> pushed_;
  // The same bodies' motion and how much they give way, by place, for
  // taking out closing speeds after the passes (the fixed spot: none).
  std::vector<Vec2> pushedMotion_;
  std::vector<float> giveAt_;
  std::vector<uint32_t> placeOfBody_;  // per body, kUnplaced for one without a listed collider
  std::vector<uint32_t> bodyAtPlace_;
  uint32_t fixedPlace_ = 0;
  std::vector<Ear> ears_;  // per slot, this step
  ContactPairSet pairs_;
  std::vector<ContactEvent> events_;
  bool delivering_ = false;
  std::vector<const Collider*> gone_;  // destroyed while the current contact is being told
  float largestPush_ = 0;  // how far the last push-apart moved any body
};

}  // namespace engine
