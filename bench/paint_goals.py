#!/usr/bin/env python3
"""Reads paint_bench's JSON output and prints the repaint CPU times against the cairo floor."""
import json
import sys


def main(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    # Medians when repetitions were asked for, the plain runs otherwise.
    wanted = "median" if any(r.get("aggregate_name") == "median" for r in runs) else None
    times = {r["run_name"]: r["cpu_time"] * {"ns": 1e-3, "us": 1.0, "ms": 1e3}[r["time_unit"]]
             for r in runs if r.get("aggregate_name") == wanted and "error_occurred" not in r}
    errors = [r["run_name"] + ": " + r["error_message"] for r in runs if r.get("error_occurred")]

    def ratio(name, floor, goal=None):
        if name not in times or floor not in times:
            return
        r = times[name] / times[floor]
        verdict = "" if goal is None else f"  (goal <= {goal}: {'met' if r <= goal else 'MISSED'})"
        print(f"  {name:40} {times[name]:10.1f} us = {r:5.1f} x {floor}{verdict}")

    print("Paint, offscreen 1920x1080 (at scale 2: 3840x2160 device pixels)"
          + (" (medians)" if wanted else "") + ":")
    for scale, side in ((1, 125), (2, 250)):
        for caption in (0, 1):
            ratio(f"BM_HoverRepaint/caption:{caption}/scale:{scale}",
                  f"BM_CairoFillFloor/w:{side}/h:{side}", 3)
        ratio(f"BM_HoverRepaint/caption:0/scale:{scale}", f"BM_CairoCopyFloor/w:{side}/h:{side}")
    ratio("BM_FullPaint", "BM_CairoFillFloor/w:1920/h:1080")
    ratio("BM_FullPaint", "BM_CairoCopyFloor/w:1920/h:1080")
    for e in errors:
        print("  FAILED " + e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
