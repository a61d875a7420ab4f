// Loads the published catalogues this tool draws on: the d3-celestial data
// (positions, magnitudes, names, figures, constellation names) and the
// Hipparcos proper motions, parallaxes and the Roman (1987) boundary table as
// packaged in Debian's stellarium-data.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';

const require = createRequire(import.meta.url);
const d3Dir = join(dirname(require.resolve('d3-celestial/package.json')), 'data');
export const d3Version = require('d3-celestial/package.json').version;
const stelDir = '/usr/share/stellarium';

const readJson = (name) => JSON.parse(readFileSync(join(d3Dir, name), 'utf8'));
const plainLetters = (s) => s.normalize('NFD').replace(/[\u0300-\u036f]/g, '');
const raOfLongitude = (lon) => (lon < 0 ? lon + 360 : lon);

// Every Hipparcos star d3-celestial knows (to magnitude 14): position and
// magnitude, keyed by HIP, plus a lookup from the rounded coordinates that the
// figure polylines use.
export function loadStars() {
  const byHip = new Map();
  const byPosition = new Map();
  for (const f of readJson('stars.14.json').features) {
    const [lon, lat] = f.geometry.coordinates;
    byHip.set(f.id, { hip: f.id, raDeg: raOfLongitude(lon), decDeg: lat, mag: f.properties.mag });
    byPosition.set(`${lon},${lat}`, f.id);
  }
  return { byHip, byPosition };
}

// The stars brighter than 6 (the candidates for the catalogue).
export function loadBrightHips() {
  return readJson('stars.6.json').features.map((f) => f.id);
}

// Where d3-celestial's names are wrong: "Trapezium", the cluster's name, on
// theta1 Orionis A and "Becklin's Star", an infrared source beside it, on
// theta1 Orionis C, which then keep their component letters to stay apart;
// and Flamsteed's 44 Ursae Majoris (HD 94247) given a second time, to HD 84335.
const STAR_NAME_FIXES = new Map([
  [26220, { name: '', component: 'A' }],
  [26221, { name: '', component: 'C' }],
  [47965, { flam: '' }],
]);

export function loadStarNames() {
  const names = readJson('starnames.json');
  for (const [hip, fix] of STAR_NAME_FIXES) {
    if (!names[hip]) throw new Error(`no name entry for HIP ${hip}`);
    Object.assign(names[hip], fix);
  }
  return names;
}

// Where d3-celestial's constellation names are wrong: the Latin name of the
// Southern Crown and the genitives of it and of the Cross.
const CONSTELLATION_FIXES = new Map([
  ['CrA', { name: 'Corona Australis', genitive: 'Coronae Australis' }],
  ['Cru', { genitive: 'Crucis' }],
]);

// The 88 constellations: IAU abbreviation, name, genitive, label position.
// d3 splits Serpens into Caput and Cauda under one abbreviation; the catalogue
// has one Serpens, labelled at the head (the larger part).
export function loadConstellations() {
  const seen = new Map();
  for (const f of readJson('constellations.json').features) {
    if (seen.has(f.id)) continue;
    const [lon, lat] = f.geometry.coordinates;
    const name = f.id === 'Ser' ? 'Serpens' : f.properties.name;
    seen.set(f.id, {
      abbr: f.id,
      name: plainLetters(name),
      genitive: plainLetters(f.properties.gen),
      raDeg: raOfLongitude(lon),
      decDeg: lat,
      ...CONSTELLATION_FIXES.get(f.id),
    });
  }
  return [...seen.values()].sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
}

// Figures: per abbreviation, the list of polylines (arrays of [lon, lat]).
export function loadFigureLines() {
  const lines = new Map();
  for (const f of readJson('constellations.lines.json').features) {
    const list = lines.get(f.id) ?? [];
    list.push(...f.geometry.coordinates);
    lines.set(f.id, list);
  }
  return lines;
}

// Hipparcos (2007 reduction) proper motions, mas/yr, pmRA including cos(Dec).
export function loadProperMotions() {
  const pm = new Map();
  for (const line of readFileSync(join(stelDir, 'stars/default/hip_pm.dat'), 'utf8').split('\n')) {
    if (line.startsWith('#') || !line.trim()) continue;
    const [hip, pmRa, pmDec] = line.trim().split(/\s+/).map(Number);
    pm.set(hip, { pmRa, pmDec });
  }
  return pm;
}

// Parallaxes (mas) from the Hipparcos star files of stellarium-data: a header
// of eight int32, one uint32 count per zone, then 28-byte records with the HIP
// in the low 24 bits of the first word and the parallax in 0.01 mas at byte 24.
export function loadParallaxes() {
  const plx = new Map();
  for (const name of ['stars_0_0v0_8.cat', 'stars_1_0v0_8.cat']) {
    const buf = readFileSync(join(stelDir, 'stars/default', name));
    if (buf.readUInt32LE(0) !== 0x835f040a) throw new Error(`${name}: not a star file`);
    const level = buf.readInt32LE(16);
    const zones = 20 * 4 ** level;
    let records = 0;
    for (let z = 0; z < zones; z++) records += buf.readUInt32LE(32 + 4 * z);
    const start = 32 + 4 * zones;
    for (let r = 0; r < records; r++) {
      const at = start + 28 * r;
      const word = buf.readUInt32LE(at);
      const hip = word & 0xffffff;
      const component = word >>> 24;
      if (hip === 0) continue;
      const prev = plx.get(hip);
      if (prev && prev.component <= component) continue;
      plx.set(hip, { component, mas: buf.readInt32LE(at + 24) / 100 });
    }
  }
  return new Map([...plx].map(([hip, v]) => [hip, v.mas]));
}

// Roman (1987) constellation boundary table, equinox B1875: rows of
// (RA low, RA high in hours, Dec low in degrees, abbreviation), by falling Dec.
export function loadBoundaryTable() {
  const hms = (s) => s.split(':').map(Number).reduce((acc, v, i) => acc + v / 60 ** i, 0);
  const dm = (s) => {
    const sign = s.startsWith('-') ? -1 : 1;
    const [d, m] = s.replace(/^[-+]/, '').split(':').map(Number);
    return sign * (d + m / 60);
  };
  return readFileSync(join(stelDir, 'data/constellations_spans.dat'), 'utf8')
    .split('\n')
    .filter((l) => l.trim())
    .map((l) => {
      const [lo, hi, dec, abbr] = l.trim().split(/\s+/);
      return { raLow: hms(lo), raHigh: hms(hi), decLow: dm(dec), abbr };
    });
}
