#!/usr/bin/env python3
"""Writes the word forms Hunspell accepts among a morphological dictionary's
forms: the forms already listed in KNOWN.txt (Hunspell's own expansion with
unmunch, which misses many forms the checker accepts through its affix
rules) plus those of FORMS.txt that Hunspell, asked word by word, does not
reject. Forms with anything but letters (hyphens, digits) are left out: the
checker judges their parts, not the whole. Files are Windows-1251 lines.

usage: accepted-forms.py HUNSPELL_DICT KNOWN.txt FORMS.txt OUTPUT.txt
HUNSPELL_DICT is the dictionary path without extension (…/ru_RU).
"""
import subprocess
import sys


def read_lines(path):
    with open(path, "rb") as f:
        return [line.rstrip(b"\r\n").decode("cp1251") for line in f]


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    dictionary, known_path, forms_path, target = sys.argv[1:]
    known = read_lines(known_path)
    seen = set(known)
    asked = sorted({w for w in read_lines(forms_path) if w and w.isalpha() and w not in seen})
    rejected = subprocess.run(["hunspell", "-d", dictionary, "-i", "utf-8", "-l"],
                              input="\n".join(asked) + "\n", capture_output=True,
                              text=True, encoding="utf-8", check=True).stdout.split("\n")
    rejected = set(rejected)
    accepted = [w for w in asked if w not in rejected]
    with open(target, "wb") as out:
        for w in known + accepted:
            out.write(w.encode("cp1251") + b"\r\n")
    print(f"{len(accepted)} of {len(asked)} forms unmunch lacks are accepted by Hunspell")


if __name__ == "__main__":
    main()
