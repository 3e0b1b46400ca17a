#!/usr/bin/python3
"""Puts the web page together: its own files, the egg logic built as
WebAssembly, the program's icons, and its words converted from
translations/*.ts (the texts the page shows, each translated in full, or the
build fails), with the page told its languages and its modules made one
file, and the service worker told every file and their fingerprint. The
same inputs give the same bytes.

    assemble_site.py TOP EGG_LOGIC_FOLDER SITE
"""
import hashlib
import json
import shutil
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from page_bundle import bundle
from page_texts import OWN_NAME, page_texts

ICON_SIZES = [32, 64, 128, 256]


def text_of(element):
    """An element's text, with the characters Qt Linguist writes as <byte>."""
    if element is None:
        return ""
    return (element.text or "") + "".join(chr(int(byte.get("value").removeprefix("x"), 16)) + (byte.tail or "")
                                          for byte in element.iter("byte"))


def texts_of(ts_file, wanted):
    """{context: {source: translation}} for the wanted texts; a text said two
    ways is keyed by its source and disambiguation."""
    table = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            text = (name, text_of(message.find("source")), text_of(message.find("comment")))
            if text not in wanted or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            key = text[1] + ("\u0004" + text[2] if text[2] else "")
            table.setdefault(name, {})[key] = text_of(translation)
    missing = [text for text in wanted if text[1] not in table.get(text[0], {})
               and text[1] + "\u0004" + text[2] not in table.get(text[0], {})]
    if missing:
        sys.exit(f"{ts_file}: the web page's texts lack a finished translation: {missing}")
    return table


def languages_of(top):
    """Every language a translations/hatchlex_*.ts gives, English first."""
    return ["en"] + sorted(path.stem.removeprefix("hatchlex_") for path in (top / "translations").glob("hatchlex_*.ts"))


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
    wanted = page_texts(top)
    own_names = [["en", OWN_NAME[1]]]
    for code in languages_of(top)[1:]:
        texts = texts_of(top / "translations" / f"hatchlex_{code}.ts", wanted)
        own_names.append([code, texts[OWN_NAME[0]][OWN_NAME[1] + "\u0004" + OWN_NAME[2]]])
        (site / "texts" / f"{code}.json").write_text(
            json.dumps(texts, ensure_ascii=False, sort_keys=True, separators=(",", ":")), encoding="utf-8")
    words = site / "page" / "texts.js"
    words.write_text(words.read_text(encoding="utf-8").replace('/* @LANGUAGES@ */ [["en", "English"]]', json.dumps(own_names, ensure_ascii=False)),
                     encoding="utf-8")

    # In the modules' own folder, so that the addresses they make from
    # their own stay as they are.
    text, modules = bundle(site / "page")
    for name in modules:
        (site / "page" / name).unlink()
    (site / "page" / "main.js").write_text(text, encoding="utf-8")
    page = site / "index.html"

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
                      .replace("/* @FILES@ */ []", json.dumps(listed)), encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
