// Reads every *.tpl file of a folder (UTF-8 spinning templates) with the
// cnc-spintax library and writes NAME.tpl.lib beside it: "ok", the library's
// variant count and, for at most 64 variants, every variant separated by
// U+001E; or "error" and the library's message.
//
// usage: node library-results.js NODE_MODULES_DIR FOLDER
const fs = require("fs");
const path = require("path");

const [moduleDir, folder] = process.argv.slice(2);
const { Spinner } = require(path.join(moduleDir, "cnc-spintax"));

for (const name of fs.readdirSync(folder).filter((n) => n.endsWith(".tpl"))) {
    const file = path.join(folder, name);
    const text = fs.readFileSync(file, "utf8");
    let out;
    try {
        const spinner = new Spinner(text);
        const count = spinner.maxVariations();
        out = "ok\n" + String(count) + "\n";
        if (count <= 64) out += spinner.unspinAll().join("\u001e");
    } catch (e) {
        out = "error\n" + e.message;
    }
    fs.writeFileSync(file + ".lib", out);
}
