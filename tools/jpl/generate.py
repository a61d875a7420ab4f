#!/usr/bin/python3
"""Writes tests/astro/ephemeris-jpl.txt: reference places of the Sun, the
Moon and the planets from JPL's DE405 for the precise model's accuracy test,
in the layout of tools/ephemeris's ephemeris-precise.txt.

DE405 comes from Debian's casacore-data-jpl-de405 (a casacore table of the
ephemeris' Chebyshev records, 1959-12-09 to 2060-01-29); this tool copies
its records into an SPK file and reduces them with Debian's python3-skyfield
(light time, aberration, deflection, IAU 2000A nutation, WGS84 observer).
Delta T is the Espenak-Meeus polynomial the program uses, so the comparison
is of the ephemerides and reductions, not of two Delta T models.

Run: /usr/bin/python3 tools/jpl/generate.py (apt-get install
casacore-data-jpl-de405 python3-skyfield).
"""
import os
import random
import struct
import sys
import tempfile

import numpy as np
from jplephem.daf import DAF, FTPSTR
from skyfield.api import load, wgs84
from skyfield.jpllib import SpiceKernel

HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(HERE, '..', '..', 'tests', 'astro', 'ephemeris-jpl.txt')
TABLE = '/usr/share/casacore/data/ephemerides/DE405/table.f0i'

# The table: 16 bytes, then per 32-day record three int32, 1018 doubles and
# 4 bytes; the first record starts at JD 2436912.5 (TDB).
HEADER_BYTES, RECORD_BYTES, WORDS = 16, 8160, 1018
FIRST_JD, RECORD_DAYS = 2436912.5, 32.0
EMRAT = 81.30056  # Earth/Moon mass ratio of DE405
J2000, DAY_S = 2451545.0, 86400.0

# (SPK target, centre, first word counting the record's two dates, coefficients, sub-intervals)
BODIES = [(1, 0, 3, 14, 4), (2, 0, 171, 10, 2), (3, 0, 231, 13, 2), (4, 0, 309, 11, 1), (5, 0, 342, 8, 1),
          (6, 0, 366, 7, 1), (7, 0, 387, 6, 1), (8, 0, 405, 6, 1), (9, 0, 423, 6, 1), (10, 0, 753, 11, 2)]
MOON = (441, 13, 8)  # geocentric Moon

PLACES = [('Delft', 52.0, 4.37), ('Cape Town', -33.93, 18.42), ('Mauna Kea', 19.82, -155.47),
          ('Madras, Oregon', 44.633, -121.129)]
# The program's body order and skyfield's names for them.
TARGETS = ['mercury barycenter', 'venus barycenter', 'sun', 'mars barycenter', 'jupiter barycenter',
           'saturn barycenter', 'uranus barycenter', 'neptune barycenter', 'pluto barycenter', 'moon']
INSTANTS = 120
SEED = 405
FIRST_YEAR, LAST_YEAR = 1960, 2050


def records():
    size = os.path.getsize(TABLE)
    count = (size - HEADER_BYTES) // RECORD_BYTES
    out = np.empty((count, WORDS))
    with open(TABLE, 'rb') as f:
        f.seek(HEADER_BYTES)
        for i in range(count):
            block = f.read(RECORD_BYTES)
            if struct.unpack('<3i', block[:12]) != (1, 1, WORDS):
                sys.exit('%s: record %d is not laid out as expected' % (TABLE, i))
            out[i] = np.frombuffer(block[12:12 + 8 * WORDS], '<f8')
    return out


def segment(data, first, ncoef, nsub, scale=1.0):
    """The type 2 SPK array of one body: per sub-interval MID, RADIUS and
    the X, Y, Z Chebyshev coefficients (km), then INIT, INTLEN, RSIZE, N."""
    intlen = RECORD_DAYS / nsub * DAY_S
    init = (FIRST_JD - J2000) * DAY_S
    rows = []
    for r, words in enumerate(data):
        for k in range(nsub):
            start = first - 3 + k * 3 * ncoef
            mid = init + (r * nsub + k + 0.5) * intlen
            rows.append(np.concatenate(([mid, intlen / 2], scale * words[start:start + 3 * ncoef])))
    array = np.concatenate(rows + [np.array([init, intlen, 2 + 3 * ncoef, len(rows)], float)])
    return init, init + len(rows) * intlen, array


