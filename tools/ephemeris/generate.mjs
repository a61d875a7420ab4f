// Writes the reference positions of the Sun, Moon and planets from an
// independent ephemeris for the astronomy accuracy tests:
// tests/astro/ephemeris.txt for the program's own model (no Delta T, no
// aberration) and tests/astro/ephemeris-precise.txt for the precise one
// (Delta T, aberration, apparent places of date).
// Run: npm run generate (inputs in inputs.json).
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import * as Astronomy from 'astronomy-engine';

const here = (path) => fileURLToPath(new URL(path, import.meta.url));
const inputs = JSON.parse(readFileSync(here('./inputs.json'), 'utf8'));
const version = JSON.parse(readFileSync(here('./node_modules/astronomy-engine/package.json'), 'utf8')).version;
const OUTPUT = here('../../tests/astro/ephemeris.txt');
const PRECISE_OUTPUT = here('../../tests/astro/ephemeris-precise.txt');

// The program's body order: index 2 is the Sun, 9 the Moon.
const BODIES = ['Mercury', 'Venus', 'Sun', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto', 'Moon'];
const J2000_JD = 2451545.0;

// Julian date of a whole day of the year and an hour of universal time.
const julianDate = ([year, dayOfYear, hour]) =>
  J2000_JD - 0.5 + Math.round((year - 2000) * 365.25) + (dayOfYear - 1) + hour / 24;

const observers = (list) => list.map(([name, lat, lon]) => ({ name, observer: new Astronomy.Observer(lat, lon, 0) }));
const placeLines = (list) =>
  list.map(({ name, observer }, k) => `# place ${k}: ${name} latitude ${observer.latitude} longitude ${observer.longitude}`);

// The planetarium's own model applies no Delta T, so universal time stands
// for ephemeris time.
const keptDeltaT = Astronomy.DeltaT_EspenakMeeus;
Astronomy.SetDeltaTFunction(() => 0);
const places = observers(inputs.places);

// One line per body at `time`: the leading fields, the geocentric
// astrometric unit vector with `digits` decimals and the distance, then the
// fields `seen` gives for each place.
const bodyLines = (time, leading, digits, places, seen) =>
  BODIES.map((name, index) => {
    const body = Astronomy.Body[name];
    const v = Astronomy.GeoVector(body, time, false);
    const distance = v.Length();
    const fields = [...leading, String(index), ...[v.x, v.y, v.z].map((c) => (c / distance).toFixed(digits)),
      distance.toPrecision(10)];
    for (const { observer } of places) fields.push(...seen(body, observer));
    return fields.join(' ');
  });

const lines = [
  `# Reference positions from astronomy-engine ${version}, written by tools/ephemeris/generate.mjs`,
  '# from tools/ephemeris/inputs.json. Universal time taken as ephemeris time (Delta T = 0).',
  '# Per line: Julian date (UT), body index (0 Mercury .. 8 Pluto, 2 Sun, 9 Moon),',
  '# geocentric astrometric J2000 equatorial unit vector x y z (light time, no aberration),',
  '# distance in AU, then azimuth (deg from north through east) and elevation (deg) of the',
  '# topocentric position of date, no refraction, no aberration, for each place:',
  ...placeLines(places),
];
for (const instant of inputs.instants) {
  const jd = julianDate(instant);
  const time = new Astronomy.AstroTime(jd - J2000_JD);
  lines.push(...bodyLines(time, [jd.toFixed(5)], 9, places, (body, observer) => {
    const eq = Astronomy.Equator(body, time, observer, true, false);
    const hor = Astronomy.Horizon(time, observer, eq.ra, eq.dec);
    return [hor.azimuth.toFixed(5), hor.altitude.toFixed(5)];
  }));
}
writeFileSync(OUTPUT, lines.join('\n') + '\n');
console.log(`wrote ${OUTPUT}: ${inputs.instants.length} instants x ${BODIES.length} bodies`);

// The precise model: Delta T of the package (Espenak-Meeus), apparent places.
Astronomy.SetDeltaTFunction(keptDeltaT);
const precise = inputs.precise;
const precisePlaces = observers(precise.places);
const preciseLines = [
  `# Reference positions from astronomy-engine ${version}, written by tools/ephemeris/generate.mjs`,
  '# from the "precise" part of tools/ephemeris/inputs.json. Delta T of the package (Espenak-Meeus).',
  '# Per line: Julian date (UT), Delta T (s), body index (0 Mercury .. 8 Pluto, 2 Sun, 9 Moon),',
  '# geocentric astrometric J2000 equatorial unit vector x y z (light time, no aberration),',
  '# distance in AU, then for each place the topocentric apparent right ascension (hours) and',
  '# declination (deg) of date (light time, aberration, nutation) and the azimuth (deg from',
  '# north through east) and elevation (deg) of that place, no refraction:',
  ...placeLines(precisePlaces),
];
for (const instant of precise.instants) {
  const time = Astronomy.MakeTime(new Date(instant));
  const leading = [(time.ut + J2000_JD).toFixed(6), (86400 * (time.tt - time.ut)).toFixed(3)];
  preciseLines.push(...bodyLines(time, leading, 10, precisePlaces, (body, observer) => {
    const eq = Astronomy.Equator(body, time, observer, true, true);
    const hor = Astronomy.Horizon(time, observer, eq.ra, eq.dec);
    return [eq.ra.toFixed(7), eq.dec.toFixed(6), hor.azimuth.toFixed(6), hor.altitude.toFixed(6)];
  }));
}
writeFileSync(PRECISE_OUTPUT, preciseLines.join('\n') + '\n');
console.log(`wrote ${PRECISE_OUTPUT}: ${precise.instants.length} instants x ${BODIES.length} bodies`);
