#include "engine/pool/Pool.h"

#include <algorithm>

#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/pool/PoolMember.h"

namespace engine {

Pool::Pool(World& world, std::string name) : world_(world), name_(std::move(name)) {}

Pool::~Pool() {
  // Instances may outlive the pool; they must not call back into it.
  for (Entity* e : spawned_) e->GetComponent<PoolMember>()->pool_ = nullptr;
  for (Stock& stock : stocks_)
    for (Entity* e : stock.idle) e->GetComponent<PoolMember>()->pool_ = nullptr;
}

Entity& Pool::Holder() {
  if (Entity* holder = world_.Resolve(holder_)) return *holder;
  // The holder belongs to the current scene: a scene load takes it and the
  // instances waiting under it, and the pool fills up again in the next one.
  Entity* holder = world_.CreateEntity("Pool " + name_);
  holder->SetActive(false);
  holder_ = holder->ref();
  return *holder;
}

Pool::Stock& Pool::StockOf(const Prefab& prefab) {
  for (Stock& stock : stocks_)
    if (stock.prefab == &prefab) return stock;
  return stocks_.emplace_back(Stock{&prefab, {}, 0, 0});
}

Entity* Pool::Instantiate(const Prefab& prefab) {
  // Built under the inactive holder so that its components wake up only once
  // the instance stands where it was spawned.
  Entity* e = prefab.Instantiate(world_, &Holder());
  if (!e) return nullptr;
  e->SetActive(false);
  e->AddComponent<PoolMember>(*this, prefab);
  return e;
}

// A template's first instance is built alone (one used once, such as a boss,
// stays single); after that a dry stock grows by a quarter of what is out and
// by at least four, so a crowd or a burst of effects that keeps reaching new
// highs in a long battle seldom builds instances mid-fight.
void Pool::Restock(Stock& stock) {
  const int count = stock.built == 0 ? 1 : std::max(kRestockAtLeast, stock.out / 4);
  // Every instance built may come back, or be out, at once: the lists and
  // the holder get that room now rather than growing mid-fight.
  stock.idle.reserve(static_cast<size_t>(stock.built + count));
  for (int i = 0; i < count; ++i) {
    Entity* e = Instantiate(*stock.prefab);
    if (!e) break;
    ++stock.built;
    stock.idle.push_back(e);
  }
  size_t built = 0;
  for (const Stock& s : stocks_) built += static_cast<size_t>(s.built);
  spawned_.reserve(built);
  spawnSerials_.reserve(built);
  Holder().transform().ReserveChildren(built);
}

Entity* Pool::Spawn(const Prefab& prefab, Vec3 position, float rotation, Transform* parent) {
  Stock& stock = StockOf(prefab);
  if (stock.idle.empty()) Restock(stock);
  if (stock.idle.empty()) return nullptr;
  Entity* e = stock.idle.back();
  stock.idle.pop_back();
  ++stock.out;
  PoolMember* member = e->GetComponent<PoolMember>();
  member->spawned_ = true;
  member->spawnSerial_ = nextSerial_++;
  spawned_.push_back(e);
  spawnSerials_.push_back(member->spawnSerial_);
  Transform& t = e->transform();
  t.SetParent(parent, false);
  t.SetPosition(position);
  t.SetRotation(rotation);
  e->SetActive(true);
  Notify(*e, true);
  return e;
}

bool Pool::Despawn(Entity& entity) {
  auto* member = entity.GetComponent<PoolMember>();
  if (!member || member->pool_ != this || !member->spawned_) return false;
  member->spawned_ = false;
  TakeOut(member->spawnSerial_);
  Notify(entity, false);
  entity.SetActive(false);
  entity.transform().SetParent(&Holder().transform(), false);
  RenewTree(entity);
  Stock& stock = StockOf(member->prefab());
  --stock.out;
  stock.idle.push_back(&entity);
  return true;
}

void Pool::DespawnAll() {
  while (!spawned_.empty()) Despawn(*spawned_.back());
}

bool Pool::IsSpawned(const Entity& entity) const {
  auto* member = entity.GetComponent<PoolMember>();
  return member && member->pool_ == this && member->spawned_;
}

void Pool::Release(Entity& entity) {
  auto* member = entity.GetComponent<PoolMember>();
  if (!member || member->pool_ != this) return;
  Forget(*member);
  entity.RemoveComponent(member);
}

int Pool::idleCount() const {
  int count = 0;
  for (const Stock& stock : stocks_) count += static_cast<int>(stock.idle.size());
  return count;
}

void Pool::Forget(PoolMember& member) {
  if (member.pool_ != this) return;
  member.pool_ = nullptr;
  Entity* e = &member.entity();
  for (Stock& stock : stocks_) {
    if (stock.prefab != member.prefab_) continue;
    if (member.spawned_)
      --stock.out;
    else
      std::erase(stock.idle, e);
  }
  if (member.spawned_) {
    TakeOut(member.spawnSerial_);
    member.spawned_ = false;
  }
}

void Pool::TakeOut(uint64_t serial) {
  const auto at = std::lower_bound(spawnSerials_.begin(), spawnSerials_.end(), serial);
  spawned_.erase(spawned_.begin() + (at - spawnSerials_.begin()));
  spawnSerials_.erase(at);
}

void Pool::Notify(Entity& root, bool spawned) {
  const size_t begin = noticeList_.size();
  CollectComponents(root);
  const size_t end = noticeList_.size();
  for (size_t i = begin; i < end; ++i) {
    Component* c = noticeList_[i];
    if (spawned)
      c->OnSpawned();
    else
      c->OnDespawned();
  }
  noticeList_.resize(begin);
}

void Pool::CollectComponents(Entity& entity) {
  for (const auto& c : entity.components()) noticeList_.push_back(c.get());
  for (Entity* child : entity.transform().children()) CollectComponents(*child);
}

void Pool::RenewTree(Entity& entity) {
  entity.Renew();
  for (Entity* child : entity.transform().children()) RenewTree(*child);
}

}  // namespace engine
