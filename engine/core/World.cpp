#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
World* g_current = nullptr;

// Each frame hook's list is at the place of the hook's bit.
constexpr int kUpdateList = 0, kFixedUpdateList = 1, kLateUpdateList = 2;
// How many parts ahead of the one running a hook list's walk fetches.
constexpr size_t kFetchAhead = 8;
static_assert(Component::kUpdate == 1 << kUpdateList && Component::kFixedUpdate == 1 << kFixedUpdateList &&
              Component::kLateUpdate == 1 << kLateUpdateList);
}  // namespace

World::World() : routines_(*this), scenes_(*this) {
  previous_ = g_current;
  g_current = this;
}

World::~World() {
  // Systems go first so nothing they hold points at freed entities, then the
  // entities (their components' OnDestroy may still use the world), then the
  // routines that remain.
  for (size_t i = 0; i < entities_.size(); ++i)
    if (Entity* e = entities_[i].get(); e && !e->transform().parent()) DestroyTree(*e);
  entities_.clear();
  ordered_.clear();
  joining_.clear();
  systems_.clear();
  if (g_current == this) g_current = previous_;
}

World& World::Current() { return *g_current; }
bool World::HasCurrent() { return g_current != nullptr; }

void World::AddSystem(std::unique_ptr<WorldSystem> system, std::type_index type) {
  // A system made during a frame joins the frame's hooks from the next one,
  // so the hook loops never see their list change under them.
  joining_.push_back(system.get());
  systems_.emplace_back(type, std::move(system));
  if (!inFrame_) JoinSystems();
}

void World::JoinSystems() {
  if (joining_.empty()) return;
  ordered_.insert(ordered_.end(), joining_.begin(), joining_.end());
  joining_.clear();
  std::stable_sort(ordered_.begin(), ordered_.end(),
                   [](const WorldSystem* a, const WorldSystem* b) { return a->order() < b->order(); });
}

Entity* World::CreateEntity(std::string name, Entity* parent) {
  auto owned = std::make_unique<Entity>(*this, std::move(name));
  Entity* e = owned.get();
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
    entities_[slot] = std::move(owned);
  } else {
    slot = static_cast<uint32_t>(entities_.size());
    entities_.push_back(std::move(owned));
  }
  e->slot_ = slot;
  e->serial_ = nextSerial_++;
  ++entityCount_;
  if (parent) e->transform().SetParent(&parent->transform(), false);
  return e;
}

void Entity::Renew() { serial_ = world_.nextSerial_++; }

Entity* World::Resolve(EntityRef ref) const {
  if (ref.slot >= entities_.size()) return nullptr;
  Entity* e = entities_[ref.slot].get();
  return e && e->serial_ == ref.serial && !e->destroyed_ ? e : nullptr;
}

void World::Destroy(Entity* entity) {
  if (!entity || entity->destroyed_) return;
  if (!inFrame_) {
    DestroyImmediate(entity);
    return;
  }
  destroyQueue_.push_back(entity->ref());
}

void World::DestroyImmediate(Entity* entity) {
  if (!entity || entity->destroyed_) return;
  entity->transform().SetParent(nullptr, true);
  DestroyTree(*entity);
}

void World::DestroyTree(Entity& root) {
  if (root.activeInHierarchy_) root.PropagateActive(false);
  // Every entity of the tree is marked first so that OnDestroy hooks see the
  // whole tree as going away.
  std::vector<Entity*> tree{&root};
  for (size_t i = 0; i < tree.size(); ++i)
    for (Entity* child : tree[i]->transform().children()) tree.push_back(child);
  for (Entity* e : tree) e->destroyed_ = true;
  for (Entity* e : tree)
    for (auto& c : e->components_) {
      routines_.StopOwnedBy(*c);
      if (c->awoken_) c->OnDestroy();
      Forget(*c);
    }
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    Entity* e = *it;
    uint32_t slot = e->slot_;
    --entityCount_;
    freeSlots_.push_back(slot);
    entities_[slot].reset();
  }
}

Entity* World::FindWithTag(std::string_view tag) const {
  for (const auto& e : entities_)
    if (e && !e->destroyed_ && e->activeInHierarchy() && e->tag() == tag) return e.get();
  return nullptr;
}

void World::FindAllWithTag(std::string_view tag, std::vector<Entity*>& out) const {
  for (const auto& e : entities_)
    if (e && !e->destroyed_ && e->activeInHierarchy() && e->tag() == tag) out.push_back(e.get());
}

Entity* World::FindByName(std::string_view name) const {
  for (const auto& e : entities_)
    if (e && !e->destroyed_ && e->activeInHierarchy() && e->name() == name) return e.get();
  return nullptr;
}

// Activation of one component on an active entity: Awake the first time,
// then OnEnable when the component itself is enabled.
void World::ActivateComponent(Component& c) {
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
    // Awake may have turned the entity off again.
    if (!c.entity_->activeInHierarchy_) return;
  }
  if (c.enabled_ && !c.live_) BecomeLive(c);
}

