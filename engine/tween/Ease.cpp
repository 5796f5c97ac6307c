/*
 * Maps linear progress to eased progress by running the tweeny curve that matches the enum value
 * between 0 and 1. Both ends are answered before a curve is picked, so the curves decide only what
 * happens in between. It keeps no state, so the same input gives the same result.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

namespace engine {

float EaseValue(Ease ease, float t) {
  using namespace tweeny;
  // Some curves (the exponential ones) miss their ends by 2^-10; a tween must
  // start and end exactly where it says.
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  // At t = 0.5, InQuad gives 0.25 and OutQuad gives 0.75. InBack at 0.25 gives about -0.064, so
  // callers must accept results outside 0 to 1. The bounds are floats because tweeny returns their
  // type; integers would lose the fraction.
  switch (ease) {
    case Ease::Linear: return easing::linear.run(t, 0.f, 1.f);
    case Ease::InSine: return easing::sinusoidalIn.run(t, 0.f, 1.f);
    case Ease::OutSine: return easing::sinusoidalOut.run(t, 0.f, 1.f);
    case Ease::InOutSine: return easing::sinusoidalInOut.run(t, 0.f, 1.f);
    case Ease::InQuad: return easing::quadraticIn.run(t, 0.f, 1.f);
    case Ease::OutQuad: return easing::quadraticOut.run(t, 0.f, 1.f);
    case Ease::InOutQuad: return easing::quadraticInOut.run(t, 0.f, 1.f);
    case Ease::InCubic: return easing::cubicIn.run(t, 0.f, 1.f);
    case Ease::OutCubic: return easing::cubicOut.run(t, 0.f, 1.f);
    case Ease::InOutCubic: return easing::cubicInOut.run(t, 0.f, 1.f);
    case Ease::InQuart: return easing::quarticIn.run(t, 0.f, 1.f);
    case Ease::OutQuart: return easing::quarticOut.run(t, 0.f, 1.f);
    case Ease::InOutQuart: return easing::quarticInOut.run(t, 0.f, 1.f);
    case Ease::InQuint: return easing::quinticIn.run(t, 0.f, 1.f);
    case Ease::OutQuint: return easing::quinticOut.run(t, 0.f, 1.f);
    case Ease::InOutQuint: return easing::quinticInOut.run(t, 0.f, 1.f);
    case Ease::InExpo: return easing::exponentialIn.run(t, 0.f, 1.f);
    case Ease::OutExpo: return easing::exponentialOut.run(t, 0.f, 1.f);
    case Ease::InOutExpo: return easing::exponentialInOut.run(t, 0.f, 1.f);
    case Ease::InCirc: return easing::circularIn.run(t, 0.f, 1.f);
    case Ease::OutCirc: return easing::circularOut.run(t, 0.f, 1.f);
    case Ease::InOutCirc: return easing::circularInOut.run(t, 0.f, 1.f);
    case Ease::InElastic: return easing::elasticIn.run(t, 0.f, 1.f);
    case Ease::OutElastic: return easing::elasticOut.run(t, 0.f, 1.f);
    case Ease::InOutElastic: return easing::elasticInOut.run(t, 0.f, 1.f);
    case Ease::InBack: return easing::backIn.run(t, 0.f, 1.f);
    case Ease::OutBack: return easing::backOut.run(t, 0.f, 1.f);
    case Ease::InOutBack: return easing::backInOut.run(t, 0.f, 1.f);
    case Ease::InBounce: return easing::bounceIn.run(t, 0.f, 1.f);
    case Ease::OutBounce: return easing::bounceOut.run(t, 0.f, 1.f);
    case Ease::InOutBounce: return easing::bounceInOut.run(t, 0.f, 1.f);
  }
  // Reached only by a value that matches no case, which then moves linearly.
  return t;
}

}  // namespace engine
