#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Transform;
}

namespace swarmbreak {

// The hero's targeting: the aim of the stick and the opponent a weapon shoots
// at. The searches are cheap and random rather than exact: "nearest" is the
// oldest opponent when it is in view, else one drawn at random in view, and no
// distance is ever measured. Every query reads the "Opponent" pool afresh.
class FindOpponentSystem : public engine::Component {
 public:
  static constexpr float ViewMargin = 0.5f;  // the widened view the searches prefer
  static constexpr int NearestDraws = 20;
  static constexpr int RandomDraws = 10;

  void Awake() override;
  void Update() override;

  engine::Vec3 GetMainDirect() const { return mainDirect; }
  engine::Transform* GetTransformFirstOpponent();
  engine::Vec3 GetPosFirstOpponent();
  engine::Vec3 GetDirectFirstOpponent();
  engine::Transform* GetOpponentNearest();
  engine::Vec3 GetDirectNearestOpponent();
  engine::Transform* GetRandomOpponentInSideCamera();
  engine::Vec3 GetRandomPosOpponent();
  engine::Vec3 GetRandomDirectionToOpponent(engine::Vec3 root);
  engine::Vec3 GetRandomPositionInScreen();

  static void Fields(engine::FieldList<FindOpponentSystem>& f);

  // Marks the aim as a child; made at creation when not authored.
  engine::Transform* tfMainDirect = nullptr;
  // The last stick direction that was not zero, unit length; left at first.
  engine::Vec3 mainDirect{-1, 0, 0};
  // The live opponents, oldest spawn first, as of the last query.
  std::vector<engine::Transform*> opponents;

 private:
  void RebuildOpponents();
  bool InView(const engine::Transform& opponent, float extra) const;
  engine::Transform* DrawOpponent();
  // Unit direction from here to `target`; zero for none, for one standing on
  // the world origin, and when shorter than 0.00001.
  engine::Vec3 DirectTo(const engine::Transform* target) const;
};

}  // namespace swarmbreak
