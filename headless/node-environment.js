// The driver under node: the C library's environment starts with emscripten's defaults, so
// the variables that name the user's separators are copied in from the real one.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (const name of ['LC_ALL', 'LC_NUMERIC', 'LANG']) {
    if (process.env[name] !== undefined) {
      ENV[name] = process.env[name];
    } else {
      delete ENV[name];
    }
  }
});
