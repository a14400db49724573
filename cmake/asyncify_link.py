#!/usr/bin/env python3
"""Links a browser target with ASYNCIFY kept off the functions that can never
be on the stack while the program sleeps.

Used as the target's link launcher: `asyncify_link.py -- <em++ link command>`.
Binaryen's own analysis counts every indirect call and every call through an
exception-handling invoke as a possible sleep, which instruments nearly all
code. This links once without instrumentation and reads the call graph out
of that module, resolving invokes with a constant table index to their
target and the other indirect calls to every table function of the called
type that the program can hold. Functions from which no sleeping import is
reachable go into ASYNCIFY_REMOVE for the real link. The list is made anew
at each link, so it cannot go stale; a name it cannot spell is left to
binaryen's own analysis, which only costs size. The real link's report must
show every function that can reach a sleep instrumented, or the link fails.
"""

import os
import re
import shutil
import subprocess
import sys

# Imports that sleep (emcc's defaults and EM_ASYNC_JS functions).
SLEEPING_IMPORTS = {
    'emscripten_sleep', 'emscripten_wget', 'emscripten_wget_data', 'emscripten_idb_load',
    'emscripten_idb_store', 'emscripten_idb_delete', 'emscripten_idb_exists',
    'emscripten_idb_load_blob', 'emscripten_idb_store_blob', 'SDL_Delay',
    'emscripten_scan_registers', 'emscripten_lazy_load_code', 'emscripten_fiber_swap',
    'fd_sync', '__wasi_fd_sync', '_emval_await', '_dlopen_js',
}
WASM_TYPE = {'v': (), 'i': ('i32',), 'j': ('i64',), 'f': ('f32',), 'd': ('f64',)}

FUNC_RE = re.compile(r'^ \(func \$(\S+)(.*)$')
IMPORT_RE = re.compile(r'^ \(import "[^"]*" "([^"]*)" \(func \$(\S+)(.*)\)\)$')
TYPE_RE = re.compile(r'^ \(type \$(\S+) \(func(.*)\)\)$')
CALL_RE = re.compile(r'\(call \$([^\s()]+)')
INVOKE_CONST_RE = re.compile(r'\(call \$((?:legalfunc\$)?invoke_\w+)\s+\(i32\.const (\d+)\)')
INDIRECT_RE = re.compile(r'\(call_indirect (?:\$[^\s()]+ )?\(type \$([^\s()]+)\)')


def signature(text):
    """(params, results) of a func header or type, as tuples of value types."""
    params = []
    for m in re.finditer(r'\(param([^()]*)\)', text):
        params += [t for t in m.group(1).split() if not t.startswith('$')]
    results = []
    for m in re.finditer(r'\(result([^()]*)\)', text):
        results += m.group(1).split()
    return tuple(params), tuple(results)


def invoke_signature(name):
    """The callee's signature of invoke_<ret><params>."""
    letters = name.rsplit('invoke_', 1)[1]
    params = tuple(t for c in letters[1:] for t in WASM_TYPE[c])
    return params, WASM_TYPE[letters[0]]


def data_bytes(text):
    """The bytes of a data segment's string as wasm-dis prints it."""
    named = {'n': 10, 't': 9, 'r': 13, "'": 39, '"': 34, '\\': 92}
    out, i = bytearray(), 0
    while i < len(text):
        c = text[i]
        if c != '\\':
            out += c.encode('utf-8')
            i += 1
        elif text[i + 1] in named:
            out.append(named[text[i + 1]])
            i += 2
        else:
            out.append(int(text[i + 1:i + 3], 16))
            i += 3
    return bytes(out)


def reaching(edges, targets):
    """Functions from which one of `targets` is reachable along `edges`."""
    callers = {}
    for func, out in edges.items():
        for callee in out:
            callers.setdefault(callee, set()).add(func)
    found, todo = set(), list(targets)
    while todo:
        for caller in callers.get(todo.pop(), ()):
            if caller not in found:
                found.add(caller)
                todo.append(caller)
    return found


def call_graph(wat):
    """Functions, their callees, and the sleeping imports.

    An indirect call may reach any table function of its type whose index
    the program can hold: one that appears as a word in the data (vtables,
    tables of functions) or as a constant in code other than an invoke's
    callee, which names its target directly.
    """
    types, sigs, callees = {}, {}, {}
    held = set()
    imports, sleeping, table, table_base = set(), set(), [], 0
    current = None
    body = []

    def finish():
        if current is not None:
            callees[current] = '\n'.join(body)

    for line in wat.splitlines():
        if line.startswith(' (') and not line.startswith('  '):
            finish()
            current, body = None, []
            if m := FUNC_RE.match(line):
                current = m.group(1)
                sigs[current] = signature(m.group(2))
            elif m := IMPORT_RE.match(line):
                field, name = m.group(1), m.group(2)
                imports.add(name)
                sigs[name] = signature(m.group(3))
                if field.startswith('__asyncjs__') or field in SLEEPING_IMPORTS:
                    sleeping.add(name)
            elif m := TYPE_RE.match(line):
                types[m.group(1)] = signature(m.group(2))
            elif m := re.match(r' \(data (?:\$\S+ )?\(i32\.const (\d+)\) "(.*)"\)$', line):
                base, data = int(m.group(1)), data_bytes(m.group(2))
                start = (-base) % 4
                held |= {int.from_bytes(data[k:k + 4], 'little') for k in range(start, len(data) - 3, 4)}
            elif m := re.match(r' \(elem \(i32\.const (\d+)\)(.*)\)$', line):
                table_base = int(m.group(1))
                table += [t[1:] for t in m.group(2).split()]
        elif current is not None:
            body.append(line)
    finish()

    for text in callees.values():
        constants = {}
        for n in re.findall(r'\(i32\.const (-?\d+)\)', text):
            constants[int(n)] = constants.get(int(n), 0) + 1
        for m in INVOKE_CONST_RE.finditer(text):
            constants[int(m.group(2))] -= 1
        held |= {n for n, count in constants.items() if count > 0}
    by_sig = {}
    for index, name in enumerate(table, table_base):
        if index in held:
            by_sig.setdefault(sigs[name], set()).add(name)

    edges, direct, indirect = {}, {}, set()
    for func, text in callees.items():
        out = set(CALL_RE.findall(text))
        direct[func] = set(out)
        if INDIRECT_RE.search(text):
            indirect.add(func)
        constant = {}
        for m in INVOKE_CONST_RE.finditer(text):
            constant.setdefault(m.group(1), []).append(int(m.group(2)))
        for name in sorted(out):
            if 'invoke_' not in name or name.startswith('legalstub$'):
                continue
            indices = constant.get(name, [])
            out |= {table[i - table_base] for i in indices if 0 <= i - table_base < len(table)}
            calls = len(re.findall(r'\(call \$' + re.escape(name) + r'\b', text))
            if len(indices) < calls:  # some index comes from a variable
                out |= by_sig.get(invoke_signature(name), set())
        for type_name in INDIRECT_RE.findall(text):
            out |= by_sig.get(types[type_name], set())
        edges[func] = out
    return {'edges': edges, 'direct': direct, 'indirect': indirect, 'imports': imports,
            'functions': set(callees), 'sleeping': sleeping}


