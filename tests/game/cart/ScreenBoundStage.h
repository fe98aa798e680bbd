#pragma once

namespace gametest {

// A ScreenBound on a portrait 720 x 1280 view (the screen's default) from (0, 10, -10),
// pitched 45 degrees down with a vertical field of view of 60: the screen's bottom edge meets
// the ground at z = -10 + 10 / tan 75 (-7.32), its 0.85 line at z = 13.57.
inline constexpr const char* kScreenBound = R"({"name": "Bound", "components": [
    {"class": "ScreenBound", "fields": {"_mainCamera": "cam"}}],
  "children": [{"name": "Camera", "id": "cam", "position": [0, 10, -10], "rotation": [45, 0, 0],
    "components": [{"class": "Camera", "fields": {"fieldOfView": 60}}]}]})";

}  // namespace gametest
