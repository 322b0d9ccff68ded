// Run in a page just loaded: calls done() once the page has painted content, with its times in
// ms after the navigation began. `paint` is the first contentful paint; `ready` the page's mark
// that it has built its elements from the engine and shown the engine's state (null in a page
// without it); `parsed` the end of parsing the HTML, which includes running its classic scripts;
// `measures` {name: [[start, duration], ...]} of the page's performance measures; `viewport`
// [width, height] in CSS pixels.
(done) => {
  const mark = (name) => performance.getEntriesByName(name)[0]?.startTime ?? null;
  const wait = () => {
    const paint = mark('first-contentful-paint');
    if (paint === null) {
      setTimeout(wait, 10);
      return;
    }
    done({
      paint,
      ready: mark('zackenstern-bereit'),
      parsed: performance.getEntriesByType('navigation')[0].domInteractive,
      measures: performance.getEntriesByType('measure').reduce((measures, m) => {
        (measures[m.name] ??= []).push([m.startTime, m.duration]);
        return measures;
      }, {}),
      viewport: [innerWidth, innerHeight],
    });
  };
  wait();
}
