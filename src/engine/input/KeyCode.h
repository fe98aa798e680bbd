#pragma once

#include "engine/core/Enum.h"

namespace engine {

/// Keyboard keys by their engine names (content names keys by these).
SE_ENUM(KeyCode, None,
        A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
        Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
        Space, Return, Escape, Tab, Backspace, Delete,
        LeftArrow, RightArrow, UpArrow, DownArrow,
        LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
        F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12)

/// How many KeyCode members there are.
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::F12) + 1;

}  // namespace engine
