// The page around the game: downloads trackside.wasm and trackside.data with a loading bar, then
// starts trackside.js on the canvas. The data folder is kept in the browser's storage (pre.js);
// the line under the game says when progress cannot be saved.
'use strict';

const loading = document.getElementById('loading');
const loadingText = document.getElementById('loading-text');
const barFill = document.getElementById('bar-fill');
const unsavedLine = document.getElementById('unsaved');
const canvas = document.getElementById('canvas');

function showUnsaved(why) {
  unsavedLine.textContent = 'Progress cannot be saved: ' + why + '.';
  unsavedLine.hidden = false;
}

// The game's own words when its store cannot keep what the player does.
function noteGameLine(line) {
  const match = /(?:progress will not be saved|Progress is not being saved): (.*)/.exec(line);
  if (match) showUnsaved(match[1].replace(/\.$/, ''));
}

// The bytes of a file, counted into the bar as they arrive against the sizes the build wrote
// (the server may send them compressed, so its lengths are not what arrives).
async function download(name, sizes, received) {
  const response = await fetch(name);
  if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
  const total = Object.values(sizes).reduce((a, b) => a + b, 0);
  const reader = response.body.getReader();
  const parts = [];
  let length = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    parts.push(value);
    length += value.length;
    received[name] = length;
    const sum = Object.values(received).reduce((a, b) => a + b, 0);
    barFill.style.width = Math.min(100, (100 * sum) / total).toFixed(1) + '%';
  }
  const bytes = new Uint8Array(length);
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.length;
  }
  return bytes;
}

// On a software rasteriser (a machine without a GPU) every sample is paid for on the processor: the
// game then draws one sample a pixel and smooths edges itself (engine/draw/GlVersion.cpp knows the
// same renderers), so the canvas must not multisample. Its first context is the one the game gets.
function prepareCanvas() {
  const probe = document.createElement('canvas').getContext('webgl2');
  const info = probe && probe.getExtension('WEBGL_debug_renderer_info');
  const renderer = info ? probe.getParameter(info.UNMASKED_RENDERER_WEBGL) : '';
  probe?.getExtension('WEBGL_lose_context')?.loseContext();
  if (/llvmpipe|softpipe|swrast|SwiftShader/.test(renderer))
    canvas.getContext('webgl2', { antialias: false, alpha: false, depth: true, stencil: false });
}

async function start() {
  if (typeof indexedDB === 'undefined') showUnsaved('this browser offers no storage to this page');
  const sizes = await (await fetch('files.json')).json();
  const received = {};
  const [wasm, data] = await Promise.all([
    download('trackside.wasm', sizes, received),
    download('trackside.data', sizes, received),
  ]);
  loadingText.textContent = 'Starting…';
  prepareCanvas();
  window.Module = {
    canvas,
    arguments: ['--data-dir', '/data', '--content', '/content'],
    wasmBinary: wasm,
    getPreloadedPackage: () => data.buffer,
    print: (line) => {
      console.log(line);
      noteGameLine(line);
    },
    printErr: (line) => {
      console.error(line);
      noteGameLine(line);
    },
    onUnsaved: showUnsaved,
    onRuntimeInitialized: () => {
      loading.hidden = true;
      canvas.focus();
    },
  };
  const script = document.createElement('script');
  script.src = 'trackside.js';
  document.body.appendChild(script);
}

canvas.addEventListener('contextmenu', (e) => e.preventDefault());
start().catch((error) => {
  loadingText.textContent = 'Trackside could not load: ' + error.message;
  console.error(error);
});
