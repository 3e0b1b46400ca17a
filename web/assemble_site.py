#!/usr/bin/python3
"""Puts the web page together: its own files, the egg logic built as
WebAssembly, the program's icons, and its words converted from
translations/*.ts (the texts the page shows, each translated in full, or the
build fails), with the page told its languages and given, in every one, the
words it says where its own files did not arrive; the installed page told
the desktop's file types; the page and its worker each bundled into one file
by esbuild; every file the page loads named by its content (main.3f2a….js),
the page's script and style sheet with their Subresource Integrity and the
files the page fetches itself with their SHA-384 told to the page; the
service worker told every file, each one's SHA-256, and their fingerprint;
and beside each text file its brotli and gzip copies, for hosts that serve
them. The same inputs give the same bytes.

    assemble_site.py TOP EGG_LOGIC_FOLDER SITE
"""
import base64
import gzip
import hashlib
import html
import json
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import brotli

from page_texts import NOT_ARRIVED, OWN_NAME, page_texts

ICON_SIZES = [32, 64, 128, 256]
# What a host may send compressed: every file but the pictures, which are.
COMPRESSED = {".html", ".js", ".css", ".json", ".wasm", ".webmanifest"}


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


def filled(path, marker, value):
    """path with marker replaced by value; a marker that is not there stops
    the build, so that a changed file cannot quietly lose what it is given."""
    text = path.read_text(encoding="utf-8")
    if marker not in text:
        sys.exit(f"assemble_site.py: {path.name} has no {marker} to fill in")
    path.write_text(text.replace(marker, value), encoding="utf-8")


def file_types(top):
    """{MIME type: [".ext"]} of the desktop's own file types, which the
    installed page opens from the system as the desktop program does."""
    spaced = "{http://www.freedesktop.org/standards/shared-mime-info}"
    types = ElementTree.parse(top / "resources" / "io.github.hatchlex.Hatchlex.mime.xml").getroot()
    return {kind.get("type"): [glob.get("pattern").removeprefix("*") for glob in kind.iter(f"{spaced}glob")]
            for kind in types.iter(f"{spaced}mime-type")}


def by_content(site, name):
    """Renames the file to carry its content's fingerprint before its
    extension, and gives its new name and its Subresource Integrity: a new
    content is a new address, and an address a host does not have yet is a
    404, never another version's file."""
    path = site / name
    content = path.read_bytes()
    named = path.with_name(f"{path.stem}.{hashlib.sha256(content).hexdigest()[:16]}{path.suffix}")
    path.rename(named)
    integrity = "sha384-" + base64.b64encode(hashlib.sha384(content).digest()).decode()
    return {"address": named.relative_to(site).as_posix(), "integrity": integrity}


def bundled(top, entry, defines, bundle=True):
    """entry with everything it imports as one minified module, by esbuild;
    an import of a name nobody exports stops the build. Unbundled, a classic
    script minified."""
    made = subprocess.run([top / "node_modules" / ".bin" / "esbuild", entry, "--minify", "--charset=utf8",
                           "--log-level=warning"] + (["--bundle", "--format=esm"] if bundle else [])
                          + [f"--define:{name}={json.dumps(value)}" for name, value in defines.items()],
                          capture_output=True, text=True, encoding="utf-8")
    if made.returncode != 0:
        sys.exit(f"assemble_site.py: esbuild could not bundle {entry.name}:\n{made.stderr}")
    return made.stdout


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
    not_arrived = [("en", NOT_ARRIVED[1])]
    for code in languages_of(top)[1:]:
        texts = texts_of(top / "translations" / f"hatchlex_{code}.ts", wanted)
        own_names.append([code, texts[OWN_NAME[0]][OWN_NAME[1] + "\u0004" + OWN_NAME[2]]])
        not_arrived.append((code, texts[NOT_ARRIVED[0]][NOT_ARRIVED[1]]))
        (site / "texts" / f"{code}.json").write_text(
            json.dumps(texts, ensure_ascii=False, sort_keys=True, separators=(",", ":")), encoding="utf-8")
    filled(site / "page" / "texts.js", '/* @LANGUAGES@ */ [["en", "English"]]', json.dumps(own_names, ensure_ascii=False))
    filled(site / "manifest.webmanifest", '"@FILE_TYPES@"', json.dumps(file_types(top)))
    # Read without the page's script or style, so in every language at once.
    filled(site / "index.html", "<!-- @NOT_ARRIVED@ -->", "".join(
        f'<p lang="{code}">{html.escape(text)}</p>' for code, text in not_arrived))

    # Every file the page loads by an address that names its content, each
    # named before what names it.
    index, manifest = site / "index.html", site / "manifest.webmanifest"
    for size in ICON_SIZES:
        icon = by_content(site, f"icons/hatchlex-{size}.png")["address"]
        filled(index if size < 128 else manifest, f'"icons/hatchlex-{size}.png"', f'"{icon}"')
    logic = by_content(site, "egg_logic.wasm")
    (site / "worker.js").write_text(bundled(top, site / "worker.js", {}), encoding="utf-8")
    (site / "egg_logic.js").unlink()
    worker = by_content(site, "worker.js")
    texts = {code: by_content(site, f"texts/{code}.json") for code, _ in own_names[1:]}
    page = bundled(top, site / "page" / "main.js", {"HATCHLEX_FILES": {"worker": worker, "logic": logic,
                                                                       "texts": texts}})
    arrival = bundled(top, site / "page" / "arrival.js", {}, bundle=False).strip()
    shutil.rmtree(site / "page")
    (site / "page").mkdir()
    (site / "page" / "main.js").write_text(page, encoding="utf-8")
    for name in ["page/main.js", "style.css"]:
        named = by_content(site, name)
        filled(index, f'="{name}"', f'="{named["address"]}" integrity="{named["integrity"]}"')
    # What the page's script fetches first, asked for with the page, not
    # once the script has come.
    filled(index, "<!-- @FETCHED@ -->", "\n  ".join(f'<link rel="preload" href="{file["address"]}" as="fetch" crossorigin>'
                                                  for file in [worker, logic]))
    # In the page itself, so that it watches the files it loads from the
    # start; the page's policy lets this one script run, by its digest.
    filled(index, "<!-- @ARRIVAL@ -->", f"<script>{arrival}</script>")
    filled(index, "'@ARRIVAL@'", f"'sha256-{base64.b64encode(hashlib.sha256(arrival.encode()).digest()).decode()}'")

    service_worker = site / "sw.js"
    files = sorted(path.relative_to(site).as_posix() for path in site.rglob("*")
                   if path.is_file() and path != service_worker)
    fingerprint = hashlib.sha256()
    for name in files:
        fingerprint.update(name.encode() + b"\0" + (site / name).read_bytes())
    filled(service_worker, "@FINGERPRINT@", fingerprint.hexdigest()[:16])
    # "./" is the index as a host serves the folder.
    digests = [[name, hashlib.sha256((site / name).read_bytes()).hexdigest()] for name in files]
    index_digest = next(digest for name, digest in digests if name == "index.html")
    filled(service_worker, "/* @FILES@ */ []", json.dumps([["./", index_digest]] + digests))

    for path in sorted(site.rglob("*")):
        if path.suffix in COMPRESSED:
            content = path.read_bytes()
            path.with_name(path.name + ".br").write_bytes(brotli.compress(content, quality=11))
            path.with_name(path.name + ".gz").write_bytes(gzip.compress(content, 9, mtime=0))


if __name__ == "__main__":
    main(*sys.argv[1:])
