#pragma once

namespace engine {

// Where the input systems stand among the world's BeforeUpdate hooks. The
// pointer is latched first; anything that may take a press for itself (UI
// buttons) hit-tests next and calls Input::ClaimPointer; the joysticks read
// the pointer after that, so a claimed press never moves a stick.
namespace InputOrder {
constexpr int Latch = -300;
constexpr int PointerClaims = -200;
constexpr int Joysticks = -100;
}  // namespace InputOrder

}  // namespace engine
