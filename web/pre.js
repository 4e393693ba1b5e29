// Runs inside trackside.js before the game starts. In a browser the data folder /data lives in
// IndexedDB: it is read back before main() and written through after each committed store
// transaction (Module.persistData, called by the game). Under node it stays in memory.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  if (typeof indexedDB === 'undefined' || typeof window === 'undefined') return;
  const folder = '/data';
  const unsaved = function (why) {
    if (Module.onUnsaved) Module.onUnsaved(why);
  };
  try {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    unsaved('the browser storage cannot be opened (' + e + ')');
    return;
  }
  // Copies overlap nothing: a commit during a copy asks for one more after it.
  let copying = false, again = false;
  const copy = function () {
    copying = true;
    again = false;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) unsaved('the browser did not keep the last change (' + error + ')');
      else if (Module.onPersisted) Module.onPersisted();
      if (again) copy();
    });
  };
  Module.persistData = function () {
    if (copying) again = true;
    else copy();
  };
  addRunDependency('trackside-data');
  FS.syncfs(true, function (error) {
    if (error) unsaved('the browser storage cannot be read (' + error + ')');
    removeRunDependency('trackside-data');
  });
});
