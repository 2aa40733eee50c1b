#!/usr/bin/env python3
"""Every command the README and the developers' documents give works as written.

usage: readme.py SOURCE_DIR BUILD_DIR

The documents are read in a fixed order: README.md, HACKING.md, then each
docs/*.md by name; a new document there is read with the rest.

First each command is looked at: the scripts, targets, tests, test functions
and programs it names exist; the packages it installs are all the package
build needs; the package files it names are the ones the build makes. A
command this script has no check for fails it, so that a new command in a
document gets one.

Then, in the documents' order and on a fresh copy of the sources, every
command that is safe to run is run as a reader would type it: the builds,
the manual page read from the clone, the single tests, the accessible-tree
dump, the picture generator and the bench's quick mode, each on the copy's
own build folder, on an X server of the test's own, with a home of its own.
Each must succeed, and leave nothing in the copy but what the builds make.
Which commands are left out, and why, is the table RUN; a command it does not
name fails the test.
"""

import fnmatch
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SOURCE = Path(sys.argv[1]).resolve()
BUILD = Path(sys.argv[2]).resolve()
problems = []


def documents():
    """The Markdown files that give commands, in the order they are read."""
    return [SOURCE / "README.md", SOURCE / "HACKING.md"] + sorted((SOURCE / "docs").glob("*.md"))


def blocks(text):
    """The shell code of a document: its sh blocks."""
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
    # Make lists "... name", Ninja "name: phony".
    return {m.group(1) or m.group(2) for m in re.finditer(r"^(?:\.\.\. (\S+)|([^\s:]+): \w+)", out, re.M)}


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
    """What dpkg-buildpackage makes, on the machine the documents are written for."""
    version = re.match(r"kolvane \(([^)]+)\)", (SOURCE / "debian/changelog").read_text()).group(1)
    return {f"kolvane_{version}_amd64.deb", f"kolvane_{version}_amd64.changes"}


def build_depends():
    control = (SOURCE / "debian/control").read_text()
    field = re.search(r"^Build-Depends:(.*?)^\S", control, re.S | re.M).group(1)
    names = {re.match(r"\s*([a-z0-9.+-]+)", dep).group(1) for dep in field.split(",") if dep.strip()}
    # Provided by debhelper itself.
    return {"debhelper" if name == "debhelper-compat" else name for name in names}


def in_build(path):
    """A path of the documents' build folders, in the test's own build folder."""
    parts = Path(path).parts
    return BUILD.joinpath(*parts[1:]) if parts and parts[0].startswith("build") else None


def check(argv, cwd, where):
    def problem(text):
        problems.append(f"{where}: {shlex.join(argv)}: {text}")

    while argv and (re.match(r"^[A-Za-z_]+=", argv[0]) or argv[0] == "sudo"):
        argv = argv[1:]
    if not argv:
        return cwd
    command, args = argv[0], argv[1:]

    if command == "cd":
        cwd = cwd / args[0]
        if not (SOURCE / cwd).is_dir():
            problem("no such folder")
    elif command == "man":
        # A page of the clone by its path, or one the install puts in place.
        for arg in (a for a in args if not a.startswith("-")):
            if "/" in arg:
                if not (SOURCE / cwd / arg).is_file():
                    problem(f"no file {arg}")
            elif not list((SOURCE / "docs").glob(f"{arg}.[1-9].in")):
                problem(f"the install puts no manual page {arg} in place")
    elif command in ("export", "sleep", "rm", "kill", "wait", "exit"):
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


# Whether each command line of the documents is run here, first match: None
# runs it, a text says why not.
RUN = [
    (r"^\./dev\.sh play", "installs packages and starts the game, to play until closed"),
    (r"^(KOLVANE_SKIP_PACKAGE=1 )?\./dev\.sh test", "installs packages and runs the whole suite, this test among it"),
    (r"^sudo ", "changes the machine"),
    (r"^rm ", "deletes a player's memo"),
    (r"^dpkg-buildpackage ", "tests/package.sh builds the package, lints and installs it"),
    (r"^lintian ", "tests/package.sh lints the package it builds"),
    (r"kolvane-bench --quick", None),
    (r"kolvane-bench --game /usr/", "needs the game installed"),
    (r"kolvane-bench", "takes minutes; --quick shows that it works"),
    (r"^cmake -S \. -B build ", None),
    (r"^cmake --build build ", None),
    (r"^ctest --test-dir build ", None),
    (r"^QT_QPA_PLATFORM=offscreen build/", None),
    (r"^cd data && xvfb-run ", None),
    (r"^man \./", None),
]

# What running the commands needs beside the build's own tools.
TOOLS = [
    ("Xvfb", "xvfb"),
    ("xvfb-run", "xvfb"),
    ("xauth", "xauth"),
    ("dbus-run-session", "dbus-daemon"),
    ("dbus-daemon", "dbus-daemon"),
    ("/usr/libexec/at-spi-bus-launcher", "at-spi2-core"),
    ("espeak-ng", "espeak-ng"),
    ("man", "man-db"),
]
PYTHON_MODULES = [("gi", "python3-gi")]


def lines(block):
    for line in block.replace("\\\n", " ").splitlines():
        if line.strip() and not line.lstrip().startswith("#"):
            yield line.strip()


def missing_tools():
    missing = [f"{tool} (Debian package {package})" for tool, package in TOOLS
               if not (os.access(tool, os.X_OK) if tool.startswith("/") else shutil.which(tool))]
    for module, package in PYTHON_MODULES:
        if subprocess.run(["/usr/bin/python3", "-c", f"import {module}"], capture_output=True).returncode:
            missing.append(f"the Python module {module} (Debian package {package})")
    if subprocess.run(["/usr/bin/python3", "-c", "import gi; gi.require_version('Atspi', '2.0')"],
                      capture_output=True).returncode:
        missing.append("the accessibility library's introspection data (Debian package gir1.2-atspi-2.0)")
    return missing


