// The page served from its folder (the build's zackenstern/: the page, its manifest, its icons
// and its service worker, web/page/arbeiter.js.in) names its manifest and its worker in two
// meta elements. Served over http(s), it links the manifest, so that the browser offers to
// install the page as an app, and registers the worker, which keeps a copy of the folder so that
// the page opens and runs with the network gone. Opened from a disk it does neither: a browser
// would refuse the manifest there with an error, and gives such a page no service worker.
//
// The single file names neither: opened from a disk, a USB stick or a server, it loads nothing
// but itself.

export function offlineEinrichten() {
  const angabe = (name) => document.querySelector(`meta[name="zackenstern-${name}"]`)?.content;
  const manifest = angabe('manifest');
  const arbeiter = angabe('arbeiter');
  if (!manifest || !arbeiter || !/^https?:$/.test(location.protocol)) {
    return;
  }
  const link = document.createElement('link');
  link.rel = 'manifest';
  link.href = manifest;
  document.head.append(link);
  // Plain http from another machine is no secure context, and has no service workers. A page
  // that cannot be kept still runs while the server answers: no message for the user.
  navigator.serviceWorker?.register(arbeiter).catch((fehler) => console.warn('Offline:', fehler.message));
}
