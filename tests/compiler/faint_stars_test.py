"""The faint stars' merge, grid and record stream (tools/catalogue_compiler/faint_stars.py)."""

import math
import struct
import unittest

import faint_stars as fs


def hip_record(hip, vmag, component=0, zone=0):
    return {"hip": hip, "vmag": vmag, "component": component, "zone": zone, "x0": 0, "x1": 0, "bv_index": 32}


def tycho_record(vmag, zone=5):
    return {"vmag": vmag, "zone": zone, "x0": 0, "x1": 0, "bv_index": 40}


class MergeTest(unittest.TestCase):
    def test_merge_table(self):
        present = {100}   # today's catalogue holds HIP 100
        cases = [
            # (what, Hipparcos records, Tycho records, expected (hip, V) taken)
            ("a star in both catalogues stays today's record only",
             [hip_record(100, 5.9)], [], []),
            ("a Hipparcos star not in today's catalogue is added",
             [hip_record(200, 8.0)], [], [(200, 8.0)]),
            ("a Tycho star without a Hipparcos number is kept",
             [], [tycho_record(9.5)], [(0, 9.5)]),
            ("a Hipparcos number is taken once, from its brightest record",
             [hip_record(300, 9.1, component=1), hip_record(300, 8.4), hip_record(300, 9.6, component=2)], [],
             [(300, 8.4)]),
            ("the magnitude limit is honoured, 10.5 itself included",
             [hip_record(400, 10.5), hip_record(401, 10.55)], [tycho_record(10.45), tycho_record(10.6)],
             [(400, 10.5), (0, 10.45)]),
            ("records without a number in the Hipparcos files are left out",
             [hip_record(0, 9.0)], [], []),
        ]
        for what, hipparcos, tycho, expected in cases:
            with self.subTest(what):
                got = [(hip, rec["vmag"]) for hip, rec in fs.merge_faint_stars(hipparcos, tycho, present)]
                self.assertEqual(sorted(got), sorted(expected))

    def test_double_stars_take_the_light_of_their_hipparcos_entry(self):
        # Stellarium files HIP 39337 (Hipparcos V 9.14) only as its two components, 10.55 and
        # 12.85: each carries its own light, so the star would fall below 10.5 and be lost.
        hipparcos_v = {39337: 9.14, 500: 7.7, 600: 9.0}
        cases = [
            ("components only: the entry's V, at the brightest component",
             [hip_record(39337, 10.55, component=1), hip_record(39337, 12.85, component=2)], [(39337, 9.14)]),
            ("a single record keeps Stellarium's V",
             [hip_record(600, 9.05)], [(600, 9.05)]),
            ("a primary with a companion record is a double star too",
             [hip_record(500, 8.3), hip_record(500, 9.0, component=1)], [(500, 7.7)]),
            ("without a Hipparcos V the brightest component stands",
             [hip_record(700, 9.9, component=1)], [(700, 9.9)]),
        ]
        for what, hipparcos, expected in cases:
            with self.subTest(what):
                got = [(hip, rec["vmag"]) for hip, rec in fs.merge_faint_stars(hipparcos, [], set(), hipparcos_v=hipparcos_v)]
                self.assertEqual(sorted(got), sorted(expected))

    def test_tycho_stars_filed_again_as_hipparcos_stars_are_found(self):
        def at(arcsec_east, rec):
            a = math.radians(arcsec_east / 3600.0)
            rec["vector"] = (math.cos(a), math.sin(a), 0.0)
            return rec

        hipparcos = [at(0.0, hip_record(800, 9.60)), at(100.0, hip_record(801, 10.2, component=1))]
        tycho = [
            at(1.5, tycho_record(9.65)),    # 1.5" and 0.05 mag from HIP 800: the same star
            at(2.5, tycho_record(9.60)),    # 2.5" away: another star
            at(0.5, tycho_record(9.85)),    # 0.25 mag fainter: a companion
            at(100.5, tycho_record(9.40)),  # within 0.1 of HIP 801's entry V 9.35, not of its component
        ]
        self.assertEqual(fs.tycho_duplicates(hipparcos, tycho, {801: 9.35}), [0, 3])


