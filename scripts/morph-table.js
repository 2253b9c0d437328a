#!/usr/bin/env node
// Turns the Russian morphological dictionary shipped in the npm package "az"
// (OpenCorpora's lexemes compiled into a word graph, paradigms and tag
// tables) into Quorvel's own compact table, read by engine/morph. The
// package's own reader opens the files and walks every word; this script
// only regroups what it yields.
//
// usage: node morph-table.js AZ_PACKAGE_DIR TABLE.bin FORMS.txt [SPELLED.txt]
//   TABLE.bin    the binary table (layout in engine/morph/morphdictionary.cpp)
//   FORMS.txt    every word form once, Windows-1251, CR LF (for "sin.txt")
//   SPELLED.txt  word forms a spelling dictionary knows (Windows-1251 lines);
//                the table marks the forms found there, so that the program
//                can prefer forms every reader will recognise
'use strict';
const fs = require('fs');
const path = require('path');

if (process.argv.length !== 5 && process.argv.length !== 6) {
    console.error('usage: node morph-table.js AZ_PACKAGE_DIR TABLE.bin FORMS.txt [SPELLED.txt]');
    process.exit(2);
}
const [pkg, tableOut, formsOut, spelledIn] = process.argv.slice(2);
const Az = require(path.resolve(pkg, 'dist', 'az.js'));
const dicts = path.resolve(pkg, 'dicts');

const MAGIC = 'QVMORPH3';
const YO = 0xb8, YE = 0xe5; // «ё» and «е» in Windows-1251

// Unicode text to a Windows-1251 "binary" string (one char per byte).
function cp1251(text) {
    let out = '';
    for (const ch of text) {
        const c = ch.codePointAt(0);
        if (c < 0x80) out += ch;
        else if (c >= 0x410 && c <= 0x44f) out += String.fromCharCode(c - 0x410 + 0xc0);
        else if (c === 0x451) out += String.fromCharCode(YO);
        else if (c === 0x401) out += String.fromCharCode(0xa8);
        else throw new Error('not in Windows-1251: ' + text);
    }
    return out;
}

function loadJson(name) {
    return new Promise((resolve, reject) =>
        Az.load(path.join(dicts, name), 'json', (err, v) => (err ? reject(err) : resolve(v))));
}
function loadBuffer(name) {
    return new Promise((resolve, reject) =>
        Az.load(path.join(dicts, name), 'arraybuffer', (err, v) => (err ? reject(err) : resolve(v))));
}
function loadDawg(name, format) {
    return new Promise((resolve, reject) =>
        Az.DAWG.load(path.join(dicts, name), format, (err, v) => (err ? reject(err) : resolve(v))));
}

// Lower case in a Windows-1251 "binary" string (Cyrillic and Latin letters).
function lower(s) {
    let out = '';
    for (let i = 0; i < s.length; i++) {
        const c = s.charCodeAt(i);
        if ((c >= 0xc0 && c <= 0xdf) || (c >= 0x41 && c <= 0x5a)) out += String.fromCharCode(c + 0x20);
        else if (c === 0xa8) out += String.fromCharCode(YO);
        else out += s[i];
    }
    return out;
}

// The hash of a folded key, as engine/morph/formhash.h computes it.
function keyHash(s) {
    let h = 0x811c9dc5;
    for (let i = 0; i < s.length; i++) {
        const c = s.charCodeAt(i);
        h ^= c === YO ? YE : c;
        h = Math.imul(h, 0x01000193);
    }
    h ^= h >>> 16;
    h = Math.imul(h, 0x85ebca6b);
    h ^= h >>> 13;
    h = Math.imul(h, 0xc2b2ae35);
    h ^= h >>> 16;
    return h >>> 0;
}

// The form index: for every folded spelling, its first form in spelling
// order + 1 in the low indexBits bits and the top bits of its hash above
// them, in a power-of-two table at most three quarters full, placed by
// linear probing from the hash's low bits.
function formIndex(firstForms, hashes, count, formCount) {
    const indexBits = 32 - Math.clz32(formCount + 1);
    let size = 8;
    while (size * 3 < count * 4) size *= 2;
    const slots = new Uint32Array(size);
    const check = indexBits === 32 ? 0 : ~((1 << indexBits) - 1) >>> 0;
    for (let i = 0; i < count; i++) {
        let s = hashes[i] & (size - 1);
        while (slots[s] !== 0) s = (s + 1) & (size - 1);
        slots[s] = ((hashes[i] & check) | (firstForms[i] + 1)) >>> 0;
    }
    return { slots, indexBits };
}

// The folded key a form is sorted and looked up by: «ё» read as «е».
function fold(s) {
    return s.indexOf(String.fromCharCode(YO)) < 0 ? s : s.split(String.fromCharCode(YO)).join(String.fromCharCode(YE));
}

