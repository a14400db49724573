// cmake/single_page.py, which makes kanalsim.html from the page in web/,
// on small pages of its own, and the kanalsim.html the build made.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { root, site, oneFile, tmp } = require('./support');

const tool = path.join(root, 'cmake', 'single_page.py');

// Writes the files of a page into a folder of their own and runs the tool
// on it; the glue is glue.js and the program program.wasm.
let runs = 0;
function makeSinglePage(files) {
  const folder = path.join(tmp, `page-${runs++}`);
  fs.mkdirSync(folder);
  for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), text);
  const out = path.join(folder, 'out.html');
  const run = spawnSync('python3', [tool, path.join(folder, 'index.html'), path.join(folder, 'glue.js'),
                                    path.join(folder, 'program.wasm'), out], { encoding: 'utf8' });
  return { status: run.status, stderr: run.stderr, html: fs.existsSync(out) ? fs.readFileSync(out, 'utf8') : null };
}

const program = Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, 0xff, 0xfe, 0x3c]);
const page = (body) => `<!DOCTYPE html>\n<link rel="icon" href="data:,">\n<link rel="stylesheet" href="a.css">\n${body}\n`;
const goodFiles = {
  'a.css': 'p { color: red; }\n',
  'one.js': 'const one = 1 < 2;\n',
  'glue.js': 'var glue = "$&$1\\\\";\n',
  'program.wasm': program,
  'index.html': page('<script src="one.js"></script>\n<script src="glue.js"></script>'),
};

test('the one file holds the stylesheet, the scripts in their order and the program before its glue', () => {
  const { status, stderr, html } = makeSinglePage(goodFiles);
  assert.strictEqual(status, 0, stderr);
  const embedded = Buffer.from(program).toString('base64');
  assert.strictEqual(html, '<!DOCTYPE html>\n<link rel="icon" href="data:,">\n<style>\np { color: red; }\n</style>\n' +
    '<script>\nconst one = 1 < 2;\n</script>\n' +
    `<script id="kanalsim-wasm" type="application/wasm;base64">${embedded}</script>\n` +
    '<script>\nvar glue = "$&$1\\\\";\n</script>\n');
});

test('the one file leaves the manifest out and holds the PNG icons as data: addresses', () => {
  const icon = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 1, 2]);
  const head = '<!DOCTYPE html>\n<link rel="icon" type="image/png" href="i.png">\n' +
               '<link rel="apple-touch-icon" href="i.png">\n<link rel="manifest" href="app.webmanifest">\n';
  const { status, stderr, html } = makeSinglePage({ ...goodFiles, 'i.png': icon,
                                                    'index.html': head + '<script src="glue.js"></script>\n' });
  assert.strictEqual(status, 0, stderr);
  const data = 'data:image/png;base64,' + icon.toString('base64');
  assert.ok(html.startsWith(`<!DOCTYPE html>\n<link rel="icon" type="image/png" href="${data}">\n` +
                            `<link rel="apple-touch-icon" href="${data}">\n<script id="kanalsim-wasm"`), html);
});

test('the tool refuses a page the one file could not hold whole', () => {
  const cases = [
    ['a script that would end its element', { 'one.js': 'const s = "</script>";' }, /one\.js: "<\/script" would end/],
    ['a script that opens a comment', { 'one.js': 'if (a <!--b) {}' }, /one\.js: "<!--" would end/],
    ['a stylesheet that would end its element', { 'a.css': 'p {} </STYLE>' }, /a\.css: "<\/STYLE" would end/],
    ['a picture beside the page', { 'index.html': page('<img src="logo.png">') }, /refers to "logo\.png"/],
    ['a script from the web', { 'index.html': page('<script src="https://example.org/x.js" defer></script>') },
     /refers to "https:\/\/example\.org\/x\.js"/],
    ['a script that is not there', { 'index.html': page('<script src="two.js"></script>') }, /two\.js: No such file/],
    ['an icon that is not there', { 'index.html': page('<link rel="icon" type="image/png" href="i.png">') },
     /i\.png.*No such file/],
  ];
  for (const [what, files, message] of cases) {
    const { status, stderr, html } = makeSinglePage({ ...goodFiles, ...files });
    assert.strictEqual(status, 1, what);
    assert.match(stderr, message, what);
    assert.strictEqual(html, null, `${what}: an output was written`);
  }
});

test('kanalsim.html is the page in web/ with the very module of the served site, and needs no other file', () => {
  const html = fs.readFileSync(oneFile, 'utf8');
  const embedded = html.match(/<script id="kanalsim-wasm" type="application\/wasm;base64">([^<]*)<\/script>/);
  assert.ok(embedded, 'no embedded program');
  assert.ok(Buffer.from(embedded[1], 'base64').equals(fs.readFileSync(path.join(site, 'kanalsim.wasm'))),
            'the embedded program is not the served kanalsim.wasm');
  for (const name of ['kanalsim.css', 'kanalsim-wake.js', 'kanalsim-page.js', 'kanalsim-keys.js', 'kanalsim-offline.js',
                      'kanalsim-start.js', 'kanalsim.js']) {
    assert.ok(html.includes(fs.readFileSync(path.join(site, name), 'utf8').trimEnd()), `${name} is not inlined as served`);
  }
  const icon = 'data:image/png;base64,' + fs.readFileSync(path.join(site, 'kanalsim-192.png')).toString('base64');
  const references = [...html.matchAll(/\b(?:src|href)="([^"]*)"/g)].map((m) => m[1]);
  assert.deepStrictEqual(references, [icon, icon]);
});
