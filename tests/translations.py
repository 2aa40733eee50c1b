#!/usr/bin/env python3
"""Every text the player can see is in every catalogue, translated.

usage: translations.py LUPDATE SOURCE_DIR LANGUAGE_ROWS

LANGUAGE_ROWS is the game's table of languages as the build writes it out
from translations/languages.txt, whose names lupdate reads there.

- each language of translations/languages.txt but the first, the one the
  sources are written in, has its catalogue, translations/kolvane_CODE.ts;
- lupdate, run over the sources into a copy of each catalogue, finds no text
  that is new (unfinished) or gone (obsolete);
- no string literal with Japanese in it is left outside the catalogue, which
  is what an unmarked text (or a u"..." literal, which lupdate skips) looks like;
- every translation keeps the numbers of its source: each run of digits, with
  full-width digits read as plain ones, stands whole in the translation, so
  the clues stay usable; and it keeps the source's %1 and %2;
- in English, the clues keep what a player needs to solve them: the words each
  one turns on, the pager code that reads the stained paper's number as the
  left dial's, and the first and last letters of file "222";
- every catalogue leaves each language's own name in the settings menu as it
  is, and the English one calls each language in the --help by its English
  name in the list;
- the README's opening names every language, in English.
"""

import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET
from pathlib import Path

LAYERS = ["main.cpp", "base", "rules", "sound", "windows"]
LANGUAGE_LIST = "translations/languages.txt"
# A line of the list, as the build reads it (cmake/languages.cmake).
NAME = r'[^\]|"\\@;<>&\[]*[^\]|"\\@;<>&\[ ]'
LANGUAGE_LINE = re.compile(rf"^([a-z][a-z][a-z]?(?:_[A-Z][A-Z])?) *\| *({NAME}) *\| *({NAME}) *\| *({NAME}) *$")

# Literals with Japanese in them that the player never reads as text.
NOT_SHOWN = {
    "IPA Pゴシック",  # a font family's name
}


# A text whose source holds the first must hold every word of the second in
# English: what the player has to go on.
CLUE_WORDS = [
    ("火駄理", ["火駄理", "hi-da-ri", "left"]),
    ("ダイヤル番号を入力できます。＜右＞", ["<RIGHT>"]),
    ("ダイヤル番号を入力できます。＜左＞", ["<LEFT>"]),
    ("ダイヤル＜右＞", ["right"]),
    ("ダイヤル＜左＞", ["left"]),
    ("ファイル番号を入力", ["file number", "3 digits"]),
    ("とだけ書いてある紙", ['"222"']),
    ("(English)", ["English"]),
    ("英語はそのまま日本語に", ["English"]),
    ("お金とか使って", ["payphone", "coins"]),
    ("平成２年", ["Heisei 2", "1990"]),
    ("昭和５６年", ["Showa 56", "1981"]),
]

# The stained paper's number, the dial it opens, and what it opens it to.
PAGER_NUMBER, LEFT_DIAL = "95236142", "68"
# Hint Taro's hints that a player holding the pencil can see.
PAGER_HINTS = ["お金とか使って", "英語はそのまま日本語に"]
FILE_222 = "文章「２２２」の内容"
FILE_222_READS = "TREASURESBEHINDBED"  # treasure's behind (the) bed, as the Japanese says


def pager_reading(hint):
    """The stained paper's number read with the pager code the hint gives, or why not."""
    rows = re.search(r"row 1–0 \(((?:[a-z]+ ){9}[a-z]+)\)", hint)
    vowels = re.search(r"vowel 1–5 \(((?:[a-z]+ ){4}[a-z]+)\)", hint)
    numbers = re.search(r"1 to 8 are ((?:[a-z]+ ){7}[a-z]+)", hint)
    if not (rows and vowels and numbers):
        return "no pager code (row 1–0 (...), vowel 1–5 (...), 1 to 8 are ...)"
    rows, vowels, numbers = rows.group(1).split(), vowels.group(1).split(), numbers.group(1).split()
    word = ""
    for row, vowel in zip(PAGER_NUMBER[::2], PAGER_NUMBER[1::2]):
        word += rows[(int(row) + 9) % 10][:-1] + vowels[int(vowel) - 1]
    digits = ""
    while word:
        found = [n for n in numbers if word.startswith(n)]
        if not found:
            return f"the syllables end in {word!r}, which is no number the hint counts"
        digits += str(numbers.index(found[0]) + 1)
        word = word[len(found[0]):]
    return digits


