#!/usr/bin/env python3
"""Fails when the program has a text its English catalogue does not translate.

Runs lupdate over the sources into a copy of each catalogue (the committed one is left as
it is) and names every text that is new or unfinished there, every translation that lost
or gained a %1…%9 or %n of its source, and every text with Russian forms ('|') marked
without its count. Run by ctest; `scripts/update-translations` brings the catalogue up to
date for a translator.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACE = re.compile(r"%(\d|n)")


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
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} texts to translate or mend; scripts/update-translations "
              "brings the catalogue up to date, then fill in the translations")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