void World::DeactivateComponent(Component& c) {
  if (c.live_) BecomeIdle(c);
}

void World::BecomeLive(Component& c) {
  c.live_ = true;
  for (int list = 0; list < Component::kFrameHookCount; ++list) {
    if (!c.Takes(static_cast<uint16_t>(1u << list))) continue;
    std::vector<Component*>& parts = hookLists_[list].parts;
    c.hookIndex_[list] = static_cast<int>(parts.size());
    parts.push_back(&c);
  }
  if (!c.started_) pendingStart_.push_back(&c);
  c.OnEnable();
}

void World::BecomeIdle(Component& c) {
  c.live_ = false;
  Leave(c);
  routines_.StopOwnedBy(c);
  c.OnDisable();
}

// Takes the component out of the hook lists, leaving holes. Closing a list up
// costs a pass over it, so it waits until the holes come to a quarter of the
// list: a frame that despawns many things then pays once, not every frame.
void World::Leave(Component& c) {
  for (int list = 0; list < Component::kFrameHookCount; ++list) {
    int& index = c.hookIndex_[list];
    if (index < 0) continue;
    HookList& hooked = hookLists_[list];
    hooked.parts[index] = nullptr;
    ++hooked.holes;
    index = -1;
    if (!iterating_ && hooked.holes * 4 > hooked.parts.size()) Compact(list);
  }
}

void World::Forget(Component& c) {
  Leave(c);
  std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
}

void World::Compact(int list) {
  HookList& hooked = hookLists_[list];
  if (!hooked.holes) return;
  size_t out = 0;
  for (Component* c : hooked.parts) {
    if (!c) continue;
    c->hookIndex_[list] = static_cast<int>(out);
    hooked.parts[out++] = c;
  }
  hooked.parts.resize(out);
  hooked.holes = 0;
}

void World::RunStarts() {
  // Start may enable further components; they start in this same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c || c->started_ || !c->live_) continue;
    c->started_ = true;
    c->Start();
  }
  pendingStart_.clear();
}

template <class Hook>
void World::ForEachLive(int list, Hook hook) {
  ++iterating_;
  HookList& hooked = hookLists_[list];
  // Those that become live meanwhile are appended and wait for the next pass.
  const size_t count = hooked.parts.size();
  for (size_t i = 0; i < count; ++i) {
    // Each part lives apart on the heap: asking for the memory of one a few
    // places ahead lets a crowd's parts arrive while those before them work.
    // (A hook may make parts live and so move the list: it is read afresh.)
    if (i + kFetchAhead < count) __builtin_prefetch(hooked.parts[i + kFetchAhead]);
    Component* c = hooked.parts[i];
    if (c && c->started_) hook(*c);
  }
  --iterating_;
  if (!iterating_ && hooked.holes * 4 > hooked.parts.size()) Compact(list);
}

void World::Frame(double realSeconds) {
  inFrame_ = true;
  Clock& k = clock_;
  ++k.frameCount;
  k.unscaledDeltaTime = static_cast<float>(realSeconds);
  k.unscaledTime += realSeconds;
  k.deltaTime = std::min(static_cast<float>(realSeconds), k.maximumDeltaTime) * k.timeScale;
  k.time += k.deltaTime;

  for (WorldSystem* s : ordered_) s->BeforeUpdate();
  RunStarts();
  ForEachLive(kUpdateList, [](Component& c) { c.Update(); });

  k.fixedAccumulator += k.deltaTime;
  // A little slack so 0.02 s of frames does not miss its step to rounding.
  while (k.fixedAccumulator >= k.fixedDeltaTime - 1e-6) {
    k.fixedAccumulator -= k.fixedDeltaTime;
    k.fixedTime += k.fixedDeltaTime;
    k.inFixedStep = true;
    RunStarts();
    ForEachLive(kFixedUpdateList, [](Component& c) { c.FixedUpdate(); });
    for (WorldSystem* s : ordered_) s->FixedStep();
    routines_.ResumeDue(true);
    k.inFixedStep = false;
  }

  routines_.ResumeDue(false);
  for (WorldSystem* s : ordered_) s->AfterRoutines();
  ForEachLive(kLateUpdateList, [](Component& c) { c.LateUpdate(); });
  for (WorldSystem* s : ordered_) s->Render();
  EndOfFrame();
  inFrame_ = false;
}

void World::EndOfFrame() {
  for (size_t i = 0; i < destroyQueue_.size(); ++i)
    if (Entity* e = Resolve(destroyQueue_[i])) DestroyImmediate(e);
  destroyQueue_.clear();
  scenes_.EndOfFrame();
  JoinSystems();
}

void World::DestroyRootsForSceneLoad() {
  for (WorldSystem* s : ordered_) s->SceneUnloading();
  for (size_t i = 0; i < entities_.size(); ++i) {
    Entity* e = entities_[i].get();
    if (e && !e->destroyed_ && !e->transform().parent() && !e->survivesSceneLoad()) DestroyTree(*e);
  }
}

}  // namespace engine
