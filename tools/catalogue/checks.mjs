// Checks of the finished catalogue that the generator runs before it writes
// anything: no two stars share a name, and every figure point is the
// brighter star of a close pair.

// names: HIP -> name as written, one per distinct star. Case counts: the
// letters of Bayer and Lacaille tell "a Carinae" from "A Carinae".
export function checkDistinctNames(names) {
  const holder = new Map();
  const clashes = [];
  for (const [hip, name] of names) {
    if (holder.has(name)) clashes.push(`${name} (HIP ${holder.get(name)} and ${hip})`);
    else holder.set(name, hip);
  }
  if (clashes.length) throw new Error(`names given to two stars: ${clashes.join(', ')}`);
}

// figureHips: the stars the figures use; brightestNear(hip): the brightest
// star of the source within the close-pair distance of it.
export function checkFigurePoints(figureHips, brightestNear) {
  const fainter = [...figureHips].filter((hip) => brightestNear(hip) !== hip);
  if (fainter.length)
    throw new Error(`figure points beside a brighter star: ${fainter.map((h) => `HIP ${h} (${brightestNear(h)})`).join(', ')}`);
}
