// Fits the one fixed Pluto element set of kosmcons.dat to an independent
// ephemeris, through the planetarium's own orbit formulas, so that the fit
// absorbs what those formulas leave out.
import * as Astronomy from 'astronomy-engine';

// The program's degree factor for the element table, and its Pluto epoch.
const DEG = 0.017453278;
const EPOCH_JD = 2447201.0;
const J2000_JD = 2451545.0;

// Heliocentric ecliptic position (AU) at Julian date jd of a body with the
// elements [i, node, a, e, M at EPOCH_JD, perihelion argument, daily motion]
// in degrees, AU and degrees per day: the program's formulas for Pluto.
export function keplerPosition(elements, jd) {
  const [i, node, a, e, m0, peri, n] = elements.map((v, k) => (k === 2 || k === 3 ? v : v * DEG));
  const M = ((jd - EPOCH_JD) * n + m0) % 6.2831853;
  const nu = M + e * (2 - 0.25 * e * e) * Math.sin(M) + 1.0833333333333333 * e ** 3 * Math.sin(3 * M)
    + 1.25 * e * e * Math.sin(2 * M);
  const r = (a * (1 - e * e)) / (1 + e * Math.cos(nu));
  const u = nu + peri;
  return [
    r * (Math.cos(u) * Math.cos(node) - Math.sin(u) * Math.sin(node) * Math.cos(i)),
    r * (Math.sin(u) * Math.cos(i) * Math.cos(node) + Math.cos(u) * Math.sin(node)),
    r * Math.sin(u) * Math.sin(i),
  ];
}

// Pluto's heliocentric position in the J2000 ecliptic from the ephemeris.
function ephemerisPosition(jd) {
  const eqj = Astronomy.HelioVector(Astronomy.Body.Pluto, new Astronomy.AstroTime(jd - J2000_JD));
  const ecl = Astronomy.RotateVector(Astronomy.Rotation_EQJ_ECL(), eqj);
  return [ecl.x, ecl.y, ecl.z];
}

// Solves the normal equations (J^T J + damping) dx = J^T r by Gauss elimination.
function solve(A, b) {
  const n = b.length;
  const m = A.map((row, k) => [...row, b[k]]);
  for (let c = 0; c < n; c++) {
    let p = c;
    for (let r = c + 1; r < n; r++) if (Math.abs(m[r][c]) > Math.abs(m[p][c])) p = r;
    [m[c], m[p]] = [m[p], m[c]];
    for (let r = c + 1; r < n; r++) {
      const f = m[r][c] / m[c][c];
      for (let k = c; k <= n; k++) m[r][k] -= f * m[c][k];
    }
  }
  const x = new Array(n).fill(0);
  for (let c = n - 1; c >= 0; c--) {
    let s = m[c][n];
    for (let k = c + 1; k < n; k++) s -= m[c][k] * x[k];
    x[c] = s / m[c][c];
  }
  return x;
}

// Least squares over the sample dates by Levenberg-Marquardt with a numeric
// Jacobian. Returns the elements and the largest heliocentric miss (AU).
export function fitPluto({ firstYear, lastYear, stepDays }) {
  const dates = [];
  const firstJd = J2000_JD + (firstYear - 2000) * 365.25;
  const lastJd = J2000_JD + (lastYear - 2000) * 365.25;
  for (let jd = firstJd; jd <= lastJd; jd += stepDays) dates.push(jd);
  const truth = dates.map(ephemerisPosition);

  const residuals = (el) => dates.flatMap((jd, k) => {
    const p = keplerPosition(el, jd);
    return [truth[k][0] - p[0], truth[k][1] - p[1], truth[k][2] - p[2]];
  });
  const cost = (r) => r.reduce((s, v) => s + v * v, 0);

  // Start from round published values of Pluto's orbit.
  let el = [17.14, 110.30, 39.48, 0.2488, 357.7, 113.76, 0.003973];
  const steps = [1e-6, 1e-6, 1e-7, 1e-8, 1e-6, 1e-6, 1e-11];
  let r = residuals(el);
  let lambda = 1e-3;
  for (let iter = 0; iter < 200; iter++) {
    const J = steps.map((h, k) => {
      const up = el.slice(); up[k] += h;
      const dn = el.slice(); dn[k] -= h;
      const ru = residuals(up), rd = residuals(dn);
      return ru.map((v, j) => -(v - rd[j]) / (2 * h));
    });
    const JtJ = J.map((a) => J.map((b) => a.reduce((s, v, j) => s + v * b[j], 0)));
    const Jtr = J.map((a) => a.reduce((s, v, j) => s + v * r[j], 0));
    let improved = false;
    while (lambda < 1e12) {
      const A = JtJ.map((row, k) => row.map((v, j) => (j === k ? v * (1 + lambda) : v)));
      const dx = solve(A, Jtr);
      const trial = el.map((v, k) => v + dx[k]);
      const rt = residuals(trial);
      if (cost(rt) < cost(r)) {
        const gain = cost(r) - cost(rt);
        el = trial; r = rt; lambda = Math.max(lambda / 10, 1e-12); improved = true;
        if (gain < 1e-16) iter = Infinity;
        break;
      }
      lambda *= 10;
    }
    if (!improved) break;
  }
  let worst = 0;
  for (let k = 0; k < r.length; k += 3) worst = Math.max(worst, Math.hypot(r[k], r[k + 1], r[k + 2]));
  return { elements: el, worstAu: worst, samples: dates.length };
}
