#!/usr/bin/env python3
"""Runs the benchmark programs several times and prints each figure of bench/README.md as a
ratio of two benchmarks measured in the same run (the same process), with its median and its
spread (lowest and highest) over the runs.

    cmake --preset bench && cmake --build --preset bench
    bench/ratios.py --runs 5            # every program
    bench/ratios.py --runs 3 physics    # only the figures of physics_bench

Absolute times on these shared machines move with the load; ratios of neighbours move far less.
"""

import argparse
import datetime
import json
import os
import statistics
import subprocess
import sys

# (program, label, numerator, denominator, what, target). A side is (benchmark, field), the field
# a counter or "cpu" (CPU time per iteration, in seconds). `what` says how to read the figure.
FIGURES = [
    ("engine_bench", "component update / virtual call",
     ("BM_ComponentFrame", "per_item"), ("BM_VirtualCallBaseline", "per_item"), "x", "under 3"),
    ("engine_bench", "tween / component update",
     ("BM_RunningTweens/10000", "per_item"), ("BM_ComponentFrame", "per_item"), "x", "at most 5"),
    ("engine_bench", "routine waiting a frame / component update",
     ("BM_RoutinesWaitingAFrame/10000", "per_item"), ("BM_ComponentFrame", "per_item"), "x", "at most 3"),
    ("engine_bench", "signal subscriber / component update",
     ("BM_SignalHundredSubscribers", "per_item"), ("BM_ComponentFrame", "per_item"), "x", ""),
    ("frame_bench", "home frame per component call / component update",
     ("BM_HomeFrame", "per_call"), ("BM_ComponentFrame", "per_item"), "x", "at most 5"),
    ("frame_bench", "onboarding battle frame per component call / component update",
     ("BM_OnboardingBattleFrame", "per_call"), ("BM_ComponentFrame", "per_item"), "x", ""),
    ("pool_bench", "pooled spawn and despawn / component update",
     ("BM_PooledSpawnDespawn", "per_item"), ("BM_ComponentFrame", "per_item"), "x", "at most 10"),
    ("physics_bench", "full step, 1,000 triggers + 100 boxes: brute force / sweep-and-prune",
     ("BM_PhysicsStep/sweep:0", "cpu"), ("BM_PhysicsStep/sweep:1", "cpu"), "speed-up", "at least 20"),
    ("physics_bench", "the same with 20 colliders parked far away / without",
     ("BM_PhysicsStepWithParkedColliders", "cpu"), ("BM_PhysicsStep/sweep:1", "cpu"), "x", ""),
    ("physics_bench", "pair search alone (fresh sweep state): brute force / sweep-and-prune",
     ("BM_FindPairs/sweep:0", "cpu"), ("BM_FindPairs/sweep:1", "cpu"), "speed-up", ""),
    ("physics_bench", "battle step, 300 enemies + 500 projectiles: brute force / sweep-and-prune",
     ("BM_BattleStep/sweep:0", "cpu"), ("BM_BattleStep/sweep:1", "cpu"), "speed-up", ""),
    ("spline_bench", "follower (one of 100, one frame) / computer evaluation",
     ("BM_FollowersFrame", "per_item"), ("BM_ComputerEvaluate", "cpu"), "x", "at most 1.5"),
    ("spline_bench", "evaluate at a percent / position only (10 samples a segment)",
     ("BM_EvaluatePercent/10", "cpu"), ("BM_EvaluatePosition/10", "cpu"), "x", ""),
    ("spline_bench", "project a point / evaluate (10 samples a segment)",
     ("BM_Project/10", "cpu"), ("BM_EvaluatePercent/10", "cpu"), "x", ""),
    ("spline_bench", "rebuild, 40 / 10 samples a segment",
     ("BM_Rebuild/40", "cpu"), ("BM_Rebuild/10", "cpu"), "x", ""),
    ("battle_bench", "defence battle frame, 800 / 200 helicopters",
     ("BM_DefenceBattleFrame/800", "cpu"), ("BM_DefenceBattleFrame/200", "cpu"), "x", "at most 4.5"),
    ("battle_bench", "mixed battle frame (every kind, a fifth falling), 800 / 200 units",
     ("BM_MixedBattleFrame/800", "cpu"), ("BM_MixedBattleFrame/200", "cpu"), "x", "at most 4.5"),
    ("battle_bench", "mixed battle frame / defence battle frame, 200 units",
     ("BM_MixedBattleFrame/200", "cpu"), ("BM_DefenceBattleFrame/200", "cpu"), "x", ""),
    ("save_bench", "LoadGameData / nlohmann ordered_json parse",
     ("BM_LoadGameData", "cpu"), ("BM_ParseOrdered", "cpu"), "x", "under 1.5"),
    ("save_bench", "LoadGameData / nlohmann plain json parse",
     ("BM_LoadGameData", "cpu"), ("BM_ParsePlain", "cpu"), "x", ""),
    ("save_bench", "SaveGameData / nlohmann ordered_json dump",
     ("BM_SaveGameData", "cpu"), ("BM_DumpOrdered", "cpu"), "x", "under 1.5"),
    ("save_bench", "SaveGameData / nlohmann plain json dump",
     ("BM_SaveGameData", "cpu"), ("BM_DumpPlain", "cpu"), "x", ""),
]

