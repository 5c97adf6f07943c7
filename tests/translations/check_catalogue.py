#!/usr/bin/env python3
"""Fails when the program has a text its English catalogue does not translate.

Runs lupdate over the sources into a copy of each catalogue (the committed one is left as
it is) and names every text that is new or unfinished there, every translation that lost
or gained a %1…%9 or %n of its source, and every text with Russian forms ('|') marked
without its count. Then it reads the sources itself: a Russian string literal that is part
of no text in the catalogue was never marked (or lupdate could not read its call), and
would stay Russian in English. Run by ctest; `scripts/update-translations` brings the
catalogue up to date for a translator.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACE = re.compile(r"%(\d|n)")
SOURCES = ["route", "platform", "picture", "formats", "tables", "printout", "ui", "report",
           "main.cpp"]
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
CYRILLIC = re.compile("[\u0400-\u04ff]")
# Russian that is data, not interface, and stays as it is in every language.
KEPT_FILES = {
    "route/course/roster.cpp": "the column names a class list is read by",
    "platform/qt_text_gaps.cpp": "the Russian of Qt's own dialogs, for the Russian interface",
}
KEPT_TEXTS = {
    ("ui/Unit1.cpp", "Язык / Language"): "the way back, in both languages",
    ("ui/Unit1.cpp", "Русский"): "each language named in its own",
    ("report/generate_request.cpp", "легкий"): "a spelling --difficulty accepts",
}


def lupdate_into(root: Path, catalogue: Path) -> None:
    script = (
        f'source scripts/translation-sources && "${{LUPDATE:-/usr/lib/qt6/bin/lupdate}}" '
        f'"${{lupdate_options[@]}}" -target-language en "${{translation_sources[@]}}" '
        f'-ts "{catalogue}"'
    )
    subprocess.run(["bash", "-c", script], cwd=root, check=True)


def places(text: str) -> list:
    return sorted(set(PLACE.findall(text or "")))


def problems(catalogue: Path) -> list:
    found = []
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            said = f'[{name}] "{source}"'
            translation = message.find("translation")
            plural = message.get("numerus") == "yes"
            forms = ([form.text or "" for form in translation.iter("numerusform")]
                     if plural else [translation.text or ""])
            if translation.get("type") in ("unfinished", "vanished", "obsolete") or \
                    not all(form.strip() for form in forms):
                found.append(f"{said}: no translation")
                continue
            if "|" in source and not plural:
                found.append(f"{said}: Russian forms given, but translated without a count")
            wanted = [p for p in places(source) if p != "n"]
            for form in forms:
                if [p for p in places(form) if p != "n"] != wanted:
                    found.append(f'{said}: "{form}" has {places(form)}, the source {places(source)}')
                if plural and "%n" in source and "%n" not in form:
                    found.append(f'{said}: "{form}" lost %n')
    return found


def code_of(text: str) -> str:
    """`text` with its comments blanked out, strings and line breaks kept."""
    out, i, in_string = [], 0, False
    while i < len(text):
        c = text[i]
        if in_string:
            out.append(text[i:i + 2] if c == "\\" else c)
            i += 2 if c == "\\" else 1
            in_string = c != '"'
            continue
        if c == '"':
            in_string = True
        elif c == "'" and 0 < text.find("'", i + 1) < i + 5:
            end = text.find("'", i + 1) + 1
            out.append(text[i:end])
            i = end
            continue
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = len(text) if end < 0 else end
            continue
        elif text.startswith("/*", i):
            end = text.find("*/", i)
            out.append("\n" * text.count("\n", i, len(text) if end < 0 else end))
            i = len(text) if end < 0 else end + 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def unmarked(root: Path, catalogue: Path) -> list:
    known = []
    for message in ElementTree.parse(catalogue).getroot().iter("message"):
        known += [message.findtext("source") or "", message.findtext("comment") or ""]
    known = "\n".join(known)
    found = []
    for name in SOURCES:
        path = root / name
        files = [path] if path.is_file() else sorted([*path.rglob("*.cpp"), *path.rglob("*.h")])
        for file in files:
            relative = file.relative_to(root).as_posix()
            if relative in KEPT_FILES:
                continue
            for number, line in enumerate(code_of(file.read_text()).split("\n"), 1):
                for literal in LITERAL.finditer(line):
                    text = literal.group(1).replace('\\"', '"').replace("\\n", "\n")
                    if CYRILLIC.search(text) and text not in known and \
                            (relative, text) not in KEPT_TEXTS:
                        found.append(f'{relative}:{number}: "{text}" is in no text of the catalogue')
    return found


def main() -> int:
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
    committed = sorted((root / "translations").glob("*_en.ts"))
    if not committed:
        print("no English catalogue in translations/")
        return 1
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for catalogue in committed:
            copy = Path(scratch) / catalogue.name
            shutil.copy(catalogue, copy)
            lupdate_into(root, copy)
            failures += [f"{catalogue.name}: {p}" for p in problems(copy)]
            failures += [f"{catalogue.name}: {p}" for p in unmarked(root, copy)]
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} texts to translate or mend; scripts/update-translations "
              "brings the catalogue up to date, then fill in the translations")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
