// Where the tests find the browser build and the desktop game to compare it with.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const sourceFolder = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const buildFolder = process.env.TRACKSIDE_WEB_BUILD || join(sourceFolder, 'build/web');
export const site = join(buildFolder, 'site');
