#pragma once

namespace engine {

// The easing curves a tween can follow; the equations are tweeny's.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// What a tween follows unless told otherwise: a quick start that settles,
// which suits popups zooming in and numbers drifting up.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t in [0, 1]; 0 and 1 map to themselves,
// elastic and back curves overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
