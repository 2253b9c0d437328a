#!/usr/bin/env python3
"""Turns a MyThes thesaurus (.dat) into dictionary lines for quorvel-cli
"base convert": one line per head word, "head|synonym|synonym...", in
Windows-1251 with CR LF.

Only plain synonyms are kept: antonyms, broader and narrower terms and
offensive words are left out; style labels such as "(розм.)" are removed
from the words they qualify. Sides are lower-cased (the engine looks words
up in lower case) and limited to three words (longer phrases are never
looked up). Words the code page cannot spell (most Polish words with
diacritics) are skipped rather than spelt with "?".

usage: thesaurus-to-lines.py LANG THESAURUS.dat OUTPUT.txt
LANG is ru, uk, en or pl.
"""
import re
import sys

# Sense lines whose category is not a synonym list.
RU_SYNONYM_CATEGORY = "(синоним)"

# Items carrying one of these marks are not synonyms of the head word (a
# broader or narrower term, an antonym) or are words a rewriter must not
# slip into a text (vulgar, offensive).
DROP_MARKS = (
    "generic term", "related term", "similar term", "antonym",
    "pojęcie nadrzędne", "pojęcie podrzędne", "antonim", "wulg.", "obraźl.",
    "лайл.",
)

PARENTHESIS = re.compile(r"\([^)]*\)")
BLANKS = re.compile(r"\s+")


def clean(text):
    """The word or phrase without labels, lower-cased; None when unusable."""
    if any(mark in text for mark in DROP_MARKS):
        return None
    text = PARENTHESIS.sub(" ", text)
    if "(" in text or ")" in text or "#" in text or "|" in text:
        return None
    text = BLANKS.sub(" ", text).strip().lower()
    if not text or len(text.split(" ")) > 3:
        return None
    try:
        text.encode("cp1251")
    except UnicodeEncodeError:
        return None
    return text


def read_entries(path):
    """Yields (head, [sense lines]) from a MyThes data file."""
    with open(path, "rb") as f:
        raw = f.read()
    first_break = raw.index(b"\n")
    encoding = raw[:first_break].decode("ascii", "ignore").strip().lstrip("\ufeff")
    encoding = encoding.replace("\ufeff", "").strip() or "utf-8"
    if encoding.upper().startswith("ISO8859"):
        encoding = "iso8859-" + encoding[7:].lstrip("-")
    lines = raw[first_break + 1:].decode(encoding, "replace").split("\n")
    i = 0
    while i < len(lines):
        line = lines[i].rstrip("\r")
        i += 1
        if "|" not in line:
            continue
        head, _, count = line.rpartition("|")
        try:
            n = int(count)
        except ValueError:
            continue
        yield head, [l.rstrip("\r") for l in lines[i:i + n]]
        i += n


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("ru", "uk", "en", "pl"):
        sys.exit(__doc__)
    lang, source, target = sys.argv[1:]
    written = 0
    with open(target, "wb") as out:
        for head, senses in read_entries(source):
            head = clean(head)
            if head is None:
                continue
            items = []
            for sense in senses:
                category, *words = sense.split("|")
                if lang == "ru" and category != RU_SYNONYM_CATEGORY:
                    continue
                for word in words:
                    word = clean(word)
                    if word and word != head and word not in items:
                        items.append(word)
            if items:
                out.write(("|".join([head] + items) + "\r\n").encode("cp1251"))
                written += 1
    print(f"{target}: {written} head words", file=sys.stderr)


if __name__ == "__main__":
    main()
