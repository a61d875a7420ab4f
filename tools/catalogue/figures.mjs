// Constellation figures as strokes of catalogue stars: the d3-celestial
// polylines matched to Hipparcos stars, joined where one ends where another
// begins, and laid out as one block of consecutive catalogue entries per
// constellation (line code 0 starts a stroke, 1 joins to the entry before).

// A figure point on a close pair means the star a user sees there, the
// brighter one: d3 puts a few vertices on the fainter component (alpha
// Centauri B for Rigil Kentaurus, alpha1 for alpha2 Canum Venaticorum, the B
// stars of kappa Bootis and iota Cancri, gamma1 for gamma2 Delphini).
export const CLOSE_PAIR_ARCSEC = 40;

export const MAX_FIGURE_POINTS = 35;

// Strokes (arrays of HIP) per abbreviation; brightestNear(hip) gives the
// star a figure point on `hip` is moved to.
export function buildStrokes(figureLines, byPosition, brightestNear) {
  const strokes = new Map();
  for (const [abbr, polylines] of figureLines) {
    const list = polylines.map((line) =>
      line.map(([lon, lat]) => {
        const hip = byPosition.get(`${lon},${lat}`);
        if (hip === undefined) throw new Error(`${abbr}: no star at ${lon},${lat}`);
        return brightestNear(hip);
      }),
    );
    strokes.set(abbr, joinStrokes(list));
  }
  return strokes;
}

// Two strokes that share an end point draw the same lines as one stroke
// through that point, one entry shorter; join such pairs until none is left.
function joinStrokes(strokes) {
  const list = strokes.map((s) => [...s]);
  for (let joined = true; joined; ) {
    joined = false;
    for (let i = 0; i < list.length && !joined; i++) {
      for (let j = i + 1; j < list.length && !joined; j++) {
        const a = list[i];
        const b = list[j];
        let merged = null;
        if (a.at(-1) === b[0]) merged = [...a, ...b.slice(1)];
        else if (a.at(-1) === b.at(-1)) merged = [...a, ...[...b].reverse().slice(1)];
        else if (a[0] === b.at(-1)) merged = [...b, ...a.slice(1)];
        else if (a[0] === b[0]) merged = [...[...b].reverse(), ...a.slice(1)];
        if (merged) {
          list.splice(j, 1);
          list[i] = merged;
          joined = true;
        }
      }
    }
  }
  return list;
}

// The block of entries for one arrangement of the strokes: order is a
// permutation of stroke indices, reversed a set of reversed strokes.
export function blockEntries(strokes, order, reversed) {
  const entries = [];
  for (const s of order) {
    const stroke = reversed.has(s) ? [...strokes[s]].reverse() : strokes[s];
    stroke.forEach((hip, k) => entries.push({ hip, linecode: k === 0 ? 0 : 1 }));
  }
  return entries;
}

export const naturalArrangement = (strokes) => ({ strokes, order: strokes.map((_, i) => i), reversed: new Set() });

// A reproducible pseudo-random arrangement (mulberry32 stream). Now and then
// a stroke is cut in two at an inner star, which then appears twice; the
// lines drawn stay the same, the block grows by one entry.
export function randomArrangement(strokes, random) {
  const pieces = strokes.flatMap((s) => {
    if (s.length < 3 || random() >= 0.25) return [s];
    const at = 1 + Math.floor(random() * (s.length - 2));
    return [s.slice(0, at + 1), s.slice(at)];
  });
  const { order, reversed } = shuffledOrder(pieces, random);
  return { strokes: pieces, order, reversed };
}

function shuffledOrder(strokes, random) {
  const order = strokes.map((_, i) => i);
  for (let i = order.length - 1; i > 0; i--) {
    const j = Math.floor(random() * (i + 1));
    [order[i], order[j]] = [order[j], order[i]];
  }
  const reversed = new Set(order.filter(() => random() < 0.5));
  return { order, reversed };
}

export function seededRandom(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
