/*
 * Hands a dying member to its pool's Forget, unless the pool pointer is null.
 */
#include "engine/pool/PoolMember.h"

#include "engine/pool/Pool.h"

namespace engine {

PoolMember::~PoolMember() {
  if (pool_) pool_->Forget(*this);
}

}  // namespace engine
