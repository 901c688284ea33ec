#!/usr/bin/env python3
"""Random point pairs for the batch benchmark, written twice: once as
orvanta-calc reads them (DDMMSSss and DDDMMSSss with a hemisphere letter),
once as GeodSolve -i reads them (DD:MM:SS.ss with a letter). Both files hold
the very same points, to the hundredth of a second.

usage: make_pairs.py COUNT ORVANTA_FILE GEODSOLVE_FILE [SEED]
"""
import math
import random
import sys


def split(hundredths):
    """Whole degrees, minutes, seconds and hundredths of a count of hundredths of a second."""
    seconds, rest = divmod(hundredths, 100)
    minutes, seconds = divmod(seconds, 60)
    degrees, minutes = divmod(minutes, 60)
    return degrees, minutes, seconds, rest


def main():
    count = int(sys.argv[1])
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 2026
    rng = random.Random(seed)
    with open(sys.argv[2], "w") as orvanta, open(sys.argv[3], "w") as geod:
        for _ in range(count):
            orvanta_fields = []
            geod_fields = []
            for _point in range(2):
                # Uniform over the sphere, in whole hundredths of a second.
                lat = math.degrees(math.asin(rng.uniform(-1.0, 1.0)))
                lon = rng.uniform(-180.0, 180.0)
                for value, width, letters in ((lat, 2, "NS"), (lon, 3, "EW")):
                    d, m, s, h = split(round(abs(value) * 360000))
                    letter = letters[1] if value < 0 else letters[0]
                    orvanta_fields.append(f"{d:0{width}d}{m:02d}{s:02d}{h:02d}{letter}")
                    geod_fields.append(f"{d:0{width}d}:{m:02d}:{s:02d}.{h:02d}{letter}")
            orvanta.write(" ".join(orvanta_fields) + "\n")
            geod.write(" ".join(geod_fields) + "\n")


if __name__ == "__main__":
    main()
