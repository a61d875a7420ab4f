// Writes share/kosmcons.dat, the planetarium's astronomical constants, from
// the published figures of tables.mjs and a Pluto fit; run: npm run generate.
import { writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import * as Astronomy from 'astronomy-engine';
import { VSOP82, BERGER_OBLIQUITY, BERGER_PRECESSION, MOON, PRECESSION_DEG_PER_CENTURY } from './tables.mjs';
import { fitPluto } from './pluto.mjs';

const OUTPUT = fileURLToPath(new URL('../../share/kosmcons.dat', import.meta.url));
const RAD = Math.PI / 180;
const ARCSEC = RAD / 3600;

// The program takes no Delta T: the fit uses universal time as ephemeris time.
Astronomy.SetDeltaTFunction(() => 0);

// One number as text: up to 15 significant digits, no trailing noise.
const num = (v) => String(Number(v.toPrecision(15)));
const line = (values) => '  ' + values.map((v) => (typeof v === 'string' ? v : num(v))).join(' ');
const chunks = (values, size) => {
  const out = [];
  for (let k = 0; k < values.length; k += size) out.push(line(values.slice(k, k + size)));
  return out;
};

// Osculating elements at J2000.0 of a VSOP82 body (i, node, a, e, M,
// perihelion argument in degrees; daily motion in degrees per day): what the
// title animation shows before the first sky computation.
function titleElements({ rows }) {
  const c0 = rows.map((r) => Number(r[0]));
  const [a, lambda, k, h, q, p] = c0;
  const perihelion = Math.atan2(h, k);
  const node = Math.atan2(p, q);
  const i = 2 * Math.asin(Math.hypot(p, q));
  const deg = (x) => x / RAD;
  const angle = (x) => ((deg(x) % 360) + 360) % 360;
  return [angle(i), angle(node), a, Math.hypot(k, h), angle(lambda - perihelion), angle(perihelion - node),
    deg(Number(rows[1][1])) / 365250];
}

// The Moon's series in radians and radians per Julian century, one line per
// term; the mean longitude's rate loses the general precession (J2000 equinox).
function moonLines() {
  const terms = (list) => list.map(([amp, phase, rate]) => line([amp * RAD, phase * RAD, rate * RAD]));
  const [l0, l1] = MOON.meanLongitude;
  return [line([l0 * RAD, (l1 - PRECESSION_DEG_PER_CENTURY) * RAD]), ...terms(MOON.longitude),
    ...terms(MOON.latitude), line([MOON.parallax0 * RAD]), ...terms(MOON.parallax)];
}

// Berger's obliquity terms moved to the program's time argument: Julian
// centuries from J2000.0 instead of years from 1950.0.
const obliquity = BERGER_OBLIQUITY.map(([amp, rate, phase]) => [amp, rate * 100, phase + (rate * 50) / 3600]);

const pluto = fitPluto({ firstYear: 1800, lastYear: 2200, stepDays: 365.25 });
const elements = [...VSOP82.map(titleElements), pluto.elements];

const text = [
  'Elements_i_node_a_e_M_peri_n',
  ...elements.map(line),
  'Moon',
  ...moonLines(),
  'ObliquityAmplitudes', ...chunks(obliquity.map((t) => t[0]), 5),
  'ObliquityRates', ...chunks(obliquity.map((t) => t[1]), 5),
  'ObliquityPhases', ...chunks(obliquity.map((t) => t[2]), 5),
  'PrecessionAmplitudes', ...chunks(BERGER_PRECESSION.map((t) => t[0]), 5),
  'PrecessionRates', ...chunks(BERGER_PRECESSION.map((t) => t[1]), 5),
  'PrecessionPhases', ...chunks(BERGER_PRECESSION.map((t) => t[2]), 5),
  'VSOP82 mean elements J2000',
  ...VSOP82.flatMap((b) => b.rows.map(line)),
  '',
].join('\n');
writeFileSync(OUTPUT, text);

// Check figures: the obliquity and the precession at J2000.0 with the
// program's constant terms.
const oblAtJ2000 = obliquity.reduce((s, [a, , p]) => s + a * ARCSEC * Math.cos(p * RAD), 0) + 0.40701096;
const preAtJ2000 = BERGER_PRECESSION.reduce((s, [a, r, p]) => s + a * ARCSEC * Math.sin((r * 50 * ARCSEC + p * RAD)), 0)
  + 50 * 0.00024453649 + 0.021956305;
console.log(`wrote ${OUTPUT}`);
console.log(`obliquity at J2000.0: ${(oblAtJ2000 / RAD).toFixed(6)} deg`);
console.log(`precession at J2000.0: ${(preAtJ2000 / ARCSEC).toFixed(1)} arcsec`);
console.log(`Pluto: ${pluto.samples} samples, largest heliocentric miss ${pluto.worstAu.toFixed(4)} AU`);
