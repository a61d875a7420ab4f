// Writes the star catalogue (bs2000.dat, bsx2000.dat, bsv2000.dat,
// bsn2000.dat), the constellation file bc2000.dat, the find list kosmfind.dat
// and the first settings file kosmini.dat into share/. Run: npm run generate.
import { writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { checkDistinctNames, checkFigurePoints } from './checks.mjs';
import { buildStrokes, CLOSE_PAIR_ARCSEC, MAX_FIGURE_POINTS } from './figures.mjs';
import { layOut } from './layout.mjs';
import { findList, nameStars } from './names.mjs';
import {
  brightestWithin, constellationAt, distanceText, motionPerCentury, unitVector,
} from './sky.mjs';
import {
  d3Version, loadBoundaryTable, loadBrightHips, loadConstellations, loadFigureLines,
  loadParallaxes, loadProperMotions, loadStarNames, loadStars,
} from './sources.mjs';

// The files go to share/, or to the folder given as the first argument.
const shareDir = process.argv[2] ?? join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'share');
const MAX_STARS = Math.floor(65535 / 26);  // the name pool is 26 bytes per star, one segment
const FIND_ENTRIES = 415;

// The marked stars (display classes 40 and 41) at their catalogue positions.
const CLASS_40 = [
  { pos: 1487, hip: 27989, name: 'Betelgeuse' },
  { pos: 1879, hip: 80763, name: 'Antares' },
];
const CLASS_41 = [
  { pos: 346, hip: 7588, name: 'Achernar' },
  { pos: 490, hip: 65474, name: 'Spica' },
  { pos: 711, hip: 60718, name: 'Acrux' },
  { pos: 712, hip: 62434, name: 'Mimosa' },
  { pos: 721, hip: 68702, name: 'Hadar' },
  { pos: 892, hip: 49669, name: 'Regulus' },
  { pos: 942, hip: 33579, name: 'Adhara' },
  { pos: 1164, hip: 109268, name: 'Alnair' },
  { pos: 1479, hip: 24436, name: 'Rigel' },
  { pos: 1722, hip: 67301, name: 'Alkaid' },
  { pos: 2208, hip: 100751, name: 'Peacock' },
];

// A winter evening at the Vienna University Observatory, looking south at Orion.
const SETTINGS = {
  mapleft: 12, maptop: 17, hfield: 0.64, vfield: 0.48,
  year: 2026, month: 1, day: 15, hour: 21, minute: 0, second: 0,
  latitude: 48.2317, longitude: 16.3383, azimuth: 180, elevation: 28,
  statshown: 0, condefault: 1, statdefault: 0, boxdefault: 1, deffield: 0.64,
  extradelay: 500, griddefault: 0, labdefault: 1, ltminusut: 1,
};

const stars = loadStars();
const constellations = loadConstellations();
if (constellations.length !== 88) throw new Error(`${constellations.length} constellations`);
const conIndex = new Map(constellations.map((c, i) => [c.abbr, i]));
const star = (hip) => {
  const s = stars.byHip.get(hip);
  if (!s) throw new Error(`no star HIP ${hip}`);
  return s;
};
const magOf = (hip) => star(hip).mag;
const brightest = brightestWithin([...stars.byHip.values()], CLOSE_PAIR_ARCSEC);
const brightestNear = (hip) => brightest(star(hip)).hip;
const strokes = buildStrokes(loadFigureLines(), stars.byPosition, brightestNear);
const blocks = constellations.map((c) => {
  const s = strokes.get(c.abbr);
  if (!s) throw new Error(`${c.abbr} has no figure`);
  return { abbr: c.abbr, strokes: s };
});

// Brightest first: every figure entry, then the other stars down to the
// faintest magnitude that still fits completely.
const figureHips = new Set(blocks.flatMap((b) => b.strokes.flat()));
const figurePoints = blocks.reduce((n, b) => n + b.strokes.reduce((m, s) => m + s.length, 0), 0);
const others = loadBrightHips()
  .filter((h) => !figureHips.has(h))
  .sort((a, b) => magOf(a) - magOf(b) || a - b);
let count = Math.min(others.length, MAX_STARS - figurePoints);
while (count > 0 && count < others.length && magOf(others[count]) === magOf(others[count - 1])) count--;
const singles = others.slice(0, count);
const limitMag = magOf(singles.at(-1));

const pins = [...CLASS_40, ...CLASS_41];
const { entries, blockRange } = layOut(blocks, singles, pins);
if (entries.length > MAX_STARS) throw new Error(`${entries.length} entries`);
for (const [abbr, r] of blockRange)
  if (r.length > MAX_FIGURE_POINTS) throw new Error(`${abbr}: ${r.length} figure points`);

