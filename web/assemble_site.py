#!/usr/bin/python3
"""Puts the web page together: its own files, the egg logic built as
WebAssembly, the program's icons, and its words converted from
translations/*.ts, with the service worker told every file and their
fingerprint, and the page told to fetch all its modules at once. The same
inputs give the same bytes.

    assemble_site.py TOP EGG_LOGIC_FOLDER SITE
"""
import hashlib
import json
import shutil
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

LANGUAGES = ["de", "fr", "es", "it", "nl"]
ICON_SIZES = [32, 64, 128, 256]


def texts_of(ts_file):
    """{context: {source: translation}}, finished translations only; a text
    said two ways is keyed by its source and disambiguation."""
    table = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            key = message.findtext("source")
            if message.findtext("comment"):
                key += "\u0004" + message.findtext("comment")
            table.setdefault(name, {})[key] = translation.text or ""
    return table


def main(top, logic, site):
    top, logic, site = Path(top), Path(logic), Path(site)
    if site.exists():
        shutil.rmtree(site)
    shutil.copytree(top / "web" / "site", site)
    for name in ["egg_logic.js", "egg_logic.wasm"]:
        shutil.copyfile(logic / name, site / name)
    (site / "icons").mkdir()
    for size in ICON_SIZES:
        shutil.copyfile(top / "resources" / f"hatchlex-{size}.png", site / "icons" / f"hatchlex-{size}.png")
    (site / "texts").mkdir()
    for code in LANGUAGES:
        texts = texts_of(top / "translations" / f"hatchlex_{code}.ts")
        (site / "texts" / f"{code}.json").write_text(
            json.dumps(texts, ensure_ascii=False, sort_keys=True, separators=(",", ":")), encoding="utf-8")

    # Every module asked for at once, not level by level as imports find them.
    modules = sorted(path.relative_to(site).as_posix() for path in (site / "page").glob("*.js"))
    page = site / "index.html"
    page.write_text(page.read_text(encoding="utf-8").replace("<!-- @MODULES@ -->", "\n  ".join(
        f'<link rel="modulepreload" href="{name}">' for name in modules)), encoding="utf-8")

    worker = site / "sw.js"
    files = sorted(path.relative_to(site).as_posix() for path in site.rglob("*")
                   if path.is_file() and path != worker)
    fingerprint = hashlib.sha256()
    for name in files:
        fingerprint.update(name.encode() + b"\0" + (site / name).read_bytes())
    version = fingerprint.hexdigest()[:16]
    # Firefox keeps a style sheet in memory by its address, across pages:
    # each version's has its own.
    page.write_text(page.read_text(encoding="utf-8").replace('href="style.css"', f'href="style.css?v={version}"'),
                    encoding="utf-8")
    listed = ["./"] + files
    worker.write_text(worker.read_text(encoding="utf-8")
                      .replace("@FINGERPRINT@", version)
                      .replace("@FILES@", json.dumps(listed)), encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
