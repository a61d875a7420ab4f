// The geometry the catalogue needs: J2000 unit vectors, their change per
// Julian century from proper motion, distance text from parallax, and the
// constellation that contains a direction (Roman 1987, equinox B1875).
const DEG = Math.PI / 180;
const MAS = DEG / 3.6e6;

// Unit vector toward (RA, Dec) in degrees, equatorial frame of J2000.
export function unitVector(raDeg, decDeg) {
  const a = raDeg * DEG;
  const d = decDeg * DEG;
  return [Math.cos(d) * Math.cos(a), Math.cos(d) * Math.sin(a), Math.sin(d)];
}

// Change of the unit vector per Julian century: the proper motion (mas/yr,
// pmRA including cos Dec) along the local east and north directions. No
// source here has radial velocities, so the radial term is absent; it changes
// only the length of the vector, which every user renormalises.
export function motionPerCentury(raDeg, decDeg, pmRa, pmDec) {
  const a = raDeg * DEG;
  const d = decDeg * DEG;
  const east = [-Math.sin(a), Math.cos(a), 0];
  const north = [-Math.sin(d) * Math.cos(a), -Math.sin(d) * Math.sin(a), Math.cos(d)];
  const perCentury = 100 * MAS;
  return [0, 1, 2].map((i) => perCentury * (pmRa * east[i] + pmDec * north[i]));
}

// Distance in parsecs as text of at most five characters, three significant
// figures; empty when the parallax is missing or not positive.
export function distanceText(parallaxMas) {
  if (!(parallaxMas > 0)) return '';
  const pc = 1000 / parallaxMas;
  const text = pc < 10 ? pc.toFixed(2) : pc < 100 ? pc.toFixed(1) : pc.toFixed(0);
  return text.length <= 5 ? text : '';
}

// J2000 (RA, Dec) precessed to the mean equinox of B1875.0 with the IAU 1976
// angles (Lieske 1977), in degrees.
const B1875_CENTURIES = (2405889.258550475 - 2451545.0) / 36525;
export function precessToB1875(raDeg, decDeg) {
  const t = B1875_CENTURIES;
  const arcsec = DEG / 3600;
  const zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t ** 3) * arcsec;
  const z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t ** 3) * arcsec;
  const theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t ** 3) * arcsec;
  const a = raDeg * DEG + zeta;
  const d = decDeg * DEG;
  const A = Math.cos(d) * Math.sin(a);
  const B = Math.cos(theta) * Math.cos(d) * Math.cos(a) - Math.sin(theta) * Math.sin(d);
  const C = Math.sin(theta) * Math.cos(d) * Math.cos(a) + Math.cos(theta) * Math.sin(d);
  let ra = (Math.atan2(A, B) + z) / DEG;
  ra = ((ra % 360) + 360) % 360;
  return [ra, Math.asin(C) / DEG];
}

// Abbreviation of the constellation containing the J2000 direction: the first
// row of the table (ordered by falling lower declination) that holds the
// B1875 position.
export function constellationAt(table, raDeg, decDeg) {
  const [ra, dec] = precessToB1875(raDeg, decDeg);
  const raHours = ra / 15;
  const row = table.find((r) => dec >= r.decLow && raHours >= r.raLow && raHours < r.raHigh);
  if (!row) throw new Error(`no constellation at ${raDeg} ${decDeg}`);
  return row.abbr;
}

// Angle between two directions (RA, Dec in degrees), in arcseconds.
export function separationArcsec(ra1, dec1, ra2, dec2) {
  const [x1, y1, z1] = unitVector(ra1, dec1);
  const [x2, y2, z2] = unitVector(ra2, dec2);
  const cross = Math.hypot(y1 * z2 - z1 * y2, z1 * x2 - x1 * z2, x1 * y2 - y1 * x2);
  return (Math.atan2(cross, x1 * x2 + y1 * y2 + z1 * z2) / DEG) * 3600;
}

// For stars { hip, raDeg, decDeg, mag }: a function giving the brightest star
// within `arcsec` of a star (the star itself when none is brighter; ties
// keep the lower HIP). Stars are binned by tenth of a degree of declination.
export function brightestWithin(stars, arcsec) {
  const BIN_DEG = 0.1;
  if (arcsec / 3600 > BIN_DEG) throw new Error(`${arcsec} arcsec is wider than a bin`);
  const bins = new Map();
  for (const s of stars) {
    const k = Math.floor(s.decDeg / BIN_DEG);
    if (!bins.has(k)) bins.set(k, []);
    bins.get(k).push(s);
  }
  return (star) => {
    let best = star;
    const k = Math.floor(star.decDeg / BIN_DEG);
    for (let b = k - 1; b <= k + 1; b++)
      for (const s of bins.get(b) ?? []) {
        if (separationArcsec(star.raDeg, star.decDeg, s.raDeg, s.decDeg) > arcsec) continue;
        if (s.mag < best.mag || (s.mag === best.mag && s.hip < best.hip)) best = s;
      }
    return best;
  };
}