def initials_and_finals(text):
    """The first and then the last letters of the items after the file's heading."""
    items = [i for i in re.split(r" {2,}", text.rsplit("####", 1)[-1]) if i.strip()]
    letters = [re.sub(r"[^A-Za-z]", "", i).upper() for i in items]
    return "".join(w[0] for w in letters if w) + "".join(w[-1] for w in letters if w)


def clue_problems(source, text):
    problems = []
    for piece, words in CLUE_WORDS:
        if piece in source:
            problems += [f"the clue lost {w!r}: {text!r}" for w in words if w not in text]
    if any(hint in source for hint in PAGER_HINTS):
        reading = pager_reading(text)
        if reading != LEFT_DIAL:
            problems.append(f"the hint's pager code reads {PAGER_NUMBER} as {reading!r}, not {LEFT_DIAL}: {text!r}")
    if FILE_222 in source and initials_and_finals(text) != FILE_222_READS:
        problems.append(f"file 222 reads {initials_and_finals(text)!r}, not {FILE_222_READS!r}: {text!r}")
    return problems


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


def languages(root):
    """(code, own name, in Japanese, in English) for each line of the list."""
    rows = []
    for line in (root / LANGUAGE_LIST).read_text(encoding="utf-8").splitlines():
        if re.fullmatch(r" *(#.*)?", line):
            continue
        m = LANGUAGE_LINE.match(line)
        if not m:
            sys.exit(f"{LANGUAGE_LIST}: not a language: {line!r}")
        rows.append(m.groups())
    return rows


def catalogues(rows):
    """The catalogue of each language but the first, by its code."""
    return {code: f"translations/kolvane_{code}.ts" for code, *_ in rows[1:]}


def name_problems(code, rows, catalogue):
    """Each language's own name stays itself; in English, each is called what the list says."""
    # Unfinished ones are told of already.
    translations = {(context.findtext("name"), message.findtext("source")): message.findtext("translation")
                    for context in catalogue.iter("context") for message in context.iter("message")
                    if message.find("translation").get("type") is None}
    problems = []
    for _, own, japanese, english in rows:
        shown = translations.get(("SettingsMenu", own), own)
        if shown != own:
            problems.append(f"the settings menu shows {own!r} as {shown!r}, not in its own name")
        called = translations.get(("main", japanese), english)
        if code == "en" and called != english:
            problems.append(f"the --help calls {japanese!r} {called!r}, and the list {english!r}")
    return problems


def readme_problems(root, rows):
    """The README's opening paragraph, under its title, names every language."""
    opening = (root / "README.md").read_text(encoding="utf-8").split("\n\n")[1]
    return [f"README.md: the opening does not name {english}" for *_, english in rows
            if english not in " ".join(opening.split())]


def catalogue_problems(lupdate, root, rows_file, rows, code, catalogue_file, sources):
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        copy = Path(tmp) / Path(catalogue_file).name
        shutil.copy(root / catalogue_file, copy)
        subprocess.run([lupdate, "-locations", "none", "-I", ".", *LAYERS, rows_file, "-ts", str(copy)],
                       cwd=root, check=True, stdout=subprocess.DEVNULL)
        catalogue = ET.parse(copy).getroot()
    problems += name_problems(code, rows, catalogue)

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
            if code == "en":
                problems += [f"{name}: {p}" for p in clue_problems(source, text)]
    return [f"{catalogue_file}: {p}" for p in problems]


def main():
    lupdate, root, rows_file = sys.argv[1], Path(sys.argv[2]), str(Path(sys.argv[3]).resolve())
    rows = languages(root)
    problems = readme_problems(root, rows)
    sources = set()
    for code, catalogue_file in catalogues(rows).items():
        problems += catalogue_problems(lupdate, root, rows_file, rows, code, catalogue_file, sources)

    japanese = re.compile(r"[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")
    for layer in LAYERS:
        path = root / layer
        files = [path] if path.is_file() else sorted(path.rglob("*.cpp")) + sorted(path.rglob("*.h"))
        for file in files:
            for text in literals(file.read_text(encoding="utf-8")):
                if japanese.search(text) and text not in sources and text not in NOT_SHOWN:
                    problems.append(f"{file.relative_to(root)}: not marked for translation: {text!r}")

    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s); mark new texts as in rules/actions.h, then "
              "`cmake --build build --target update_translations` and translate them in translations/")
        return 1
    print(f"{len(sources) - 1} texts, all marked and translated, every number and clue kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())
