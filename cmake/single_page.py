#!/usr/bin/env python3
"""Makes the browser page one self-contained HTML file that runs opened from
disk, where browsers fetch nothing beside the page.

Usage: single_page.py PAGE.html GLUE.js PROGRAM.wasm OUT.html

Every stylesheet link and script of PAGE.html is replaced by its text, read
beside the page; the script named like GLUE.js is read from GLUE.js, and the
WebAssembly goes before it as base64 in a script element of its own
(id "kanalsim-wasm", not run), which the page's loader decodes. PNG icons
become data: addresses; the web app manifest is left out, as a page opened
from disk cannot be installed. A reference to any other file, or inlined
text that would end its element early, stops the build: the file must hold
everything or not be made.
"""

import base64
import os
import re
import sys

SCRIPT_RE = re.compile(r'<script src="([^"]+)"></script>')
STYLESHEET_RE = re.compile(r'<link rel="stylesheet" href="([^"]+)">')
ICON_RE = re.compile(r'(<link rel="(?:icon|apple-touch-icon)"[^>]* href=")([^"]+\.png)(">)')
MANIFEST_RE = re.compile(r'<link rel="manifest" href="[^"]+">\n?')
REFERENCE_RE = re.compile(r'\b(?:src|href)="([^"]*)"')
# Inside a script or style element these end it or change how it is parsed.
ENDS_EARLY = {'script': re.compile(r'</script|<script|<!--', re.IGNORECASE),
              'style': re.compile(r'</style', re.IGNORECASE)}


class PageError(Exception):
    pass


def read_text(path):
    try:
        with open(path, encoding='utf-8') as f:
            return f.read()
    except OSError as e:
        raise PageError(f'{path}: {e.strerror}') from e


def read_bytes(path):
    try:
        with open(path, 'rb') as f:
            return f.read()
    except OSError as e:
        raise PageError(f'{path}: {e.strerror}') from e


def inline(element, text, name):
    m = ENDS_EARLY[element].search(text)
    if m:
        raise PageError(f'{name}: "{m.group(0)}" would end its inlined <{element}> early')
    return f'<{element}>\n{text.rstrip()}\n</{element}>'


def single_page(page, glue, wasm):
    """The text of the one-file page."""
    folder = os.path.dirname(page)
    html = read_text(page)
    glue_name = os.path.basename(glue)
    with open(wasm, 'rb') as f:
        program = base64.b64encode(f.read()).decode('ascii')

    def script(m):
        name = m.group(1)
        if name != glue_name:
            return inline('script', read_text(os.path.join(folder, name)), name)
        embedded = f'<script id="kanalsim-wasm" type="application/wasm;base64">{program}</script>'
        return embedded + '\n' + inline('script', read_text(glue), name)

    def stylesheet(m):
        return inline('style', read_text(os.path.join(folder, m.group(1))), m.group(1))

    def icon(m):
        picture = base64.b64encode(read_bytes(os.path.join(folder, m.group(2)))).decode('ascii')
        return f'{m.group(1)}data:image/png;base64,{picture}{m.group(3)}'

    html = ICON_RE.sub(icon, MANIFEST_RE.sub('', html))
    # References are checked before inlining: the inlined texts are code.
    rest = STYLESHEET_RE.sub('', SCRIPT_RE.sub('', html))
    for m in REFERENCE_RE.finditer(rest):
        if not m.group(1).startswith(('data:', '#')):
            raise PageError(f'{page}: refers to "{m.group(1)}", which the one file cannot hold')
    return STYLESHEET_RE.sub(stylesheet, SCRIPT_RE.sub(script, html))


def main(argv):
    if len(argv) != 5:
        print(next(line for line in __doc__.splitlines() if line.startswith('Usage:')), file=sys.stderr)
        return 2
    page, glue, wasm, out = argv[1:]
    try:
        text = single_page(page, glue, wasm)
    except (PageError, OSError) as e:
        print(f'single_page.py: {e}', file=sys.stderr)
        return 1
    temporary = out + '.tmp'
    with open(temporary, 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(temporary, out)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
