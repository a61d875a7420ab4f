// Star names: the proper name where the star has one (each name kept by the
// brightest star that carries it), else the Bayer or Flamsteed designation
// with the constellation's genitive, else a catalogue number; blanks become
// underscores. Also the find list of proper names.
const GREEK = {
  α: 'Alpha', β: 'Beta', γ: 'Gamma', δ: 'Delta', ε: 'Epsilon', ζ: 'Zeta', η: 'Eta', θ: 'Theta',
  ι: 'Iota', κ: 'Kappa', λ: 'Lambda', μ: 'Mu', ν: 'Nu', ξ: 'Xi', ο: 'Omicron', π: 'Pi', ρ: 'Rho',
  σ: 'Sigma', τ: 'Tau', υ: 'Upsilon', φ: 'Phi', χ: 'Chi', ψ: 'Psi', ω: 'Omega',
};
export const MAX_NAME = 42;
export const MAX_FIND_NAME = 43;

const ascii = (s) => s.normalize('NFD').replace(/[\u0300-\u036f]/g, '');
const isPrintableAscii = (s) => /^[\x21-\x7e ]+$/.test(s);

function designation(entry, genitiveOf) {
  const genitive = genitiveOf.get(entry?.c);
  if (!genitive) return '';
  const bayer = entry.bayer ?? '';
  const component = entry.component ? ` ${entry.component}` : '';
  if (bayer) {
    const letter = GREEK[bayer[0]] ?? bayer[0];
    return `${letter}${bayer.slice(1)} ${genitive}${component}`;
  }
  return entry.flam ? `${entry.flam} ${genitive}${component}` : '';
}

function catalogueNumber(hip, entry) {
  const hd = (entry?.hd ?? '').replace(/\s+/g, ' ').trim();
  return /^HD \d+$/.test(hd) ? hd : `HIP ${hip}`;
}

// proper: HIP -> proper name for the stars that keep one; names: HIP -> name
// as written in the name file.
export function nameStars(hips, magOf, starNames, constellations) {
  const genitiveOf = new Map(constellations.map((c) => [c.abbr, c.genitive]));
  const holders = new Map();
  for (const hip of hips) {
    const raw = ascii((starNames[hip]?.name ?? '').trim());
    if (!raw || !isPrintableAscii(raw)) continue;
    const key = raw.toLowerCase();
    const best = holders.get(key);
    if (!best || magOf(hip) < magOf(best.hip) || (magOf(hip) === magOf(best.hip) && hip < best.hip))
      holders.set(key, { hip, name: raw });
  }
  const proper = new Map([...holders.values()].map((h) => [h.hip, h.name]));
  const names = new Map();
  for (const hip of hips) {
    const entry = starNames[hip];
    const name = proper.get(hip) || designation(entry, genitiveOf) || catalogueNumber(hip, entry);
    const word = name.replace(/\s/g, '_');
    if (word.length > MAX_NAME) throw new Error(`name too long: ${word}`);
    names.set(hip, word);
  }
  return { proper, names };
}

// Names the find command can reach: not taken by a body (first three letters)
// or by a constellation (a prefix of its name, or its abbreviation).
const BODIES = ['Mercury', 'Venus', 'Sun', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto', 'Moon'];
function reachable(word, constellations) {
  const w = word.toLowerCase();
  if (w.length < 2 || w.length > MAX_FIND_NAME) return false;
  if (w.length >= 3 && BODIES.some((b) => b.slice(0, 3).toLowerCase() === w.slice(0, 3))) return false;
  return !constellations.some(
    (c) => c.name.toLowerCase().startsWith(w) || (w.length === 3 && c.abbr.toLowerCase() === w),
  );
}

// The find list: count records (index, word) of reachable proper names,
// written without blanks: first the stars of the figures (the ones people
// look for, Mira among them though faint as catalogued), then the brightest
// others. Sorted so that a name that begins another (Mira, Mirach) comes
// first and both stay reachable.
export function findList(proper, indexOf, magOf, isFigureStar, constellations, count) {
  const rank = (hip) => (isFigureStar(hip) ? 0 : 1);
  const candidates = [...proper]
    .map(([hip, name]) => ({ hip, word: name.replace(/\s/g, '') }))
    .filter((c) => reachable(c.word, constellations))
    .sort((a, b) => rank(a.hip) - rank(b.hip) || magOf(a.hip) - magOf(b.hip) || a.hip - b.hip);
  if (candidates.length < count) throw new Error(`only ${candidates.length} findable names`);
  const chosen = candidates.slice(0, count);
  const key = (w) => w.toLowerCase();
  chosen.sort((a, b) => (key(a.word) < key(b.word) ? -1 : key(a.word) > key(b.word) ? 1 : 0));
  return chosen.map((c) => ({ index: indexOf(c.hip), word: c.word }));
}
