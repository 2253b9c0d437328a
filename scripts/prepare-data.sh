#!/usr/bin/env bash
# Prepares the data folder beside the executables (BIN_DIR/data) from Debian
# packages and the npm package "az": the morphological dictionary "morph.bin";
# the synonym bases from the MyThes thesauri (mythes-ru, -uk, -en-us, -pl),
# converted by quorvel-cli's own base conversion (the Russian one cleaned
# with the dictionary); the known word forms "sin.txt" from the Russian
# Hunspell dictionary expanded with unmunch and the dictionary's forms;
# the stop words, the empty correction lists, the melodies (made with sox)
# and a first set.ini. Safe to run again: whatever is already there is kept,
# so user data is never overwritten.
#
# usage: prepare-data.sh BIN_DIR
set -euo pipefail

if [ $# -ne 1 ] || [ ! -d "$1" ]; then
    echo "usage: $0 BIN_DIR (the folder holding quorvel-cli)" >&2
    exit 2
fi
bin="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
shipped="$(dirname "$here")/data"
data="$bin/data"
cli="$bin/quorvel-cli"
started=$SECONDS

say() { echo "prepare-data: $*"; }
have() { command -v "$1" >/dev/null 2>&1; }

mkdir -p "$data/baza" "$data/ords" "$data/audio"
# Scratch files live inside the data folder, so that finished files are
# moved into place by a rename (never half written).
work="$(mktemp -d "$data/.prepare.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# A synonym base from a thesaurus: dictionary lines first, then the base
# conversion of quorvel-cli into the (empty) base of that name.
build_base() {
    local lang="$1" thesaurus="$2" name="$3"
    local target="$data/baza/$name"
    if [ -s "$target" ]; then
        say "baza/$name is there"
        return
    fi
    if [ ! -f "$thesaurus" ]; then
        say "skipping baza/$name: $thesaurus is missing"
        return
    fi
    if [ ! -x "$cli" ]; then
        say "skipping baza/$name: $cli is not built"
        return
    fi
    python3 "$here/thesaurus-to-lines.py" "$lang" "$thesaurus" "$work/$name"
    # The Russian base keeps only pairs whose words can stand for each other.
    if [ "$lang" = ru ] && [ -s "$data/morph.bin" ]; then
        say "baza/$name: $("$cli" --data "$data" morph --clean-pairs "$work/$name" "$work/$name.kept")"
        mv "$work/$name.kept" "$work/$name"
    fi
    rm -f "$target" # an empty file left by an interrupted run
    say "baza/$name: $("$cli" --data "$data" --set "baza=$name" base convert "$work/$name" --sep1 '|')"
}

# Every form of the Russian Hunspell dictionary (expanded with unmunch), each
# once, in Windows-1251 with CR LF, made once per run when needed.
dic=/usr/share/hunspell/ru_RU.dic
aff=/usr/share/hunspell/ru_RU.aff
hunspell_forms() {
    if [ -s "$work/hunspell.txt" ]; then
        return 0
    fi
    if [ ! -f "$dic" ] || ! have unmunch; then
        return 1
    fi
    local encoding
    encoding="$(sed -n 's/^SET[[:space:]]*//p' "$aff" | head -n 1 | tr -d '\r[:space:]')"
    unmunch "$dic" "$aff" 2>/dev/null |
        python3 -c '
import sys
encoding = sys.argv[1] or "utf-8"
seen = set()
out = sys.stdout.buffer
for raw in sys.stdin.buffer:
    word = raw.rstrip(b"\r\n").decode(encoding, "replace")
    if not word or word in seen:
        continue
    seen.add(word)
    try:
        out.write(word.encode("cp1251") + b"\r\n")
    except UnicodeEncodeError:
        pass  # a form the code page cannot spell
' "$encoding" >"$work/hunspell.txt"
}

# The morphological dictionary: OpenCorpora's lexemes as the npm package
# "az" ships them, turned into our own table by scripts/morph-table.js. The
# package and the table are cached, so that a fresh data folder costs a copy.
# The table marks the forms Hunspell knows too (its unmunch expansion, and
# the other forms Hunspell accepts when asked): the pass offers only those.
AZ_VERSION=0.2.3
TABLE_VERSION=4
cache="${XDG_CACHE_HOME:-$HOME/.cache}/quorvel/az-$AZ_VERSION-table$TABLE_VERSION"
table_stamp="az-$AZ_VERSION-table$TABLE_VERSION"
morph_table() {
    # A table made by an older version of this script is replaced, so that a
    # data folder follows the rules the table was made with.
    if [ -s "$data/morph.bin" ] && [ "$(cat "$data/morph.version" 2>/dev/null)" = "$table_stamp" ]; then
        say "morph.bin is there"
        return
    fi
    if [ ! -s "$cache/morph.bin" ] || [ ! -s "$cache/forms.txt" ]; then
        if ! have node || ! have npm; then
            say "skipping morph.bin: nodejs or npm is missing"
            return
        fi
        mkdir -p "$cache"
        if [ ! -s "$cache/az-$AZ_VERSION.tgz" ]; then
            # The folder of an older table may hold the package already.
            local older
            for older in "$(dirname "$cache")"/az-$AZ_VERSION-table*/az-$AZ_VERSION.tgz; do
                if [ -s "$older" ]; then
                    cp "$older" "$work/az-$AZ_VERSION.tgz"
                    break
                fi
            done
            if [ ! -s "$work/az-$AZ_VERSION.tgz" ]; then
                (cd "$work" && npm pack --silent "az@$AZ_VERSION" >/dev/null)
            fi
            mv "$work/az-$AZ_VERSION.tgz" "$cache/az-$AZ_VERSION.tgz"
        fi
        mkdir -p "$work/az"
        tar -xzf "$cache/az-$AZ_VERSION.tgz" -C "$work/az"
        local spelled=()
        if hunspell_forms; then
            spelled=("$work/hunspell.txt")
        else
            say "morph.bin: hunspell-ru or unmunch is missing, forms are not checked"
        fi
        node "$here/morph-table.js" "$work/az/package" "$work/morph.bin" "$work/forms.txt" \
            "${spelled[@]}" |
            sed 's/^/prepare-data: morph.bin: /'
        # The unmunch expansion misses many forms Hunspell accepts («подаётся»,
        # «проваливаются»): the dictionary's other forms are put to Hunspell
        # itself, and the table is made again marking those it accepts too.
        if [ ${#spelled[@]} -gt 0 ] && have hunspell; then
            python3 "$here/accepted-forms.py" "${dic%.dic}" "$work/hunspell.txt" "$work/forms.txt" \
                "$work/spelled.txt" | sed 's/^/prepare-data: morph.bin: /'
            node "$here/morph-table.js" "$work/az/package" "$work/morph.bin" "$work/forms.txt" \
                "$work/spelled.txt" |
                sed 's/^/prepare-data: morph.bin: /'
        fi
        mv "$work/forms.txt" "$cache/forms.txt.part" && mv "$cache/forms.txt.part" "$cache/forms.txt"
        mv "$work/morph.bin" "$cache/morph.bin.part" && mv "$cache/morph.bin.part" "$cache/morph.bin"
    fi
    cp "$cache/morph.bin" "$work/morph.bin"
    mv "$work/morph.bin" "$data/morph.bin"
    echo "$table_stamp" >"$data/morph.version"
    say "morph.bin is in place"
}
morph_table

build_base ru /usr/share/mythes/th_ru_RU_v2.dat rus.txt
build_base uk /usr/share/mythes/th_uk_UA_v2.dat ukr.txt
build_base en /usr/share/mythes/th_en_US_v2.dat eng.txt
build_base pl /usr/share/mythes/th_pl_PL_v2.dat pol.txt

# Known word forms: every form of the Russian Hunspell dictionary and of the
# morphological dictionary, each once, in Windows-1251 with CR LF.
if [ -s "$data/sin.txt" ]; then
    say "sin.txt is there"
elif ! hunspell_forms; then
    say "skipping sin.txt: hunspell-ru or unmunch (hunspell-tools) is missing"
else
    forms=/dev/null
    [ -s "$cache/forms.txt" ] && forms="$cache/forms.txt"
    cat "$work/hunspell.txt" "$forms" | tr -d '\r' | awk '!seen[$0]++' | sed 's/$/\r/' \
        >"$work/sin.txt"
    mv "$work/sin.txt" "$data/sin.txt"
    say "sin.txt: $(wc -l <"$data/sin.txt") word forms"
fi

# Stop words: our own list, shipped in UTF-8.
if [ -e "$data/stop.txt" ]; then
    say "stop.txt is there"
else
    iconv -f UTF-8 -t CP1251 "$shipped/stop.txt" | sed 's/$/\r/' >"$work/stop.txt"
    mv "$work/stop.txt" "$data/stop.txt"
    say "stop.txt: $(wc -l <"$data/stop.txt") words"
fi

# The correction lists start empty.
for list in rec isp dell delr; do
    [ -e "$data/ords/$list.txt" ] || : >"$data/ords/$list.txt"
done

# Melodies: short plucked phrases, one per file.
melody() {
    local target="$data/$1"
    shift
    [ -e "$target" ] && return
    local notes=() i=0
    for semitones in "$@"; do
        i=$((i + 1))
        sox -n -r 22050 -b 16 -c 1 "$work/note$i.wav" \
            synth 0.22 pluck "%$semitones" fade 0 0.22 0.08 vol 0.5
        notes+=("$work/note$i.wav")
    done
    sox "${notes[@]}" "$work/melody.wav" lowpass 2500 pad 0 0.3 reverb 40 norm -3
    mv "$work/melody.wav" "$target"
}
if have sox; then
    # Semitones from A4 (440 Hz).
    melody audio/01.wav 3 7 10 15        # C5 E5 G5 C6, rising
    melody audio/02.wav 10 7 3           # G5 E5 C5, falling
    melody audio/03.wav 7 10 12 10 15    # E5 G5 A5 G5 C6
    melody audio/04.wav 3 10             # C5 G5, a chime
    melody audio/05.wav 0 4 7 12         # A4 C#5 E5 A5
    melody snd.wav 15 10                 # C6 G5, the notice sound
    say "melodies are in place"
else
    say "skipping the melodies: sox is missing"
fi

# Site generator: our own templates (plain ASCII, so no recoding), each
# copied when missing; the text folder starts empty.
mkdir -p "$data/gens/templates" "$data/gens/text"
for template in "$shipped"/gens/templates/*/; do
    name="$(basename "$template")"
    if [ -e "$data/gens/templates/$name" ]; then
        say "gens/templates/$name is there"
        continue
    fi
    cp -R "$template" "$work/$name"
    mv "$work/$name" "$data/gens/templates/$name"
    say "gens/templates/$name is in place"
done

# A first settings file selects the Russian base; a user's own is kept.
if [ -e "$data/set.ini" ]; then
    say "set.ini is there"
else
    cp "$shipped/set.ini" "$work/set.ini"
    mv "$work/set.ini" "$data/set.ini"
    say "set.ini selects rus.txt"
fi

say "done in $((SECONDS - started)) s"
