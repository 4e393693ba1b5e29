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

  // The renderer behind WebGL where the browser tells (so a software one is known as such), else
  // WebGL's own name; made once, for the game to keep.
  trackside_gl_renderer__deps: ['$GL'],
  trackside_gl_renderer: function () {
    if (!Module.glRenderer) {
      var gl = GL.currentContext && GL.currentContext.GLctx;
      var info = gl && gl.getExtension('WEBGL_debug_renderer_info');
      var name = info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl ? gl.getParameter(gl.RENDERER) : '?';
      Module.glRenderer = allocateUTF8(name);
    }
    return Module.glRenderer;
  },

  // A store transaction was committed: the page copies the data folder to IndexedDB (web/pre.js).
  trackside_persist_data: function () {
    if (Module.persistData) Module.persistData();
  },
});
