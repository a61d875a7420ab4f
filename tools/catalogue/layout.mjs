// Lays the catalogue out: the figure blocks first, in constellation order,
// then the other stars brightest first, except that the marked stars must sit
// at fixed catalogue positions. A marked figure star pins its whole block
// (arranged so that the star's last copy lands on the position, since the
// last copy drawn is the one seen); a marked non-figure star pins itself.
import {
  blockEntries, MAX_FIGURE_POINTS, naturalArrangement, randomArrangement, seededRandom,
} from './figures.mjs';

const ARRANGEMENT_TRIES = 200000;

const lastIndexOf = (entries, hip) => entries.map((e) => e.hip).lastIndexOf(hip);

function overlaps(ranges, start, length) {
  return ranges.some((r) => start < r.start + r.length && r.start < start + length);
}

// Finds an arrangement of the block whose marked stars land on their
// positions without touching what is already pinned.
function pinBlock(abbr, strokes, pins, pinned) {
  const random = seededRandom([...abbr].reduce((h, ch) => h * 31 + ch.charCodeAt(0), 7));
  for (let attempt = 0; attempt < ARRANGEMENT_TRIES; attempt++) {
    const a = attempt === 0 ? naturalArrangement(strokes) : randomArrangement(strokes, random);
    const entries = blockEntries(a.strokes, a.order, a.reversed);
    if (entries.length > MAX_FIGURE_POINTS) continue;
    const start = pins[0].pos - lastIndexOf(entries, pins[0].hip);
    if (start < 0 || overlaps(pinned, start, entries.length)) continue;
    if (pins.every((p) => start + lastIndexOf(entries, p.hip) === p.pos)) return { start, entries };
  }
  throw new Error(`${abbr}: no arrangement puts ${pins.map((p) => `${p.hip}@${p.pos}`).join(', ')}`);
}

// blocks: [{abbr, strokes}] in constellation order; singles: HIP brightest
// first; pins: [{pos, hip}]. Returns the entries {hip, linecode, abbr} and,
// per abbreviation, the block's first position and length.
export function layOut(blocks, singles, pins) {
  const blockOf = new Map();
  for (const b of blocks) for (const s of b.strokes) for (const hip of s) {
    if (pins.some((p) => p.hip === hip) && blockOf.has(hip) && blockOf.get(hip) !== b.abbr)
      throw new Error(`marked star ${hip} is in two figures`);
    blockOf.set(hip, b.abbr);
  }
  const pinned = [];
  const pinnedUnits = [];
  // The blocks with the most marked stars are the hardest to fit: pin them first.
  const pinnedBlocks = blocks
    .map((b) => ({ ...b, own: pins.filter((p) => blockOf.get(p.hip) === b.abbr).sort((x, y) => x.pos - y.pos) }))
    .filter((b) => b.own.length)
    .sort((x, y) => y.own.length - x.own.length);
  for (const b of pinnedBlocks) {
    const { start, entries } = pinBlock(b.abbr, b.strokes, b.own, pinned);
    pinned.push({ start, length: entries.length });
    pinnedUnits.push({ start, abbr: b.abbr, entries });
  }
  for (const p of pins.filter((p) => !blockOf.has(p.hip))) {
    if (overlaps(pinned, p.pos, 1)) throw new Error(`position ${p.pos} is taken`);
    pinned.push({ start: p.pos, length: 1 });
    pinnedUnits.push({ start: p.pos, abbr: null, entries: [{ hip: p.hip, linecode: 0 }] });
  }
  pinnedUnits.sort((a, b) => a.start - b.start);

  const pinnedHips = new Set(pinnedUnits.filter((u) => !u.abbr).map((u) => u.entries[0].hip));
  const free = [
    ...blocks
      .filter((b) => !pinnedUnits.some((u) => u.abbr === b.abbr))
      .map((b) => {
        const { order, reversed } = naturalArrangement(b.strokes);
        return { abbr: b.abbr, entries: blockEntries(b.strokes, order, reversed) };
      }),
    ...singles.filter((h) => !pinnedHips.has(h)).map((hip) => ({ abbr: null, entries: [{ hip, linecode: 0 }] })),
  ];

  const entries = [];
  const blockRange = new Map();
  const place = (unit) => {
    if (unit.abbr) blockRange.set(unit.abbr, { first: entries.length, length: unit.entries.length });
    for (const e of unit.entries) entries.push({ ...e, abbr: unit.abbr });
  };
  while (pinnedUnits.length || free.length) {
    const next = pinnedUnits[0];
    if (next && next.start === entries.length) {
      place(pinnedUnits.shift());
      continue;
    }
    const room = next ? next.start - entries.length : Infinity;
    const k = free.findIndex((u) => u.entries.length <= room);
    if (k < 0) throw new Error(`nothing fits before position ${next.start}`);
    place(free.splice(k, 1)[0]);
  }
  for (const p of pins)
    if (lastIndexOf(entries, p.hip) !== p.pos) throw new Error(`marked star ${p.hip} is not last at ${p.pos}`);
  return { entries, blockRange };
}
