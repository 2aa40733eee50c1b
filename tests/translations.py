#!/usr/bin/env python3
"""Every text the player can see is in the English catalogue, translated.

usage: translations.py LUPDATE SOURCE_DIR

- lupdate, run over the sources into a copy of the catalogue, finds no text
  that is new (unfinished) or gone (obsolete);
- no string literal with Japanese in it is left outside the catalogue, which
  is what an unmarked text (or a u"..." literal, which lupdate skips) looks like;
- every translation keeps the numbers of its source: each run of digits, with
  full-width digits read as plain ones, stands whole in the translation, so
  the clues stay usable; and it keeps the source's %1 and %2.
"""

import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET
from pathlib import Path

LAYERS = ["main.cpp", "rules", "sound", "windows"]
CATALOGUE = "translations/kolvane_en.ts"

# Literals with Japanese in them that the player never reads as text.
NOT_SHOWN = {
    "IPA Pゴシック",  # a font family's name
}


def literals(code):
    """The string literals of C++ code, comments skipped, adjacent ones joined."""
    found = []
    i = 0
    joining = False
    while i < len(code):
        if code.startswith("//", i):
            i = code.find("\n", i)
            i = len(code) if i < 0 else i
        elif code.startswith("/*", i):
            i = code.find("*/", i + 2) + 2
        elif code[i] == "'":
            m = re.compile(r"'(?:[^'\\\n]|\\.)*'").match(code, i)
            i = m.end() if m else i + 1
            joining = False
        elif code[i] == '"':
            m = re.compile(r'"((?:[^"\\\n]|\\.)*)"').match(code, i)
            text = unescape(m.group(1))
            if joining:
                found[-1] += text
            else:
                found.append(text)
            joining = True
            i = m.end()
        elif code[i].isspace():
            i += 1
        else:
            joining = False
            i += 1
    return found


def unescape(body):
    simple = {"n": "\n", "t": "\t", '"': '"', "'": "'", "\\": "\\", "r": "\r", "0": "\0"}
    return re.sub(r"\\(.)", lambda m: simple.get(m.group(1), m.group(0)), body)


def digit_runs(text):
    return re.findall(r"\d+", unicodedata.normalize("NFKC", text))


def main():
    lupdate, root = sys.argv[1], Path(sys.argv[2])
    problems = []

    with tempfile.TemporaryDirectory() as tmp:
        copy = Path(tmp) / "kolvane_en.ts"
        shutil.copy(root / CATALOGUE, copy)
        subprocess.run([lupdate, "-locations", "none", "-I", ".", *LAYERS, "-ts", str(copy)],
                       cwd=root, check=True, stdout=subprocess.DEVNULL)
        catalogue = ET.parse(copy).getroot()

    sources = set()
    for context in catalogue.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type")
            text = translation.text or ""
            sources.add(source)
            if not source:
                continue  # the context's own comment
            if kind in ("unfinished", "obsolete", "vanished"):
                problems.append(f"{name}: {kind}: {source!r}")
                continue
            missing = [run for run in digit_runs(source) if run not in digit_runs(text)]
            if missing:
                problems.append(f"{name}: the translation lost the number(s) {missing}: {text!r}")
            if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                problems.append(f"{name}: the translation does not keep %1, %2: {text!r}")

    japanese = re.compile(r"[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")
    for layer in LAYERS:
        path = root / layer
        files = [path] if path.is_file() else sorted(path.glob("*.cpp")) + sorted(path.glob("*.h"))
        for file in files:
            for text in literals(file.read_text(encoding="utf-8")):
                if japanese.search(text) and text not in sources and text not in NOT_SHOWN:
                    problems.append(f"{file.relative_to(root)}: not marked for translation: {text!r}")

    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s); mark new texts as in rules/actions.h, then "
              "`cmake --build build --target update_translations` and translate them in " + CATALOGUE)
        return 1
    print(f"{len(sources) - 1} texts, all marked and translated, every number kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())
