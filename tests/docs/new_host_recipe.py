#!/usr/bin/env python3
"""Follows docs/new_host.md in a copy of the sources: writes each file the
recipe shows, adds its host's name at the end of the list of hosts, then
checks its C++ against .clang-format (where clang-format is installed),
configures the copy for that host, builds it, runs the host's unit and
end-to-end tests there and checks its layers. Exits 1 where any step fails.

usage: new_host_recipe.py SOURCE_DIR WORK_DIR CMAKE CTEST
"""
import os
import re
import shutil
import subprocess
import sys

HOST = "frames"
# A file the recipe shows: its path in backticks, a colon, then a fenced block.
FILE_BLOCK = re.compile(r"^`((?:hosts|tests)/[^`]+)`[^\n]*:\n\n```\w*\n(.*?)^```$", re.M | re.S)


def run(*command, cwd=None):
    print("+", " ".join(command), flush=True)
    if subprocess.run(command, cwd=cwd).returncode != 0:
        sys.exit(f"failed: {' '.join(command)}")


def follow_recipe(source, copy):
    with open(os.path.join(source, "docs", "new_host.md"), encoding="utf-8") as recipe:
        text = recipe.read()
    files = FILE_BLOCK.findall(text)
    for path, body in files:
        if os.path.exists(os.path.join(copy, path)):
            sys.exit(f"the recipe's {path} is already in the sources")
        os.makedirs(os.path.dirname(os.path.join(copy, path)), exist_ok=True)
        with open(os.path.join(copy, path), "w", encoding="utf-8") as out:
            out.write(body)
    for folder in (f"hosts/{HOST}/", f"tests/hosts/{HOST}/"):
        if not any(path.startswith(folder) for path, _ in files):
            sys.exit(f"the recipe shows no file of {folder}")

    if not re.search(rf"add `{HOST}` at the end of the list\s+`set\(moonrattle_hosts", text):
        sys.exit(f"the recipe does not say to add {HOST} to the list of hosts")
    lists = os.path.join(copy, "hosts", "CMakeLists.txt")
    with open(lists, encoding="utf-8") as cmake:
        hosts = cmake.read()
    line = re.search(r"^set\(moonrattle_hosts [^)\n]*\)$", hosts, re.M)
    if not line:
        sys.exit("hosts/CMakeLists.txt has no set(moonrattle_hosts ...) line")
    with open(lists, "w", encoding="utf-8") as cmake:
        cmake.write(hosts.replace(line.group(0), line.group(0)[:-1] + f" {HOST})"))
    return [path for path, _ in files]


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    source, work, cmake, ctest = sys.argv[1:]
    copy, build = os.path.join(work, "source"), os.path.join(work, "build")
    shutil.rmtree(work, ignore_errors=True)
    shutil.copytree(source, copy, symlinks=True,
                    ignore=shutil.ignore_patterns(".git", "build", "build-*", "node_modules"))
    written = follow_recipe(source, copy)
    if shutil.which("clang-format"):
        run("clang-format", "--dry-run", "--Werror", *[p for p in written if p.endswith((".h", ".cpp"))], cwd=copy)

    run(cmake, "-S", copy, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug", f"-DMOONRATTLE_HOST={HOST}")
    run(cmake, "--build", build, "--target", "moonrattle", f"{HOST}_test", "-j", "4")
    for tests in (r"^FramesHost\.", rf"^{HOST}_e2e_"):
        run(ctest, "--test-dir", build, "-R", tests, "--no-tests=error", "--output-on-failure")
    run(sys.executable, os.path.join(copy, "tools", "check-layers"), build)


if __name__ == "__main__":
    main()
