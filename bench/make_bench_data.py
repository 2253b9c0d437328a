#!/usr/bin/env python3
"""Deterministic inputs for the whole-process benchmarks.

  make_bench_data.py base SIN_TXT PAIRS OUT [SEED]
      A synonym base of PAIRS lines of real word forms taken from the known
      forms list (data/sin.txt, Windows-1251): mostly whole-word pairs
      "form|form", one in ten a stem pair "stem#stem", one in twenty a
      two-word phrase pair; about half the lines reuse an earlier head word,
      as thesauri do. A third of the other words are forms the fortunes-ru prose
      uses, so that its common words have synonyms as in a real thesaurus.
      Same SIN_TXT and SEED, same bytes.

  make_bench_data.py text OUT WORDS
      The first WORDS words of the fortunes-ru prose (files in name order,
      repeated as often as needed), in UTF-8.

  make_bench_data.py tagged OUT WORDS
      The same text with markup around about one word in twenty-two: HTML
      tags of the default tag list (some nested, some with attributes), links
      and forum links "[url=…]…[/url]"; the same fragment recurs as it does in
      real pages.
"""
import glob
import os
import re
import sys

MASK = (1 << 64) - 1


class XorShift:
    """xorshift64*: the same numbers on every Python version."""

    def __init__(self, seed):
        self.state = (seed * 0x9E3779B97F4A7C15 + 1) & MASK or 1

    def below(self, n):
        x = self.state
        x ^= x >> 12
        x ^= (x << 25) & MASK
        x ^= x >> 27
        self.state = x
        return ((x * 0x2545F4914F6CDD1D) & MASK) % n


def stem(form):
    """A form without its last one to three letters (at least three kept)."""
    cut = min(3, max(1, len(form) - 3))
    return form[:-cut] if len(form) > 3 else form


WORD = re.compile(r"[-0-9A-Za-zЀ-ӿ]+")


def fortunes_lines():
    """The fortunes' lines, files in name order, without the "%" lines."""
    files = [p for p in sorted(glob.glob("/usr/share/games/fortunes/ru/*"))
             if os.path.splitext(p)[1] not in (".dat", ".u8")]
    if not files:
        sys.exit("make_bench_data.py: fortunes-ru is not installed")
    lines = []
    for path in files:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines.extend(line for line in f if line.strip() != "%")
    return lines


def plain_text(words):
    source = fortunes_lines()
    text, count = [], 0
    while True:
        for line in source:
            found = list(WORD.finditer(line))
            if count + len(found) >= words:
                text.append(line[:found[words - count - 1].end()] + "\n")
                return "".join(text)
            count += len(found)
            text.append(line)


def make_text(out_path, words):
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(plain_text(words))


def make_tagged(out_path, words):
    rnd = XorShift(7)
    wraps = [
        lambda w: f"<b>{w}</b>",
        lambda w: f"<i>{w}</i>",
        lambda w: f"<strong>{w}</strong>",
        lambda w: f"<B><I>{w}</I></B>",
        lambda w: f'<a href="http://example.ru/p{rnd.below(300)}.html">{w}</a>',
        lambda w: f'<span class="s{rnd.below(5)}">{w}</span>',
        lambda w: f"<li>{w}</li>",
        lambda w: f"<h2>{w}</h2>",
        lambda w: f'<font color="#{rnd.below(4096):03x}">{w}</font>',
        lambda w: f"[url=http://example.ru/{rnd.below(100)}]{w}[/url]",
    ]

    def wrap(match):
        if rnd.below(1000) >= 46:
            return match.group(0)
        return wraps[rnd.below(len(wraps))](match.group(0))

    with open(out_path, "w", encoding="utf-8") as out:
        out.write(WORD.sub(wrap, plain_text(words)))


def make_base(sin_path, pairs, out_path, seed):
    with open(sin_path, "rb") as f:
        forms = [w for w in f.read().split(b"\r\n") if w and b"|" not in w and b"#" not in w]
    known = set(forms)
    used = sorted({w.lower().encode("cp1251", "replace")
                   for line in fortunes_lines() for w in WORD.findall(line)} & known)
    rnd = XorShift(seed)

    def form():
        pool = used if used and rnd.below(3) == 0 else forms
        return pool[rnd.below(len(pool))]

    heads = []
    with open(out_path, "wb") as out:
        lines = []
        for _ in range(pairs):
            if heads and rnd.below(2):
                left = heads[rnd.below(len(heads))]
            else:
                left = form()
                if len(heads) < 200000:
                    heads.append(left)
            right = form()
            kind = rnd.below(100)
            if kind < 5:
                line = left + b" " + form() + b"|" + right + b" " + form()
            elif kind < 15:
                line = stem(left) + b"#" + stem(right)
            else:
                line = left + b"|" + right
            lines.append(line + b"\r\n")
            if len(lines) == 65536:
                out.write(b"".join(lines))
                lines.clear()
        out.write(b"".join(lines))


def main():
    args = sys.argv[1:]
    if len(args) in (4, 5) and args[0] == "base":
        make_base(args[1], int(args[2]), args[3], int(args[4]) if len(args) == 5 else 1)
    elif len(args) == 3 and args[0] == "text":
        make_text(args[1], int(args[2]))
    elif len(args) == 3 and args[0] == "tagged":
        make_tagged(args[1], int(args[2]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
