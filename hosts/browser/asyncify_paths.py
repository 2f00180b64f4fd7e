#!/usr/bin/python3
"""The functions of the game's WebAssembly that can be on the stack when one
of the page's waits suspends it: those that call a wait, or call one of these
functions, directly or through a pointer. A call through a pointer (an
indirect call, or the exceptions' invoke_* helpers, which call a function of
the table from JavaScript) may reach any function of the table with its
type. Read from `wasm-dis` text of a module whose imports and functions are
named (`--profiling-funcs`), or from a stripped one with the loader's
JavaScript, which names the imports.

  asyncify_paths.py list MODULE.wasm            the names, one a line
  asyncify_paths.py check MODULE.wasm LOADER.js  fails when one of them is not
                                                 instrumented by Asyncify
"""

import re
import subprocess
import sys

WAITS = {"js_waitForKey", "js_linger", "js_waitForStart", "js_waitForPlayAgain"}

FUNC = re.compile(r"^ \(func \$(\S+)(.*)")
IMPORT = re.compile(r'^ \(import "([\w$]+)" "([\w$]+)" \(func \$(\S+)(.*)')
TYPE = re.compile(r"^ \(type \$(\S+) \(func(.*)\)\)$")
CALL = re.compile(r"\(call \$(\S+)")
INVOKE = re.compile(r"\(call \$(\S+)\s*(?:\(i32\.const (\d+)\))?")
CALL_INDIRECT = re.compile(r"\(call_indirect (?:\$\S+ )?\(type \$(\S+)\)")


def text_of(wasm):
    return subprocess.run(["wasm-dis", wasm], check=True, capture_output=True, text=True).stdout


def signature(header):
    """(parameter types, result) of a function's header, whether its
    parameters are named, "(param $0 i32)", or not, "(param i32 i32)"."""
    header = header.split("(local", 1)[0]
    params = []
    for group in re.findall(r"\(param ([^)]*)\)", header):
        params += [word for word in group.split() if not word.startswith("$")]
    result = re.search(r"\(result ([^)]*)\)", header)
    return tuple(params), result.group(1) if result else None


def parse(text):
    types, imports, bodies, func_types, table = {}, {}, {}, {}, []
    current = None
    for line in text.splitlines():
        if m := TYPE.match(line):
            types[m.group(1)] = signature(m.group(2))
        elif m := IMPORT.match(line):
            imports[m.group(3)] = (m.group(2), signature(m.group(4)))
        elif m := FUNC.match(line):
            current = m.group(1)
            func_types[current] = signature(m.group(2))
            bodies[current] = []
        elif line.startswith(" (elem "):
            offset = int(re.search(r"\(i32\.const (\d+)\)", line).group(1))
            table += [None] * (offset - len(table))
            table += [name.rstrip(")") for name in re.findall(r"\$(\S+)", line)]
            current = None
        elif current is not None:
            bodies[current].append(line)
    return types, imports, bodies, func_types, table


def invoke_type(import_signature):
    """invoke_vii(pointer, a, b): a call of the table's type (a, b) -> void."""
    params, result = import_signature
    return params[1:], result


def reaching(types, imports, bodies, func_types, table, import_names):
    """Every function that can be on the stack at a wait."""
    waits = {name for name, (field, _) in imports.items() if import_names(name, field) in WAITS}
    invokes = {name: invoke_type(sig) for name, (field, sig) in imports.items()
               if import_names(name, field).startswith("invoke_")}
    by_signature = {}
    for function in table:
        if function is not None and function in func_types:
            by_signature.setdefault(func_types[function], set()).add(function)
    calls = {}
    for function, body in bodies.items():
        text = "\n".join(body)
        direct = set(CALL.findall(text))
        through = set()
        for type_id in CALL_INDIRECT.findall(text):
            through |= by_signature.get(types[type_id], set())
        # invoke_*(pointer, ...) with a constant pointer calls that one
        # function of the table; with a pointer computed, any of its type.
        for callee, index in INVOKE.findall(text):
            if callee not in invokes:
                continue
            if index and int(index) < len(table) and table[int(index)] is not None:
                through.add(table[int(index)])
            else:
                through |= by_signature.get(invokes[callee], set())
        direct -= invokes.keys()
        calls[function] = (direct, through)
    reached = set(waits)
    changed = True
    while changed:
        changed = False
        for function, (direct, through) in calls.items():
            if function not in reached and (direct | through) & reached:
                reached.add(function)
                changed = True
    return reached - waits, calls


def instrumented(bodies):
    """The functions that look at Asyncify's state: the global that the most
    functions compare with 2 (rewinding) at their start."""
    counts = {}
    for body in bodies.values():
        text = "\n".join(body[:40])
        for name in set(re.findall(r"\(i32\.eq\s*\(global\.get \$(\S+)\)\s*\(i32\.const 2\)", text)):
            counts[name] = counts.get(name, 0) + 1
    state = max(counts, key=counts.get)
    return {f for f, body in bodies.items() if f"(global.get ${state})" in "\n".join(body)}


def loader_imports(loader):
    """The loader's table of imports: minified field -> the JavaScript name."""
    text = open(loader).read()
    table = re.search(r"asmLibraryArg\s*=\s*\{(.*?)\}", text, re.S).group(1)
    return {k: js_name(v) for k, v in re.findall(r'"(\w+)"\s*:\s*(\w+)', table)}


def js_name(name):
    """A JavaScript function's name as the C++ side calls it: without the
    underscores and the async marker that emscripten puts before it."""
    return re.sub(r"^_*(asyncjs__)?", "", name.replace("legalimport$", ""))


def main():
    mode, wasm = sys.argv[1], sys.argv[2]
    text = text_of(wasm)
    types, imports, bodies, func_types, table = parse(text)
    if mode == "list":
        names = lambda name, field: js_name(name)  # noqa: E731
        reached, _ = reaching(types, imports, bodies, func_types, table, names)
        for function in sorted(reached):
            # Emscripten reads "." in the list as a space: binaryen's ".1"
            # that tells apart two functions of one name is matched by "*".
            name = re.sub(r"\\([0-9a-f]{2})", lambda m: chr(int(m.group(1), 16)), function)
            print(name.replace(".", "*"))
        return 0
    fields = loader_imports(sys.argv[3])
    names = lambda name, field: fields.get(field, name)  # noqa: E731
    reached, _ = reaching(types, imports, bodies, func_types, table, names)
    missing = reached - instrumented(bodies)
    for function in sorted(missing):
        print(f"can be on the stack at a wait, but Asyncify left it out: {function}", file=sys.stderr)
    print(f"{len(reached)} functions can be on the stack at a wait; {len(missing)} left out")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
