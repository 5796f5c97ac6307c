/*
 * Turns contact callbacks into strings a test can compare. Each handler passes its own kind to one
 * shared helper, which appends to a public list, so notices of different kinds stay in the order
 * they were delivered.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"

namespace engine::testing {

// Writes every contact notice it gets as "<kind> <other entity's name>".
class ContactRecorder : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(Collider& other) override { Note("CollisionEnter", other); }
  void OnCollisionStay(Collider& other) override { Note("CollisionStay", other); }

  // Nothing here clears it, so repeats pile up: a Stay heard on three steps gives three equal
  // entries.
  std::vector<std::string> notices;

 private:
  void Note(const char* kind, Collider& other) { notices.push_back(std::string(kind) + " " + other.entity().name()); }
};

}  // namespace engine::testing
