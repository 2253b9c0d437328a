#!/usr/bin/env python3
"""Rewrite quality on real prose: the first 10,000 words of fortunes-ru run
through quorvel-cli's processing page in mode А1 with the prepared default
data, then assembled as «Готово» would, once with «Только настоящие
словоформы» and «Не заменять служебные слова» off and once on. Reports:

  changed     share of source words that were replaced
  known       share of replaced words Hunspell (ru_RU) accepts
  agree       share of replaced words whose grammemes agree with the source
              word's (part of speech, case, number, person, tense, mood,
              voice; gender except for nouns), among pairs the dictionary
              knows both words of
  shingles    share of the result's 3-word shingles not found in the source

and 20 random replacements (source -> result) of the run with the options on.

usage: rewrite_quality.py BIN_DIR [WORDS]
"""
import difflib
import glob
import os
import random
import re
import subprocess
import sys
import tempfile

WORD = re.compile(r"\w+(?:-\w+)*")  # words, not dashes
CASE_OF = {"gen1": "gent", "gen2": "gent", "acc2": "accs", "loc1": "loct", "loc2": "loct",
           "voct": "nomn"}
GROUPS = [
    {"nomn", "gent", "datv", "accs", "ablt", "loct"},
    {"sing", "plur"},
    {"1per", "2per", "3per"},
    {"pres", "past", "futr"},
    {"indc", "impr"},
    {"actv", "pssv"},
]
GENDERS = {"masc", "femn", "neut"}


def source_text(words):
    """The first `words` words of the fortunes, files in name order."""
    text = []
    count = 0
    for path in sorted(glob.glob("/usr/share/games/fortunes/ru/*")):
        if os.path.splitext(path)[1] in (".dat", ".u8"):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.strip() == "%":
                    continue
                found = list(WORD.finditer(line))
                if count + len(found) >= words:
                    cut = found[words - count - 1].end()
                    text.append(line[:cut])
                    return "".join(text)
                count += len(found)
                text.append(line)
    return "".join(text)


def cli(bin_dir, *args, raw=False):
    out = subprocess.run([os.path.join(bin_dir, "quorvel-cli"), "--data",
                          os.path.join(bin_dir, "data"), *args],
                         capture_output=True, check=True).stdout
    return out if raw else out.decode("utf-8")


def mode_a1(bin_dir):
    """The --set overrides and flags mode А1 stands for."""
    args = []
    for line in cli(bin_dir, "mode", "А1").splitlines():
        key, _, value = line.partition("=")
        if key in ("stroki", "ruch", "pampam", "simm", "supp", "dva_s", "tri_s"):
            args += ["--set", f"{key}={value}"]
        elif key in ("simple", "morpho"):
            args += [f"--{key}", "on" if value == "1" else "off"]
    return args


def rewrite(bin_dir, text, on):
    options = ["--set", f"slovoformy={int(on)}", "--set", f"sluzhebnye={int(on)}"]
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(scratch, "source.txt")
        page = os.path.join(scratch, "page.html")
        with open(source, "w", encoding="utf-8") as f:
            f.write(text)
        mode = mode_a1(bin_dir)
        seed = ["--seed", "1"]
        # The page in the code page temp.html is kept in, as «Готово» reads it.
        with open(page, "wb") as f:
            f.write(cli(bin_dir, "--cp1251", *seed, *options, *mode[:-4], "page", *mode[-4:],
                        source, raw=True))
        return cli(bin_dir, "assemble", page)


def changed_pairs(source, result):
    """(source words, result words, pairs of single words) that differ."""
    a = [w for w in WORD.findall(source)]
    b = [w for w in WORD.findall(result)]
    # The engine writes «ё» as «е»; that alone is no replacement.
    def key(w):
        return w.lower().replace("ё", "е")
    matcher = difflib.SequenceMatcher(None, [key(w) for w in a], [key(w) for w in b],
                                      autojunk=False)
    changed_source, changed_result, pairs = 0, [], []
    for op, i1, i2, j1, j2 in matcher.get_opcodes():
        if op == "equal":
            continue
        changed_source += i2 - i1
        changed_result += b[j1:j2]
        if i2 - i1 == j2 - j1:
            pairs += list(zip(a[i1:i2], b[j1:j2]))
    return len(a), changed_source, changed_result, pairs


def hunspell_rejects(words):
    out = subprocess.run(["hunspell", "-d", "ru_RU", "-l"], input="\n".join(words),
                         capture_output=True, text=True, check=True).stdout
    return set(out.split())


def readings(bin_dir, words):
    """word -> list of (part of speech, grammemes) from quorvel-cli morph."""
    result = {}
    words = sorted(set(w.lower() for w in words))
    for k in range(0, len(words), 500):
        for line in cli(bin_dir, "morph", *words[k:k + 500]).splitlines():
            parts = line.split("\t")
            if len(parts) < 3:
                continue
            grammemes = {CASE_OF.get(g, g) for g in parts[3].split(",")} if len(parts) > 3 else set()
            result.setdefault(parts[0], []).append((parts[2], grammemes))
    return result


def agree(s, r):
    if s[0] != r[0]:
        return False
    for group in GROUPS:
        if s[1] & group != r[1] & group:
            return False
    return s[0] == "NOUN" or s[1] & GENDERS == r[1] & GENDERS


def shingle_uniqueness(source, result):
    def shingles(text):
        w = [x.lower() for x in WORD.findall(text)]
        return {tuple(w[i:i + 3]) for i in range(len(w) - 2)}
    mine = shingles(result)
    return len(mine - shingles(source)) / max(1, len(mine))


def measure(bin_dir, text, on):
    result = rewrite(bin_dir, text, on)
    total, changed, result_words, pairs = changed_pairs(text, result)
    rejected = hunspell_rejects(sorted(set(result_words)))
    known = sum(1 for w in result_words if w not in rejected)
    parsed = readings(bin_dir, [w for p in pairs for w in p])
    both = [(s, r) for s, r in pairs if parsed.get(s.lower()) and parsed.get(r.lower())]
    agreeing = sum(1 for s, r in both
                   if any(agree(x, y) for x in parsed[s.lower()] for y in parsed[r.lower()]))
    return {
        "words": total,
        "changed": changed / max(1, total),
        "known": known / max(1, len(result_words)),
        "agree": agreeing / max(1, len(both)),
        "shingles": shingle_uniqueness(text, result),
        "pairs": pairs,
    }


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    bin_dir = sys.argv[1]
    words = int(sys.argv[2]) if len(sys.argv) == 3 else 10000
    if not os.path.exists(os.path.join(bin_dir, "data", "morph.bin")):
        sys.exit("rewrite quality: no prepared data in " + bin_dir + "/data (make data)")
    text = source_text(words)
    runs = {"options off": measure(bin_dir, text, False), "options on": measure(bin_dir, text, True)}
    print(f"rewrite quality, first {words} words of fortunes-ru, mode А1, default data")
    print(f"{'':12} {'changed':>8} {'known':>8} {'agree':>8} {'shingles':>9}")
    for name, m in runs.items():
        print(f"{name:12} {m['changed']:8.1%} {m['known']:8.2%} {m['agree']:8.1%} "
              f"{m['shingles']:9.1%}")
    print("targets with the options on: changed >= 40%, known >= 99.5%, agree >= 97%")
    print("20 random replacements with the options on:")
    sample = random.Random(1).sample(runs["options on"]["pairs"],
                                     min(20, len(runs["options on"]["pairs"])))
    for s, r in sample:
        print(f"  {s} -> {r}")


if __name__ == "__main__":
    main()