def write_spk(path, data):
    with open(path, 'w+b') as f:
        record = struct.pack('<8sII60sIII8s603s28s297s', b'DAF/SPK ', 2, 6, b'DE405 from casacore'.ljust(60),
                             2, 2, 3 * 128 + 1, b'LTL-IEEE', b'\0' * 603, FTPSTR, b'\0' * 297)
        f.write(record + b'\0' * 24)
        f.write(b'\0' * 1024 + b' ' * 1024)
        daf = DAF(f)
        daf.fward = daf.bward = 2
        daf.free = 3 * 128 + 1
        daf.write_file_record()
        arrays = [(t, c, segment(data, *rest)) for t, c, *rest in BODIES]
        first, ncoef, nsub = MOON
        arrays.append((301, 3, segment(data, first, ncoef, nsub, EMRAT / (1 + EMRAT))))
        arrays.append((399, 3, segment(data, first, ncoef, nsub, -1 / (1 + EMRAT))))
        for target, centre, (start, end, array) in arrays:
            daf.add_array(b'DE405 %d' % target, (start, end, target, centre, 1, 2), array)


def poly(c, x):
    return sum(v * x ** i for i, v in enumerate(c))


def delta_t(jd):
    """Espenak and Meeus (2006), 1941..2150, seconds."""
    y = 2000 + (jd - J2000) / 365.25
    if y < 1961:
        return poly([29.07, 0.407, -1 / 233.0, 1 / 2547.0], y - 1950)
    if y < 1986:
        return poly([45.45, 1.067, -1 / 260.0, -1 / 718.0], y - 1975)
    if y < 2005:
        return poly([63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599], y - 2000)
    if y < 2050:
        return poly([62.92, 0.32217, 0.005589], y - 2000)
    u = (y - 1820) / 100
    return -20 + 32 * u * u - 0.5628 * (2150 - y)


def main():
    data = records()
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'de405.bsp')
        write_spk(path, data)
        eph = SpiceKernel(path)
        ts = load.timescale(builtin=True)
        ts.delta_t_function = np.vectorize(delta_t)
        earth = eph['earth']
        observers = [earth + wgs84.latlon(lat, lon, elevation_m=0) for _, lat, lon in PLACES]
        rng = random.Random(SEED)
        first = J2000 + (FIRST_YEAR - 2000) * 365.25
        span = (LAST_YEAR + 1 - FIRST_YEAR) * 365.25
        instants = sorted(round(first + rng.random() * span, 6) for _ in range(INSTANTS))
        lines = [
            '# Reference positions from JPL DE405 (Debian casacore-data-jpl-de405) reduced with skyfield %s,'
            % __import__('skyfield').__version__,
            '# written by tools/jpl/generate.py: %d instants of 1960..2050 drawn with seed %d.' % (INSTANTS, SEED),
            '# Delta T: Espenak-Meeus. Layout as ephemeris-precise.txt: Julian date (UT), Delta T (s), body index',
            '# (0 Mercury .. 8 Pluto, 2 Sun, 9 Moon), geocentric astrometric unit vector x y z (ICRS, light time),',
            '# distance in AU, then for each place the topocentric apparent right ascension (hours) and declination',
            '# (deg) of date and the azimuth (deg from north through east) and elevation (deg), no refraction:',
        ]
        lines += ['# place %d: %s latitude %g longitude %g' % (k, n, lat, lon) for k, (n, lat, lon) in enumerate(PLACES)]
        for jd in instants:
            t = ts.ut1_jd(jd)
            dt = delta_t(jd)
            for body, name in enumerate(TARGETS):
                target = eph[name]
                astrometric = earth.at(t).observe(target)
                p = astrometric.position.au
                distance = float(np.linalg.norm(p))
                fields = ['%.6f' % jd, '%.3f' % dt, str(body)] + ['%.10f' % (v / distance) for v in p] + ['%.10f' % distance]
                for observer in observers:
                    apparent = observer.at(t).observe(target).apparent()
                    ra, dec, _ = apparent.radec('date')
                    alt, az, _ = apparent.altaz()
                    fields += ['%.7f' % ra.hours, '%.6f' % dec.degrees, '%.6f' % az.degrees, '%.6f' % alt.degrees]
                lines.append(' '.join(fields))
    with open(OUTPUT, 'w') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
