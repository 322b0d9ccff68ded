// Put before the page's own scripts (and before its Content-Security-Policy) in a copy of the
// page: times the engine without changing what it does. The page first decodes and inflates the
// inline WebAssembly (between "HTML parsed" and the factory's start); the factory
// ZackensternModul then compiles and instantiates it synchronously and starts the engine; its
// call becomes the measure 'engine', the compilation within it 'compile', and every later call
// of one of the engine's functions (those embind binds, which carry their argCount) a measure
// 'engine call'.
(() => {
  const timed = (name, f) => function (...args) {
    const start = performance.now();
    try {
      return new.target ? Reflect.construct(f, args) : f.apply(this, args);
    } finally {
      performance.measure(name, { start, end: performance.now() });
    }
  };
  WebAssembly.Module = timed('compile', WebAssembly.Module);
  // The engine's script declares the factory with `var`, which assigns it through this setter.
  let factory;
  Object.defineProperty(globalThis, 'ZackensternModul', {
    configurable: true,
    get: () => factory,
    set: (f) => {
      factory = timed('engine', (...args) => {
        const engine = f(...args);
        for (const name of Object.keys(engine).filter((key) => typeof engine[key]?.argCount === 'number')) {
          engine[name] = timed('engine call', engine[name]);
        }
        return engine;
      });
    },
  });
})();