def fresh_copy(folder):
    """What a clone holds: the files git tracks, with changes not yet
    committed; outside git (a package build), the sources without any build."""
    if (SOURCE / ".git").exists():
        names = subprocess.run(["git", "-C", str(SOURCE), "ls-files", "-z", "--cached", "--others",
                                "--exclude-standard"], capture_output=True, check=True).stdout.split(b"\0")
        for name in filter(None, (n.decode() for n in names)):
            if (SOURCE / name).is_file():
                (folder / name).parent.mkdir(parents=True, exist_ok=True)
                shutil.copy2(SOURCE / name, folder / name, follow_symlinks=False)
    else:
        def skip(directory, names):
            here = Path(directory)
            return [n for n in names if (here / n).resolve() == BUILD
                    or (here == SOURCE and (n.startswith(("build", "obj-")) or n == ".pc"))
                    or (here == SOURCE / "debian" and (n.startswith(".") or n in ("kolvane", "tmp", "files")))]
        shutil.copytree(SOURCE, folder, symlinks=True, ignore=skip, dirs_exist_ok=True)


def files(folder):
    return {p.relative_to(folder).as_posix() for p in folder.rglob("*")
            if not p.relative_to(folder).parts[0] == "build" and not p.is_dir()}


def plan(texts):
    """Each command line of the documents, in order, with the folder it starts
    in and why it is not run (None: it is)."""
    steps = []
    for name, n, block in texts:
        cwd = Path(".")
        for line in lines(block):
            reason = next((why for pattern, why in RUN if re.search(pattern, line)), "")
            if reason == "":
                problems.append(f"{name} block {n}: {line}: say in RUN whether it is run")
            steps.append((cwd, line, reason))
            for argv in commands(line):
                if argv[0] == "cd":
                    cwd = cwd / argv[1]
    return steps


def run_all(plan, work):
    copy = work / "kolvane"
    copy.mkdir()
    fresh_copy(copy)
    before = files(copy)

    env = {k: v for k, v in os.environ.items()
           if k not in ("MAKEFLAGS", "MFLAGS", "MAKELEVEL", "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY",
                        "QT_QPA_PLATFORM", "DISPLAY", "XAUTHORITY", "AT_SPI_BUS_ADDRESS")}
    home = work / "home"
    for name, sub in (("HOME", ""), ("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
                      ("XDG_CACHE_HOME", ".cache"), ("TMPDIR", "tmp")):
        (home / sub).mkdir(parents=True, exist_ok=True)
        env[name] = str(home / sub)
    runtime = work / "runtime"
    runtime.mkdir(mode=0o700)
    env["XDG_RUNTIME_DIR"] = str(runtime)
    # A cache speaks for the compiler where there is one; a package build
    # has none of its own.
    if shutil.which("ccache") and "CMAKE_CXX_COMPILER_LAUNCHER" not in env and not env.get("KOLVANE_PACKAGE_BUILD"):
        cache = subprocess.run(["ccache", "-k", "cache_dir"], capture_output=True, text=True).stdout.strip()
        env.update(CMAKE_CXX_COMPILER_LAUNCHER="ccache", CCACHE_BASEDIR=str(copy), CCACHE_NOHASHDIR="1",
                   CCACHE_DIR=cache)

    # The reader's desktop.
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        env["DISPLAY"] = ":" + f.readline().strip()
    if env["DISPLAY"] == ":":
        print("Xvfb did not start")
        return True
    try:
        for cwd, line, reason in plan:
            if reason is not None:
                print(f"not run ({reason}): {line}")
                continue
            started = time.monotonic()
            done = subprocess.run(["bash", "-euo", "pipefail", "-c", line], cwd=copy / cwd, env=env,
                                  stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                  text=True, errors="replace")
            print(f"ran ({time.monotonic() - started:.0f} s, status {done.returncode}): {line}")
            if done.returncode:
                print("\n".join(done.stdout.splitlines()[-40:]))
                return True
    finally:
        xvfb.terminate()
        xvfb.wait()
    left = sorted(files(copy) - before)
    if left:
        print("left behind in the copy: " + ", ".join(left))
        return True
    return False


def main():
    texts = []
    for document in documents():
        name = document.relative_to(SOURCE).as_posix()
        for n, block in enumerate(blocks(document.read_text(encoding="utf-8")), 1):
            texts.append((name, n, block))
    for name, n, block in texts:
        check_script(block, Path("."), f"{name} block {n}")
    steps = plan(texts)
    for p in problems:
        print(p)
    if problems:
        return 1
    print(f"{len(texts)} blocks of commands in {', '.join(d.relative_to(SOURCE).as_posix() for d in documents())}, "
          "each naming what exists")

    missing = missing_tools()
    if missing:
        print("running the documents' commands needs " + ", ".join(missing))
        # A distribution's build machine has no desktop; anywhere else the
        # test run has every tool.
        if os.environ.get("KOLVANE_PACKAGE_BUILD") == "1" and os.environ.get("KOLVANE_DESKTOP_REQUIRED") != "1":
            print("skipped: a package build goes without them")
            return 77
        return 1
    with tempfile.TemporaryDirectory() as work:
        if run_all(steps, Path(work)):
            return 1
    print("every command that is safe to run ran as written, in the documents' order, on a fresh copy")
    return 0


if __name__ == "__main__":
    sys.exit(main())
