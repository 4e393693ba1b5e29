// The game's calls into the page (engine/compat/Browser.cpp), linked into trackside.js.
mergeInto(LibraryManager.library, {
  // Hands the loop back to the browser until its next animation frame (Asyncify unwinds the
  // game's stack and rewinds it then). Under node there is no page to wait for.
  // SDL's audio calls autoResumeAudioContext and dynCall from JavaScript of its own, which the
  // linker does not see; they come in with this function, which every build uses.
  trackside_wait_for_frame__deps: ['$Asyncify', '$autoResumeAudioContext', '$dynCall'],
  trackside_wait_for_frame: function () {
    if (typeof requestAnimationFrame !== 'function') return;
    Asyncify.handleSleep(function (wakeUp) {
      requestAnimationFrame(function () {
        Module.framesShown = (Module.framesShown || 0) + 1;
        wakeUp();
      });
    });
  },

  // A store transaction was committed: the page copies the data folder to IndexedDB (web/pre.js).
  trackside_persist_data: function () {
    if (Module.persistData) Module.persistData();
  },
});
