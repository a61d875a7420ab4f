// Writes the files again into a scratch folder and compares them byte for
// byte with the shipped ones. Run: npm run check.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const shareDir = join(here, '..', '..', 'share');
const scratch = mkdtempSync(join(tmpdir(), 'kosmiran-catalogue-'));
const files = ['bs2000.dat', 'bsx2000.dat', 'bsv2000.dat', 'bc2000.dat', 'bsn2000.dat', 'kosmfind.dat', 'kosmini.dat'];
try {
  execFileSync(process.execPath, [join(here, 'generate.mjs'), scratch], { stdio: 'ignore' });
  const differ = files.filter((f) => !readFileSync(join(scratch, f)).equals(readFileSync(join(shareDir, f))));
  console.log(differ.length ? `differ: ${differ.join(' ')}` : `${files.length} files identical`);
  process.exitCode = differ.length ? 1 : 0;
} finally {
  rmSync(scratch, { recursive: true, force: true });
}