def unescape(name):
    return re.sub(r'\\([0-9a-f]{2})', lambda m: chr(int(m.group(1), 16)), name)


def spellable(name):
    """Whether a list can name the function: emcc reads '.' as a blank, '?'
    as a comma and '#' as '&'; binaryen rejoins names split at commas by
    their brackets and cannot take unbalanced ones (operator<<), nor
    wildcards (this version crashes on them)."""
    text = unescape(name)
    if any(c in text for c in '.?#*'):
        return False
    return all(text.count(o) == text.count(c) for o, c in ('()', '<>', '[]', '{}'))


def output_of(command):
    return command[command.index('-o') + 1]


def run(command, what, env=None):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=env)
    if result.returncode != 0:
        for line in result.stdout.splitlines()[-20:]:
            print(line if len(line) < 400 else line[:400] + ' ...')
        sys.exit(f'asyncify_link: the {what} failed')
    return result.stdout


# One argument to wasm-opt; Linux takes at most 128 KiB in one.
LIST_LIMIT = 120_000


def main():
    command = sys.argv[sys.argv.index('--') + 1:]
    out = output_of(command)
    stem = os.path.splitext(out)[0]
    probe = stem + '.asyncify-probe.js'
    remove_file = stem + '.asyncify-remove.txt'

    # Instruments main alone: the module is the one the real link sees.
    probe_command = list(command)
    probe_command[probe_command.index('-o') + 1] = probe
    run(probe_command + ['-sASYNCIFY_ONLY=main', '--profiling-funcs'], 'probe link')
    wasm_dis = shutil.which('wasm-dis', path=os.path.join(os.environ.get('BINARYEN_ROOT', '/usr'), 'bin'))
    wasm_dis = wasm_dis or shutil.which('wasm-dis') or sys.exit('asyncify_link: no wasm-dis')
    probe_wasm = os.path.splitext(probe)[0] + '.wasm'
    wat = subprocess.run([wasm_dis, probe_wasm], check=True, stdout=subprocess.PIPE, text=True).stdout
    for leftover in (probe, probe_wasm):
        os.remove(leftover)
    graph = call_graph(wat)
    if not graph['sleeping']:
        sys.exit('asyncify_link: no sleeping import in the module')
    functions = graph['functions']
    sleepers = reaching(graph['edges'], graph['sleeping']) & functions
    # What binaryen would instrument on its own, less what cannot sleep.
    counted = graph['indirect'] | {i for i in graph['imports'] if 'invoke_' in i} | graph['sleeping']
    by_default = (reaching(graph['direct'], counted) | graph['indirect']) & functions
    remove = sorted((by_default - sleepers), key=lambda n: len(unescape(n)))
    names, size = [], 0
    for name in remove:
        text = unescape(name)
        if spellable(name) and size + len(text) + 1 <= LIST_LIMIT:
            names.append(text)
            size += len(text) + 1
    with open(remove_file, 'w', encoding='utf-8') as f:
        f.write(''.join(n + '\n' for n in sorted(names)))

    # One thread: binaryen's report of its first scan is garbled otherwise.
    report = run(command + [f'-sASYNCIFY_REMOVE=@{remove_file}', '-sASYNCIFY_ADVISE'], 'link',
                 dict(os.environ, BINARYEN_CORES='1'))
    instrumented = set()
    for line in report.splitlines():
        if m := re.match(r"\[asyncify\] (\S+) can change the state due to ", line):
            instrumented.add(m.group(1))
        elif line.startswith('[asyncify]'):
            continue
        elif 'non-existing function name' in line:
            sys.exit(f'asyncify_link: the module differs from the probe\'s: {line}')
        else:
            print(line)
    missed = sorted(unescape(n) for n in sleepers - instrumented)
    if missed:
        sys.exit('asyncify_link: not instrumented but can reach a sleep: ' + ', '.join(missed[:10]))
    print(f'asyncify: {len(instrumented & functions)} of {len(functions)} functions instrumented, '
          f'{len(sleepers)} of them can reach a sleep; {len(names)} of {len(remove)} others kept out by name')


if __name__ == '__main__':
    main()
