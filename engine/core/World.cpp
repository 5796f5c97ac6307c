#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
World* g_current = nullptr;
}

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
  c.liveIndex_ = static_cast<int>(live_.size());
  live_.push_back(&c);
  if (!c.started_) pendingStart_.push_back(&c);
  c.OnEnable();
}

void World::BecomeIdle(Component& c) {
  c.live_ = false;
  if (c.liveIndex_ >= 0) {
    live_[c.liveIndex_] = nullptr;
    ++holes_;
    c.liveIndex_ = -1;
  }
  routines_.StopOwnedBy(c);
  c.OnDisable();
  // Closing up the list costs a pass over it: a frame that despawns
  // thousands of things outside the hook loops leaves the holes for the next
  // loop to close, unless they come to outnumber the live components.
  if (!iterating_ && holes_ * 2 > live_.size()) Compact();
}

void World::Forget(Component& c) {
  if (c.liveIndex_ >= 0) {
    live_[c.liveIndex_] = nullptr;
    ++holes_;
    c.liveIndex_ = -1;
  }
  std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
}

void World::Compact() {
  if (!holes_) return;
  size_t out = 0;
  for (Component* c : live_) {
    if (!c) continue;
    c->liveIndex_ = static_cast<int>(out);
    live_[out++] = c;
  }
  live_.resize(out);
  holes_ = 0;
}

int World::liveComponentCount() const {
  return static_cast<int>(std::count_if(live_.begin(), live_.end(), [](Component* c) { return c != nullptr; }));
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
void World::ForEachLive(uint16_t taking, Hook hook) {
  ++iterating_;
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_[i];
    if (c && c->Takes(taking) && c->started_) hook(*c);
  }
  --iterating_;
  if (!iterating_) Compact();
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
  ForEachLive(Component::kUpdate, [](Component& c) { c.Update(); });

  k.fixedAccumulator += k.deltaTime;
  // A little slack so 0.02 s of frames does not miss its step to rounding.
  while (k.fixedAccumulator >= k.fixedDeltaTime - 1e-6) {
    k.fixedAccumulator -= k.fixedDeltaTime;
    k.fixedTime += k.fixedDeltaTime;
    k.inFixedStep = true;
    RunStarts();
    ForEachLive(Component::kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    for (WorldSystem* s : ordered_) s->FixedStep();
    routines_.ResumeDue(true);
    k.inFixedStep = false;
  }

  routines_.ResumeDue(false);
  for (WorldSystem* s : ordered_) s->AfterRoutines();
  ForEachLive(Component::kLateUpdate, [](Component& c) { c.LateUpdate(); });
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
