#!/usr/bin/env python3
"""Whole quorvel-cli processes on big inputs: time and peak memory.

With the prepared default data (BIN_DIR/data) and bases of real word forms
built by make_bench_data.py (500,000 and 5,000,000 pairs):

  start-up   `page` of a one-word text with the default data: reading the
             settings, the lists and the base, and mapping the dictionary
  page N     `page` of the first N words of fortunes-ru (10k, 100k, 1M)
             against the 500,000-pair base, with the default settings and
             then with «Только настоящие словоформы» and «Не заменять
             служебные слова» off; words/s through the pass is N over the
             CPU time beyond that of a one-word page with the same settings
  tagged     `page` of a tagged 100k-word text (make_bench_data.py tagged,
             about 4,600 tags) with tag protection off and `--protect list`
  options    `page` of 100k words with the default data and with the
             500,000-pair base, «Только настоящие словоформы» and «Не
             заменять служебные слова» off, then on
  template N `template` of the same texts, written to a file; words/s as
             for the page, over a one-word template
  batch N    `batch --out DIR` of the same texts (one file each); words/s
             over a one-word batch file
  load P     `base stats` of a P-pair base
  dedup P    `base dedup` of a P-pair base (a copy)
  merge P    `base merge` of another P-pair base into a P-pair base

Each figure is the best of RUNS runs (default 1) of CPU time (user + system),
with its wall time and peak resident memory. The inputs are made once in
QUORVEL_BENCH_DATA when that names a folder, else in a scratch folder.

usage: process_bench.py BIN_DIR [RUNS]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
MAKE = os.path.join(HERE, "make_bench_data.py")
WORDS = (10_000, 100_000, 1_000_000)
TAGGED_WORDS = 100_000
PAIRS = (500_000, 5_000_000)


def run(cli, args, runs, stdout=subprocess.DEVNULL):
    """(cpu s, wall s, peak MB) of the best of `runs` runs."""
    best = None
    for _ in range(runs):
        start = time.monotonic()
        with open(os.devnull, "wb") if stdout is subprocess.DEVNULL else open(stdout, "wb") as out:
            proc = subprocess.Popen([cli] + args, stdout=out, stderr=subprocess.PIPE)
            _, status, usage = os.wait4(proc.pid, 0)
        wall = time.monotonic() - start
        err = proc.stderr.read().decode(errors="replace")
        proc.stderr.close()
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"process_bench: {' '.join(args)} failed: {err}")
        figure = (usage.ru_utime + usage.ru_stime, wall, usage.ru_maxrss / 1024)
        if best is None or figure[0] < best[0]:
            best = figure
    return best


def prepare(inputs, data):
    """The texts and bases, made once."""
    os.makedirs(inputs, exist_ok=True)
    sin = os.path.join(data, "sin.txt")
    for n in WORDS:
        target = os.path.join(inputs, f"text{n}.txt")
        if not os.path.exists(target):
            subprocess.run([sys.executable, MAKE, "text", target, str(n)], check=True)
    tagged = os.path.join(inputs, f"tagged{TAGGED_WORDS}.txt")
    if not os.path.exists(tagged):
        subprocess.run([sys.executable, MAKE, "tagged", tagged, str(TAGGED_WORDS)], check=True)
    with open(os.path.join(inputs, "word.txt"), "w", encoding="utf-8") as f:
        f.write("привет\n")
    for p in PAIRS:
        for seed in (1, 2):
            target = os.path.join(inputs, f"base{p}-{seed}.txt")
            if not os.path.exists(target):
                subprocess.run([sys.executable, MAKE, "base", sin, str(p), target + ".part",
                                str(seed)], check=True)
                os.rename(target + ".part", target)


def scratch_data(data, folder):
    """A data folder that shares the default data's files and has its own
    base folder."""
    os.makedirs(os.path.join(folder, "baza"), exist_ok=True)
    for name in ("sin.txt", "morph.bin", "stop.txt", "ords", "set.ini"):
        source = os.path.join(data, name)
        if os.path.exists(source):
            os.symlink(source, os.path.join(folder, name))
    return folder


def report(name, figure, extra=""):
    cpu, wall, peak = figure
    print(f"{name:<22} cpu {cpu:7.2f} s  wall {wall:7.2f} s  peak {peak:7.0f} MB  {extra}".rstrip())
    sys.stdout.flush()


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    bin_dir = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 1
    cli = os.path.join(bin_dir, "quorvel-cli")
    data = os.path.join(bin_dir, "data")
    if not os.path.exists(os.path.join(data, "sin.txt")):
        sys.exit("process_bench: the data folder is not prepared (make data)")
    keep = os.environ.get("QUORVEL_BENCH_DATA")
    inputs = keep or tempfile.mkdtemp(prefix="quorvel-bench-")
    work = tempfile.mkdtemp(prefix="quorvel-bench-run-")
    try:
        prepare(inputs, data)
        with open("/proc/loadavg") as f:
            print("load average:", " ".join(f.read().split()[:3]))
        text = lambda n: os.path.join(inputs, f"text{n}.txt")
        word = os.path.join(inputs, "word.txt")

        report("start-up (default)", run(cli, ["--data", data, "--seed", "1", "page", word], runs))

        folder = scratch_data(data, os.path.join(work, "data"))
        baza = os.path.join(folder, "baza")
        shutil.copy(os.path.join(inputs, f"base{PAIRS[0]}-1.txt"), os.path.join(baza, "page.txt"))
        page = ["--data", folder, "--set", "baza=page.txt", "--seed", "1", "page"]
        # With the default settings («Только настоящие словоформы» and «Не
        # заменять служебные слова» on), then with both off.
        for suffix, options in (("", []), (", options off", ["--set", "slovoformy=0", "--set",
                                                              "sluzhebnye=0"])):
            args = page[:-1] + options + ["page"]
            empty = run(cli, args + [word], runs)
            report(f"page 1 word{suffix}", empty)
            for n in WORDS:
                out = os.path.join(work, "page.html")
                figure = run(cli, args + [text(n)], runs, stdout=out)
                size = os.path.getsize(out) / 1e6
                os.remove(out)
                rate = n / max(figure[0] - empty[0], 1e-3)
                report(f"page {n} words{suffix}", figure,
                       f"page {size:.0f} MB  pass {rate:,.0f} words/s")
        tagged = os.path.join(inputs, f"tagged{TAGGED_WORDS}.txt")
        for mode in ("off", "list"):
            figure = run(cli, page + ["--protect", mode, tagged], runs)
            report(f"page tagged {TAGGED_WORDS // 1000}k {mode}", figure)

        # «Только настоящие словоформы» and «Не заменять служебные слова»
        # on against off, on the default data and on the 500,000-pair base
        # (the options on should cost at most 1.3x the time).
        n = WORDS[1]
        for name, args in (("default data", ["--data", data, "--seed", "1", "page"]),
                           (f"{PAIRS[0]} pairs", page)):
            figures = []
            for on in (0, 1):
                options = ["--set", f"slovoformy={on}", "--set", f"sluzhebnye={on}"]
                figures.append(run(cli, args[:-1] + options + ["page", text(n)], runs))
            report(f"options off {name}", figures[0])
            report(f"options on {name}", figures[1],
                   f"{figures[1][0] / figures[0][0]:.2f}x the time off")

        for command in ("template", "batch"):
            out_dir = os.path.join(work, "batch-out")
            if command == "batch":
                args = page[:-1] + ["batch", "--out", out_dir]
                run_text = lambda path: run(cli, args + [path], runs)
            else:
                args = page[:-1] + ["template"]
                out = os.path.join(work, "template.txt")
                run_text = lambda path: run(cli, args + [path], runs, stdout=out)
            one = run_text(word)
            report(f"{command} 1 word", one)
            for n in WORDS:
                figure = run_text(text(n))
                if command == "batch":
                    written = os.path.join(out_dir, os.path.basename(text(n)))
                else:
                    written = out
                size = os.path.getsize(written) / 1e6
                shutil.rmtree(out_dir, ignore_errors=True)
                rate = n / max(figure[0] - one[0], 1e-3)
                report(f"{command} {n} words", figure,
                       f"output {size:.0f} MB  pass {rate:,.0f} words/s")

        previous = {}
        for p in PAIRS:
            own = os.path.join(inputs, f"base{p}-1.txt")
            other = os.path.join(inputs, f"base{p}-2.txt")
            target = os.path.join(baza, "bench.txt")
            base = ["--data", folder, "--set", "baza=bench.txt", "base"]
            shutil.copy(own, target)
            report(f"load {p} pairs", run(cli, base + ["stats"], runs))
            figures = {}
            for name, args in (("dedup", ["dedup"]), ("merge", ["merge", other])):
                best = None
                for _ in range(runs):
                    shutil.copy(own, target)
                    figure = run(cli, base + args, 1)
                    best = figure if best is None or figure[0] < best[0] else best
                figures[name] = best
                ratio = ""
                if name in previous:
                    ratio = f"{best[0] / previous[name][0]:.1f}x the time of {PAIRS[0]} pairs"
                report(f"{name} {p} pairs", best, ratio)
            previous = previous or figures
            os.remove(target)
    finally:
        shutil.rmtree(work, ignore_errors=True)
        if not keep:
            shutil.rmtree(inputs, ignore_errors=True)


if __name__ == "__main__":
    main()