class GridTest(unittest.TestCase):
    def test_zones_cover_the_sphere_once(self):
        # Every level's zones are as many as 20 * 4^level and their areas (spherical excess)
        # add up to the whole sphere.
        for level in range(4):
            triangles = fs.zone_triangles(level)
            self.assertEqual(len(triangles), 20 * 4 ** level)
            total = 0.0
            for a, b, c in triangles:
                numerator = abs(fs._dot(a, fs._cross(b, c)))
                denominator = 1.0 + fs._dot(a, b) + fs._dot(b, c) + fs._dot(c, a)
                total += 2.0 * math.atan2(numerator, denominator)
            self.assertAlmostEqual(total, 4.0 * math.pi, places=9)

    def test_child_k_holds_corner_k(self):
        parents = fs.zone_triangles(1)
        children = fs.zone_triangles(2)
        for p, parent in enumerate(parents):
            for k in range(3):
                self.assertEqual(children[4 * p + k][k], parent[k])

    def test_offsets_step_along_east_and_north(self):
        # A zone's centre is where both offsets are 0; a positive x0 moves east (right
        # ascension grows), a positive x1 north.
        decoder = fs.ZoneDecoder(0, 32)
        for zone in range(20):
            centre = decoder.vector(zone, 0, 0)
            east = decoder.vector(zone, 10 ** 8, 0)
            north = decoder.vector(zone, 0, 10 ** 8)
            ra = lambda v: math.atan2(v[1], v[0])
            self.assertGreater(math.remainder(ra(east) - ra(centre), 2 * math.pi), 0.0)
            self.assertGreater(north[2], centre[2])

    def test_tycho_record_fields(self):
        # Fields packed from the lowest bit: x0 -5, x1 7, two proper motions, B-V index 40,
        # magnitude index 29.
        value = ((-5) & 0xFFFFF) | (7 << 20) | ((-3) & 0x3FFF) << 40 | 4 << 54 | 40 << 68 | 29 << 75
        rec = fs.unpack_tycho_record(value.to_bytes(10, "little"))
        self.assertEqual((rec["x0"], rec["x1"], rec["dx0"], rec["dx1"], rec["bv_index"], rec["mag_index"]),
                         (-5, 7, -3, 4, 40, 29))


class StreamTest(unittest.TestCase):
    def test_columns_and_right_ascension_differences(self):
        records = [(0.5, -0.25, 180, 40, 5, 1234), (0.75, 1.0, 250, 33, 4, 0)]
        data = fs.encode_faint_catalogue(records)
        self.assertEqual(data[:4], b"SKFS")
        version, count = struct.unpack_from("<II", data, 4)
        self.assertEqual((version, count), (1, 2))
        delta0, delta1 = struct.unpack_from("<II", data, 12)
        dec0, dec1 = struct.unpack_from("<ii", data, 20)
        self.assertAlmostEqual(delta0 * 2 * math.pi / 2 ** 32, 0.5, places=8)
        self.assertAlmostEqual((delta0 + delta1) * 2 * math.pi / 2 ** 32, 0.75, places=8)
        self.assertAlmostEqual(dec0 * math.pi / 2 ** 32, -0.25, places=8)
        self.assertAlmostEqual(dec1 * math.pi / 2 ** 32, 1.0, places=8)
        self.assertEqual(data[28:30], bytes([180, 250]))
        self.assertEqual(data[30:32], bytes([40, 33]))
        self.assertEqual(data[32:34], bytes([5, 4]))
        self.assertEqual(struct.unpack_from("<II", data, 34), (1234, 0))
        self.assertEqual(len(data), 42)


if __name__ == "__main__":
    unittest.main()
