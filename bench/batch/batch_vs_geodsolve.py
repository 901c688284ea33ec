#!/usr/bin/env python3
"""Task 2 on the same random point pairs through `orvanta-calc --batch` and
GeographicLib's `GeodSolve -i`, in one run: the lines per second of both (by
the clock and by processor time) and how far their answers lie apart.

usage: batch_vs_geodsolve.py [BUILD_FOLDER] [LINES] [THREADS]
  BUILD_FOLDER  where orvanta-calc was built (default: build)
  LINES         point pairs (default: 1000000)
  THREADS       --threads of orvanta-calc (default: one per processor)

The goal: orvanta-calc on two threads at least four times GeodSolve's lines
per second by the clock, with distances and azimuths agreeing to the
accuracy the README states for Meridox (on pairs within a degree of
antipodal only the distances are compared: the azimuths there turn with the
last digits of the points).
"""
import csv
import math
import os
import resource
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# README accuracy of fnDMPU, with the rounding of the printed figures.
DISTANCE_TOLERANCE_M = 0.002
AZIMUTH_TOLERANCE_ARCSEC = 0.002


def timed(command, stdin_path, stdout_path):
    """Runs a command; returns (wall seconds, processor seconds of the child)."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    with open(stdin_path, "rb") as stdin, open(stdout_path, "wb") as stdout:
        subprocess.run(command, stdin=stdin, stdout=stdout, check=False)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def angle_apart_arcsec(a, b):
    d = (a - b) % 360.0
    return min(d, 360.0 - d) * 3600.0


def near_antipodal(lat1, lon1, lat2, lon2):
    dlon = abs((lon2 - lon1) % 360.0 - 180.0)
    return abs(lat1 + lat2) < 1.0 and dlon < 1.0


def decimal_degrees(text):
    """55:45:30.12N -> 55.7583666..."""
    letter = text[-1]
    d, m, s = text[:-1].split(":")
    value = int(d) + int(m) / 60.0 + float(s) / 3600.0
    return -value if letter in "SW" else value


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    lines = int(sys.argv[2]) if len(sys.argv) > 2 else 1000000
    calc = os.path.join(build, "orvanta", "cli", "orvanta-calc")
    threads = sys.argv[3] if len(sys.argv) > 3 else None
    with tempfile.TemporaryDirectory(prefix="orvanta-bench-") as work:
        pairs_orvanta = os.path.join(work, "orvanta.txt")
        pairs_geod = os.path.join(work, "geodsolve.txt")
        subprocess.run([sys.executable, os.path.join(HERE, "make_pairs.py"), str(lines), pairs_orvanta, pairs_geod],
                       check=True)
        out_orvanta = os.path.join(work, "orvanta.csv")
        out_geod = os.path.join(work, "geodsolve.out")
        command = [calc, "2", "--ellipsoid", "wgs84", "--batch", "-", "--output", "csv"]
        if threads:
            command += ["--threads", threads]
        wall_o, cpu_o = timed(command, pairs_orvanta, out_orvanta)
        wall_g, cpu_g = timed(["GeodSolve", "-i", "-p", "6"], pairs_geod, out_geod)

        worst_dist = worst_az = 0.0
        antipodal = compared = 0
        with open(out_orvanta, newline="") as fo, open(out_geod) as fg, open(pairs_geod) as fp:
            rows = csv.DictReader(fo)
            for row, answer, pair in zip(rows, fg, fp):
                lat1, lon1, lat2, lon2 = (decimal_degrees(t) for t in pair.split())
                if row["status"] != "ok":
                    raise SystemExit(f"orvanta-calc failed on line {row['line']}: {row['message']}")
                azi1, azi2, s12 = (float(v) for v in answer.split())
                compared += 1
                worst_dist = max(worst_dist, abs(float(row["dist_m"]) - s12))
                if near_antipodal(lat1, lon1, lat2, lon2):
                    antipodal += 1
                    continue
                worst_az = max(worst_az, angle_apart_arcsec(float(row["true_az12_deg"]), azi1),
                               angle_apart_arcsec(float(row["true_az21_deg"]), azi2 + 180.0))

    rate = lambda seconds: lines / seconds if seconds > 0 else float("inf")
    print(f"{lines} point pairs, task 2 (WGS 84)")
    print(f"  orvanta-calc --batch --output csv: {wall_o:7.2f} s  {rate(wall_o):10.0f} lines/s"
          f"   (processor {cpu_o:.2f} s, {rate(cpu_o):.0f} lines/s)")
    print(f"  GeodSolve -i -p 6:                 {wall_g:7.2f} s  {rate(wall_g):10.0f} lines/s"
          f"   (processor {cpu_g:.2f} s, {rate(cpu_g):.0f} lines/s)")
    print(f"  ratio by the clock {wall_g / wall_o:.2f}x (goal: 4x on two threads), by processor time "
          f"{cpu_g / cpu_o:.2f}x")
    print(f"  agreement on {compared} pairs: distance {worst_dist * 1000:.3f} mm; azimuths {worst_az:.5f}\" "
          f"on all but the {antipodal} pairs within 1 degree of antipodal")
    ok = worst_dist <= DISTANCE_TOLERANCE_M and worst_az <= AZIMUTH_TOLERANCE_ARCSEC
    print("  answers agree to the README's accuracy" if ok else "  ANSWERS DISAGREE beyond the README's accuracy")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
