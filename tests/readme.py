#!/usr/bin/env python3
"""Every command the README gives works as written, as far as it can be
told without running it: the scripts, targets, tests, test functions and
programs it names exist; the packages it installs are all the package build
needs; the package files it names are the ones the build makes.

usage: readme.py SOURCE_DIR BUILD_DIR

A command this script has no check for fails it, so that a new command in
the README gets one.
"""

import fnmatch
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

SOURCE = Path(sys.argv[1]).resolve()
BUILD = Path(sys.argv[2]).resolve()
problems = []


def blocks(text):
    """The shell code of the README: its sh blocks."""
    for m in re.finditer(r"^```sh\n(.*?)^```$", text, re.S | re.M):
        yield m.group(1)


def commands(script):
    """Simple commands, line by line, split at ;, &, &&, ||, |."""
    for line in script.replace("\\\n", " ").splitlines():
        lexer = shlex.shlex(line, posix=True, punctuation_chars=";&|")
        lexer.whitespace_split = True
        current = []
        for token in lexer:
            if set(token) <= set(";&|"):
                if current:
                    yield current
                current = []
            else:
                current.append(token)
        if current:
            yield current


def memo(f):
    cache = {}
    return lambda *a: cache[a] if a in cache else cache.setdefault(a, f(*a))


@memo
def targets():
    out = subprocess.run(["cmake", "--build", str(BUILD), "--target", "help"],
                         capture_output=True, text=True, check=True).stdout
    return {m.group(1) for m in re.finditer(r"^\.\.\. (\S+)", out, re.M)}


@memo
def tests():
    out = subprocess.run(["ctest", "--test-dir", str(BUILD), "-N"], capture_output=True, text=True, check=True).stdout
    return re.findall(r"Test +#\d+: (\S+)", out)


@memo
def test_functions(executable):
    out = subprocess.run([executable, "-functions"], capture_output=True, text=True,
                         env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}).stdout
    return {line.strip().removesuffix("()") for line in out.splitlines()}


@memo
def package_files():
    """What dpkg-buildpackage makes, on the machine the README is written for."""
    version = re.match(r"kolvane \(([^)]+)\)", (SOURCE / "debian/changelog").read_text()).group(1)
    return {f"kolvane_{version}_amd64.deb", f"kolvane_{version}_amd64.changes"}


def build_depends():
    control = (SOURCE / "debian/control").read_text()
    field = re.search(r"^Build-Depends:(.*?)^\S", control, re.S | re.M).group(1)
    names = {re.match(r"\s*([a-z0-9.+-]+)", dep).group(1) for dep in field.split(",") if dep.strip()}
    # Provided by debhelper itself.
    return {"debhelper" if name == "debhelper-compat" else name for name in names}


def in_build(path):
    """A path of the README's build folders, in the test's own build folder."""
    parts = Path(path).parts
    return BUILD.joinpath(*parts[1:]) if parts and parts[0].startswith("build") else None


def check(argv, cwd, where):
    def problem(text):
        problems.append(f"{where}: {shlex.join(argv)}: {text}")

    while argv and (re.match(r"^[A-Z_]+=", argv[0]) or argv[0] == "sudo"):
        argv = argv[1:]
    if not argv:
        return cwd
    command, args = argv[0], argv[1:]

    if command == "cd":
        cwd = cwd / args[0]
        if not (SOURCE / cwd).is_dir():
            problem("no such folder")
    elif command in ("export", "sleep", "rm"):
        pass
    elif command == "sh" and args[:1] == ["-c"]:
        check_script(args[1], cwd, where)
    elif command in ("xvfb-run", "dbus-run-session"):
        rest = list(args)
        while rest and rest[0].startswith("-"):
            option = rest.pop(0)
            if option == "-s":
                rest.pop(0)
        check(rest, cwd, where)
    elif command == "./dev.sh":
        dev = (SOURCE / "dev.sh").read_text()
        labels = re.findall(r"^([a-z|]+)\)$", dev, re.M)
        if not args or not any(args[0] in label.split("|") for label in labels):
            problem(f"dev.sh has no command {args[:1]}")
    elif command == "cmake":
        if "--target" in args and args[args.index("--target") + 1] not in targets():
            problem("no such target")
        if "--build" in args or "--install" in args:
            folder = args[args.index("--build" if "--build" in args else "--install") + 1]
            if not folder.startswith("build"):
                problem("not one of the build folders")
    elif command == "ctest":
        if "-R" in args and not any(re.search(args[args.index("-R") + 1], t) for t in tests()):
            problem("no test matches")
    elif command == "apt-get":
        packages = set(args[args.index("install") + 1:])
        missing = build_depends() - packages
        if missing:
            problem(f"lacks the build dependencies {sorted(missing)}")
    elif command in ("apt", "lintian"):
        files = [a for a in args if "/" in a]
        for f in files:
            if not any(fnmatch.fnmatch(name, Path(f).name) for name in package_files()):
                problem(f"{f} is not a file the package build makes ({', '.join(sorted(package_files()))})")
            folder = Path(f).parent.as_posix()
            kept = "build-package" in folder and "kept=$src/build-package" in (SOURCE / "tests/package.sh").read_text()
            if folder != ".." and not kept:
                problem(f"{f}: no package is put in {folder}")
        if not files:
            problem("names no package file")
    elif command == "dpkg-buildpackage":
        if not (SOURCE / "debian/rules").is_file():
            problem("no debian/rules")
    elif command.startswith("/"):
        # A tool of the system, named in full; a script it runs is ours.
        for arg in args:
            if arg.endswith(".py") and not (SOURCE / cwd / arg).resolve().is_file():
                problem(f"no script {arg}")
    elif "/" in command:
        local = (cwd / command).as_posix()
        program = in_build(os.path.normpath(local))
        if program is None or not (program.is_file() and os.access(program, os.X_OK)):
            problem("no such program in the build")
        elif program.name.startswith("tst_"):
            for arg in args:
                if not arg.startswith("-") and arg not in test_functions(str(program)):
                    problem(f"{program.name} has no test function {arg}")
    else:
        problem("no check for this command here; add one")
    return cwd


def check_script(script, cwd, where):
    for argv in commands(script):
        cwd = check(argv, cwd, where)


def main():
    text = (SOURCE / "README.md").read_text(encoding="utf-8")
    count = 0
    for n, block in enumerate(blocks(text), 1):
        check_script(block, Path("."), f"README block {n}")
        count += 1
    for p in problems:
        print(p)
    if problems:
        return 1
    print(f"{count} blocks of commands in the README, each naming what exists")
    return 0


if __name__ == "__main__":
    sys.exit(main())