const hips = [...new Set(entries.map((e) => e.hip))];
const { proper, names } = nameStars(hips, magOf, loadStarNames(), constellations);
checkDistinctNames(names);
checkFigurePoints(figureHips, brightestNear);
const pm = loadProperMotions();
const plx = loadParallaxes();
const table = loadBoundaryTable();

const starRecords = Buffer.alloc(14 * entries.length);
const positions = Buffer.alloc(12 * entries.length);
const motions = Buffer.alloc(12 * entries.length);
let withoutMotion = 0;
let withoutDistance = 0;
entries.forEach((e, k) => {
  const s = star(e.hip);
  const con = conIndex.get(constellationAt(table, s.raDeg, s.decDeg));
  starRecords.writeFloatLE(s.mag, 14 * k);
  starRecords.writeInt16LE(e.linecode, 14 * k + 4);
  starRecords.writeInt16LE(con + 1, 14 * k + 6);
  const dist = distanceText(plx.get(e.hip));
  if (!dist) withoutDistance++;
  starRecords.write(dist, 14 * k + 8, 'latin1');
  unitVector(s.raDeg, s.decDeg).forEach((v, i) => positions.writeFloatLE(v, 12 * k + 4 * i));
  const m = pm.get(e.hip);
  if (!m) withoutMotion++;
  const v = m ? motionPerCentury(s.raDeg, s.decDeg, m.pmRa, m.pmDec) : [0, 0, 0];
  v.forEach((c, i) => motions.writeFloatLE(c, 12 * k + 4 * i));
});

const conRecords = Buffer.alloc(40 * constellations.length);
const DEG = Math.PI / 180;
constellations.forEach((c, n) => {
  const r = blockRange.get(c.abbr);
  conRecords.writeFloatLE(c.raDeg * DEG, 40 * n);
  conRecords.writeFloatLE(c.decDeg * DEG, 40 * n + 4);
  if (c.name.length > 22) throw new Error(`long name ${c.name}`);
  conRecords.write(c.name, 40 * n + 8, 'latin1');
  conRecords.write(c.abbr, 40 * n + 31, 'latin1');
  conRecords.writeInt16LE(r.first, 40 * n + 36);
  conRecords.writeInt16LE(r.length - 1, 40 * n + 38);
});

const nameFile = entries.map((e) => names.get(e.hip)).join('\n') + '\n';
const firstIndex = new Map();
entries.forEach((e, k) => firstIndex.has(e.hip) || firstIndex.set(e.hip, k));
const find = findList(proper, (h) => firstIndex.get(h), magOf, (h) => figureHips.has(h), constellations, FIND_ENTRIES);
const findFile = find.map((f) => `${f.index} ${f.word}\n`).join('');

const f6 = (v) => v.toFixed(6);
const S = SETTINGS;
const settingsFile =
  `${S.mapleft} ${S.maptop} ${f6(S.hfield)} ${f6(S.vfield)}` +
  ` ${f6(S.year)} ${S.month} ${S.day} ${f6(S.hour)} ${f6(S.minute)} ${f6(S.second)}` +
  ` ${f6(S.latitude)} ${f6(S.longitude)} ${f6(S.azimuth)} ${f6(S.elevation)}` +
  ` ${S.statshown} ${S.condefault} ${S.statdefault} ${S.boxdefault} ${f6(S.deffield)}` +
  ` ${entries.length} ${S.extradelay} ${S.griddefault} ${S.labdefault} ${f6(S.ltminusut)}`;

const out = (name, data) => writeFileSync(join(shareDir, name), data);
out('bs2000.dat', starRecords);
out('bsx2000.dat', positions);
out('bsv2000.dat', motions);
out('bc2000.dat', conRecords);
out('bsn2000.dat', nameFile, 'latin1');
out('kosmfind.dat', findFile);
out('kosmini.dat', settingsFile);

const nameBytes = entries.reduce((n, e) => n + names.get(e.hip).length + 1, 0);
const figureEnd = Math.max(...[...blockRange.values()].map((r) => r.first + r.length));
console.log(`d3-celestial ${d3Version}`);
const figureEntries = [...blockRange.values()].reduce((n, r) => n + r.length, 0);
console.log(`entries ${entries.length} (distinct stars and names ${hips.length}), figure entries ${figureEntries} ` +
  `(${figurePoints} before cuts), figure stars ${figureHips.size}, ` +
  `other stars ${entries.length - figureEntries} to magnitude ${limitMag}`);
console.log(`name bytes ${nameBytes} (${(nameBytes / entries.length).toFixed(2)} per entry, pool ${26 * entries.length})`);
console.log(`proper names ${proper.size}, find list ${find.length}, no motion ${withoutMotion}, no distance ${withoutDistance}`);
console.log(`last figure entry ${figureEnd - 1}; blocks: ` +
  [...blockRange].map(([a, r]) => `${a}@${r.first}+${r.length}`).join(' '));
