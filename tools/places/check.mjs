// Writes the gazetteer again into a scratch folder and compares it byte for
// byte with the shipped one. Run: npm run check.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const scratch = mkdtempSync(join(tmpdir(), 'kosmiran-places-'));
try {
  execFileSync(process.execPath, [join(here, 'generate.mjs'), scratch], { stdio: 'ignore' });
  const same = readFileSync(join(scratch, 'places.txt')).equals(readFileSync(join(here, '..', '..', 'share', 'places.txt')));
  console.log(same ? 'places.txt identical' : 'places.txt differs');
  process.exitCode = same ? 0 : 1;
} finally {
  rmSync(scratch, { recursive: true, force: true });
}