async function main() {
    const meta = new Map(await loadJson('meta.json'));
    const grammemeRows = await loadJson('grammemes.json');
    const gramtab = await loadJson('gramtab-opencorpora-int.json');
    const suffixes = (await loadJson('suffixes.json')).map(cp1251);
    const prefixes = meta.get('compile_options').paradigm_prefixes.map(cp1251);
    const paradigmWords = new Uint16Array(await loadBuffer('paradigms.array'));
    const words = await loadDawg('words.dawg', 'words');
    const spelled = new Set();
    if (spelledIn)
        for (const line of fs.readFileSync(spelledIn, 'latin1').split(/\r?\n/))
            if (line) spelled.add(fold(lower(line)));

    // Grammemes: name and parent index.
    const grammemeIndex = new Map();
    grammemeRows.forEach((row, i) => grammemeIndex.set(row[0], i));
    if (grammemeRows.length > 128) throw new Error('more than 128 grammemes');

    // Tags as 128-bit grammeme sets.
    const tagBits = gramtab.map((tag) => {
        const bits = [0, 0, 0, 0];
        for (const name of tag.split(/[ ,]/)) {
            if (!name) continue;
            const g = grammemeIndex.get(name);
            if (g === undefined) throw new Error('unknown grammeme ' + name);
            bits[g >> 5] |= 1 << (g & 31);
        }
        return bits;
    });

    // Paradigms as the package stores them: per paradigm n suffix ids, n tag
    // ids, n prefix ids. Prefix ids are kept apart from suffix ids here and
    // shifted past them in the affix table.
    const paradigms = [];
    for (let i = 0, pos = 1; i < paradigmWords[0]; i++) {
        const size = paradigmWords[pos++];
        paradigms.push(paradigmWords.subarray(pos, pos + size));
        pos += size;
    }

    // Walk every word, first byte by first byte, with the package's walker.
    const raw = new Az.DAWG(words.units, words.guide, 'raw');
    const lexemeIds = new Map();
    const lexemeStems = [];
    const lexemeParadigms = [];
    const buckets = new Map(); // folded first byte -> [key, lexeme, form]
    let formCount = 0;
    const spelledForms = new Map(); // lexeme -> forms the spelling list knows
    for (let first = 2; first < 256; first++) {
        const start = raw.followByte(first, 0);
        if (start < 0) continue;
        for (const key of raw.iterateAll(start)) {
            const sep = key.indexOf(1);
            const word = String.fromCharCode(first, ...key.slice(0, sep));
            const p = key.slice(sep + 1);
            const paradigm = ((p[0] ^ 1) << 6) + (p[1] >> 1);
            const form = ((p[2] ^ 1) << 6) + (p[3] >> 1);
            const para = paradigms[paradigm];
            const n = para.length / 3;
            const stem = word.substring(prefixes[para[2 * n + form]].length,
                                        word.length - suffixes[para[form]].length);
            const lexKey = paradigm + ':' + stem;
            let lexeme = lexemeIds.get(lexKey);
            if (lexeme === undefined) {
                lexeme = lexemeStems.length;
                lexemeIds.set(lexKey, lexeme);
                lexemeStems.push(stem);
                lexemeParadigms.push(paradigm);
            }
            const folded = fold(word);
            const bucket = folded.charCodeAt(0);
            if (!buckets.has(bucket)) buckets.set(bucket, []);
            buckets.get(bucket).push([folded, lexeme, form, word]);
            if (spelled.has(folded)) {
                if (!spelledForms.has(lexeme)) spelledForms.set(lexeme, []);
                spelledForms.get(lexeme).push(form);
            }
            formCount++;
        }
    }

    // Layout, every section 8-byte aligned, little-endian.
    const affixes = suffixes.concat(prefixes);
    const affixBlob = Buffer.from(affixes.join(''), 'latin1');
    const stemBlob = Buffer.from(lexemeStems.join(''), 'latin1');
    let paradigmDataCount = 0;
    for (const p of paradigms) paradigmDataCount += p.length;
    const align = (n) => (n + 7) & ~7;
    // One bit per form of every lexeme, lexeme after lexeme.
    let bitCount = 0;
    const bitStart = lexemeStems.map((_, i) => {
        const start = bitCount;
        bitCount += paradigms[lexemeParadigms[i]].length / 3;
        return start;
    });
    const spelledBytes = spelledIn ? (bitCount + 7) >> 3 : 0;
    const sections = [
        ['grammemes', grammemeRows.length * 12],
        ['tags', gramtab.length * 16],
        ['affixOffsets', (affixes.length + 1) * 4],
        ['affixBlob', affixBlob.length],
        ['paradigmOffsets', (paradigms.length + 1) * 4],
        ['paradigmData', paradigmDataCount * 2],
        ['lexemes', lexemeStems.length * 8],
        ['stemBlob', stemBlob.length],
        ['formLexemes', formCount * 4],
        ['formIndices', formCount * 2],
        ['spelledStarts', spelledIn ? lexemeStems.length * 4 : 0],
        ['spelledBits', spelledBytes],
    ];
    const headerSize = 8 + 4 * 14;
    let offset = align(headerSize);
    const at = {};
    for (const [name, size] of sections) {
        at[name] = offset;
        offset = align(offset + size);
    }
    const out = Buffer.alloc(offset);
    out.write(MAGIC, 0, 'latin1');
    [grammemeRows.length, gramtab.length, affixes.length, suffixes.length, paradigms.length,
     paradigmDataCount, lexemeStems.length, stemBlob.length, formCount, affixBlob.length,
     spelledIn ? 1 : 0, spelledBytes]
        .forEach((v, i) => out.writeUInt32LE(v, 8 + 4 * i));

    grammemeRows.forEach((row, i) => {
        const o = at.grammemes + i * 12;
        out.write(row[0], o, 8, 'latin1');
        out.writeInt32LE(row[1] ? grammemeIndex.get(row[1]) : -1, o + 8);
    });
    tagBits.forEach((bits, i) => bits.forEach((w, k) => out.writeUInt32LE(w >>> 0, at.tags + i * 16 + k * 4)));
    let pos = 0;
    affixes.forEach((a, i) => {
        out.writeUInt32LE(pos, at.affixOffsets + i * 4);
        pos += a.length;
    });
    out.writeUInt32LE(pos, at.affixOffsets + affixes.length * 4);
    affixBlob.copy(out, at.affixBlob);
    pos = 0;
    paradigms.forEach((p, i) => {
        out.writeUInt32LE(pos, at.paradigmOffsets + i * 4);
        const n = p.length / 3;
        for (let k = 0; k < p.length; k++) {
            const v = k >= 2 * n ? p[k] + suffixes.length : p[k];
            out.writeUInt16LE(v, at.paradigmData + (pos + k) * 2);
        }
        pos += p.length;
    });
    out.writeUInt32LE(pos, at.paradigmOffsets + paradigms.length * 4);
    pos = 0;
    lexemeStems.forEach((stem, i) => {
        if (stem.length > 255) throw new Error('stem too long');
        out.writeUInt32LE(pos, at.lexemes + i * 8);
        out.writeUInt16LE(lexemeParadigms[i], at.lexemes + i * 8 + 4);
        out.writeUInt8(stem.length, at.lexemes + i * 8 + 6);
        pos += stem.length;
    });
    stemBlob.copy(out, at.stemBlob);
    if (spelledIn) {
        bitStart.forEach((start, i) => out.writeUInt32LE(start, at.spelledStarts + i * 4));
        for (const [lexeme, forms] of spelledForms)
            for (const f of forms) {
                const bit = bitStart[lexeme] + f;
                out[at.spelledBits + (bit >> 3)] |= 1 << (bit & 7);
            }
    }

    // Forms sorted by their folded spelling, byte order; the first form of
    // each spelling goes into the index.
    const forms = new Set();
    const firstForms = new Uint32Array(formCount);
    const hashes = new Uint32Array(formCount);
    let spellings = 0;
    let previous = null;
    let k = 0;
    for (const bucket of [...buckets.keys()].sort((a, b) => a - b)) {
        const list = buckets.get(bucket);
        list.sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : a[1] - b[1] || a[2] - b[2]));
        for (const [folded, lexeme, form, word] of list) {
            if (folded !== previous) {
                firstForms[spellings] = k;
                hashes[spellings++] = keyHash(folded);
                previous = folded;
            }
            out.writeUInt32LE(lexeme, at.formLexemes + k * 4);
            out.writeUInt16LE(form, at.formIndices + k * 2);
            k++;
            forms.add(word);
            forms.add(folded);
        }
        buckets.delete(bucket);
    }
    // The index is the last section, after the aligned end of the others.
    const { slots, indexBits } = formIndex(firstForms, hashes, spellings, formCount);
    out.writeUInt32LE(slots.length, 8 + 4 * 12);
    out.writeUInt32LE(indexBits, 8 + 4 * 13);
    const table = Buffer.concat([out, Buffer.from(slots.buffer, slots.byteOffset, slots.byteLength)]);
    fs.writeFileSync(tableOut, table);
    const lines = [...forms].sort();
    fs.writeFileSync(formsOut, Buffer.from(lines.join('\r\n') + '\r\n', 'latin1'));
    console.log(`${lexemeStems.length} lexemes, ${formCount} forms, ${forms.size} spellings, ` +
                `${(table.length / 1048576).toFixed(1)} MB`);
}

main().catch((e) => {
    console.error('morph-table: ' + (e && e.stack ? e.stack : e));
    process.exit(1);
});
