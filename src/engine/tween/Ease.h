#pragma once

#include "engine/core/Enum.h"

namespace engine {

/// Easing of a tween's progress. Each runs from 0 at the start to 1 at the end;
/// the Back and Elastic ones leave 0..1 on the way.
SE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine, InBack,
        OutBack, OutBounce, OutElastic)

/// The eased value of `progress` (0..1).
float ApplyEase(Ease ease, float progress);

}  // namespace engine
