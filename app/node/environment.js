// The node build reads its environment like the desktop program does (TINTMAZE_ASSETS,
// XDG_DATA_HOME, SOLVER_DEBUG, ...): Emscripten's own starts with only a few fixed names.
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  Object.assign(ENV, process.env);
}]);
