// Writes tests/astro/ephemeris.txt: reference positions of the Sun, Moon and
// planets from an independent ephemeris, for the astronomy accuracy test.
// Run: npm run generate (inputs in inputs.json).
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import * as Astronomy from 'astronomy-engine';

const here = (path) => fileURLToPath(new URL(path, import.meta.url));
const inputs = JSON.parse(readFileSync(here('./inputs.json'), 'utf8'));
const version = JSON.parse(readFileSync(here('./node_modules/astronomy-engine/package.json'), 'utf8')).version;
const OUTPUT = here('../../tests/astro/ephemeris.txt');

// The planetarium applies no Delta T, so universal time stands for ephemeris time.
Astronomy.SetDeltaTFunction(() => 0);

// The program's body order: index 2 is the Sun, 9 the Moon.
const BODIES = ['Mercury', 'Venus', 'Sun', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto', 'Moon'];
const J2000_JD = 2451545.0;

// Julian date of a whole day of the year and an hour of universal time.
const julianDate = ([year, dayOfYear, hour]) =>
  J2000_JD - 0.5 + Math.round((year - 2000) * 365.25) + (dayOfYear - 1) + hour / 24;

const places = inputs.places.map(([name, lat, lon]) => ({ name, observer: new Astronomy.Observer(lat, lon, 0) }));

const lines = [
  `# Reference positions from astronomy-engine ${version}, written by tools/ephemeris/generate.mjs`,
  '# from tools/ephemeris/inputs.json. Universal time taken as ephemeris time (Delta T = 0).',
  '# Per line: Julian date (UT), body index (0 Mercury .. 8 Pluto, 2 Sun, 9 Moon),',
  '# geocentric astrometric J2000 equatorial unit vector x y z (light time, no aberration),',
  '# distance in AU, then azimuth (deg from north through east) and elevation (deg) of the',
  '# topocentric position of date, no refraction, no aberration, for each place:',
  ...places.map(({ name, observer }, k) => `# place ${k}: ${name} latitude ${observer.latitude} longitude ${observer.longitude}`),
];
for (const instant of inputs.instants) {
  const jd = julianDate(instant);
  const time = new Astronomy.AstroTime(jd - J2000_JD);
  BODIES.forEach((name, index) => {
    const body = Astronomy.Body[name];
    const v = Astronomy.GeoVector(body, time, false);
    const distance = v.Length();
    const fields = [jd.toFixed(5), String(index), ...[v.x, v.y, v.z].map((c) => (c / distance).toFixed(9)),
      distance.toPrecision(10)];
    for (const { observer } of places) {
      const eq = Astronomy.Equator(body, time, observer, true, false);
      const hor = Astronomy.Horizon(time, observer, eq.ra, eq.dec);
      fields.push(hor.azimuth.toFixed(5), hor.altitude.toFixed(5));
    }
    lines.push(fields.join(' '));
  });
}
writeFileSync(OUTPUT, lines.join('\n') + '\n');
console.log(`wrote ${OUTPUT}: ${inputs.instants.length} instants x ${BODIES.length} bodies`);