# Allocation counters reported next to the ratios: (program, benchmark, label).
ALLOCS = [
    ("engine_bench", "BM_ComponentFrame", "component frame"),
    ("engine_bench", "BM_RunningTweens/10000", "tween frame"),
    ("engine_bench", "BM_RoutinesWaitingAFrame/10000", "routine frame"),
    ("frame_bench", "BM_HomeFrame", "home frame"),
    ("frame_bench", "BM_OnboardingBattleFrame", "onboarding battle frame"),
    ("pool_bench", "BM_PooledSpawnDespawn", "spawn and despawn"),
    ("spline_bench", "BM_FollowersFrame", "followers frame"),
    ("battle_bench", "BM_DefenceBattleFrame/800", "defence battle frame, 800 units"),
    ("battle_bench", "BM_MixedBattleFrame/200", "mixed battle frame, 200 units"),
    ("battle_bench", "BM_MixedBattleFrame/800", "mixed battle frame, 800 units"),
]

UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def run_program(path, min_time):
    out = subprocess.run([path, "--benchmark_format=json", f"--benchmark_min_time={min_time}"],
                         check=True, capture_output=True, text=True).stdout
    # frame_bench's game may print before the report; the report is the last JSON object.
    report = json.loads(out[out.index("{\n"):])
    results = {}
    for b in report["benchmarks"]:
        fields = {k: v for k, v in b.items() if isinstance(v, (int, float))}
        fields["cpu"] = b["cpu_time"] * UNITS[b["time_unit"]]
        results[b["name"]] = fields
    return results


def spread(values, digits):
    values = sorted(values)
    fmt = f"{{:.{digits}f}}"
    return f"{fmt.format(statistics.median(values))} ({fmt.format(values[0])}-{fmt.format(values[-1])})"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--min-time", type=float, default=0.3)
    parser.add_argument("--build-dir", default=os.path.join(os.path.dirname(__file__), "..", "build", "bench"))
    parser.add_argument("programs", nargs="*", help="engine, frame, pool, physics, spline, save, battle (default: all)")
    args = parser.parse_args()

    programs = sorted({f[0] for f in FIGURES})
    if args.programs:
        programs = [p for p in programs if p.replace("_bench", "") in args.programs or p in args.programs]
    runs = {p: [] for p in programs}
    for i in range(args.runs):
        for p in programs:
            path = os.path.join(args.build_dir, "bench", p)
            print(f"run {i + 1}/{args.runs}: {p}", file=sys.stderr)
            runs[p].append(run_program(path, args.min_time))

    print(f"Measured {datetime.date.today().isoformat()}, {args.runs} runs of each program, "
          f"median (lowest-highest) of the same-run ratios.\n")
    print("| figure | ratio | target |")
    print("|---|---|---|")
    for program, label, num, den, what, target in FIGURES:
        if program not in runs:
            continue
        ratios = [r[num[0]][num[1]] / r[den[0]][den[1]] for r in runs[program]
                  if num[0] in r and den[0] in r]
        if not ratios:
            continue
        digits = 1 if statistics.median(ratios) >= 10 else 2
        shown = spread(ratios, digits) + ("x" if what == "x" else " times as fast")
        print(f"| {label} (`{program}`) | {shown} | {target} |")
    print("\n| heap allocations | per iteration, highest over the runs |")
    print("|---|---|")
    for program, bench, label in ALLOCS:
        if program not in runs:
            continue
        values = [r[bench]["allocs"] for r in runs[program] if bench in r and "allocs" in r[bench]]
        if values:
            print(f"| {label} (`{bench}`) | {max(values):.3g} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
