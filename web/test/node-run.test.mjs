// The browser build run headless under node plays as the desktop game does: the same log, line
// for line, and the same exit status, for the bot's runs of the first career level.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { site, sourceFolder } from './paths.mjs';

const runs = [
  { name: 'career level 0', args: ['--scene', 'GamePlay', '--set', 'SelectedTrain=1', '--set', 'SelectedLevel=0'] },
  { name: 'a new player, from the privacy notice to the first level won', args: [] },
];

function run(command, args, cwd) {
  const result = spawnSync(command, args, { cwd, encoding: 'utf8', maxBuffer: 64 << 20, timeout: 600000 });
  if (result.error) throw result.error;
  return { status: result.status, log: result.stdout + result.stderr };
}

for (const { name, args } of runs) {
  test(`the node build's headless bot run matches the desktop game's: ${name}`, () => {
    const native = process.env.TRACKSIDE_NATIVE;
    assert.ok(native, 'TRACKSIDE_NATIVE must name the desktop game to compare with (scripts/web test sets it)');
    const common = ['--headless', '--autoplay', ...args];
    const folder = mkdtempSync(join(tmpdir(), 'trackside-web-'));
    try {
      const desktop = run(native, [...common, '--data-dir', folder, '--content', join(sourceFolder, 'content')]);
      // The node build reads its preloaded content (trackside.data, beside it) and keeps its data
      // folder in memory.
      const browserBuild = run(process.execPath, ['--no-experimental-fetch', 'trackside.js', ...common,
                                                  '--data-dir', '/data', '--content', '/content'], site);
      assert.match(desktop.log, /Run summary: scene GamePlay, \d+ frames, completed/);
      assert.equal(browserBuild.log, desktop.log);
      assert.equal(browserBuild.status, desktop.status);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
}
