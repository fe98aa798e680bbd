// Test programs under node see the machine's environment, as native ones do ($SE_TEST_TMP,
// $SE_ASSETS_DIR); Emscripten otherwise gives them a made-up one.
Module["preRun"] = (Module["preRun"] || []).concat([function () {
  Object.assign(ENV, process.env);
}]);
