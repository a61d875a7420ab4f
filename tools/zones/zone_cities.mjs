// Writes web/zone_cities.js, the principal city of every time zone (its
// coordinates, from tzdata's zone.tab and zone1970.tab, and the zones that
// are other names of one, from tzdata.zi), for the page's first visit.
//   node tools/zones/zone_cities.mjs [ZONEINFO_DIR]   (default /usr/share/zoneinfo)
import { readFileSync, writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

const dir = process.argv[2] || "/usr/share/zoneinfo";
const output = fileURLToPath(new URL("../../web/zone_cities.js", import.meta.url));

// ISO 6709 "+DDMM+DDDMM" or "+DDMMSS+DDDMMSS" as degrees, to 4 decimals.
function coordinates(text) {
  const m = /^([+-])(\d{2})(\d{2})(\d{2})?([+-])(\d{3})(\d{2})(\d{2})?$/.exec(text);
  if (!m) throw new Error(`not ISO 6709: ${text}`);
  const value = (sign, d, mi, s) => (sign === "-" ? -1 : 1) * (Number(d) + Number(mi) / 60 + Number(s || 0) / 3600);
  return [value(m[1], m[2], m[3], m[4]), value(m[5], m[6], m[7], m[8])].map(x => Math.round(x * 1e4) / 1e4);
}

const cities = new Map();
// zone.tab names each zone of a country with its own city; zone1970.tab
// adds those it has alone.
for (const file of ["zone.tab", "zone1970.tab"]) {
  for (const line of readFileSync(`${dir}/${file}`, "utf8").split("\n")) {
    if (!line || line.startsWith("#")) continue;
    const [, place, zone] = line.split("\t");
    if (!cities.has(zone)) cities.set(zone, coordinates(place));
  }
}
const version = readFileSync(`${dir}/tzdata.zi`, "utf8").match(/^# version (\S+)/m)?.[1] || "unknown";
// Other names of a zone (Asia/Calcutta for Asia/Kolkata), which browsers
// may still give.
for (const line of readFileSync(`${dir}/tzdata.zi`, "utf8").split("\n")) {
  const [kind, target, alias] = line.split(" ");
  if (kind === "L" && cities.has(target) && !cities.has(alias)) cities.set(alias, [...cities.get(target), target]);
}

const entries = [...cities].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
writeFileSync(output,
  `// The principal city of every time zone, [latitude, longitude] in degrees\n` +
  `// and, for another name of a zone, the zone's own name,\n` +
  `// from tzdata ${version} (zone.tab, zone1970.tab, tzdata.zi); made by\n` +
  `// tools/zones/zone_cities.mjs, not by hand.\n` +
  `"use strict";\nvar KosmiranZones = {\n` +
  entries.map(([zone, city]) => `  ${JSON.stringify(zone)}: ${JSON.stringify(city).replace(/,/g, ", ")},`).join("\n") + "\n};\n");
console.log(`${output}: ${entries.length} zones`);
