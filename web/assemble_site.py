#!/usr/bin/python3
"""Puts the web page together: its own files, the egg logic built as
WebAssembly, the program's icons, and its words converted from
translations/*.ts (the texts the page shows, each translated in full, or the
build fails), with the page told its languages and given, in every one, the
words it says where its own files did not arrive; the installed page told
the desktop's file types; the page and its worker each bundled into one file
by esbuild; every file a script loads given an address that names its
content; and the service worker told every file, each one's SHA-256, and
their fingerprint. The same inputs give the same bytes.

    assemble_site.py TOP EGG_LOGIC_FOLDER SITE
"""
import hashlib
import html
import json
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from page_texts import NOT_ARRIVED, OWN_NAME, page_texts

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


def addressed(site, name):
    """name with its content's fingerprint: a new content is a new address."""
    return f"{name}?v={hashlib.sha256((site / name).read_bytes()).hexdigest()[:16]}"


def bundled(top, entry, defines):
    """entry with everything it imports as one minified module, by esbuild;
    an import of a name nobody exports stops the build."""
    made = subprocess.run([top / "node_modules" / ".bin" / "esbuild", entry, "--bundle", "--format=esm", "--minify",
                           "--charset=utf8", "--log-level=warning"]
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

    # Every file a script loads by an address that names its content; the
    # scripts in the folders of their sources, so that the addresses they make
    # from their own stay as they are.
    worker = bundled(top, site / "worker.js", {"HATCHLEX_WASM_ADDRESS": addressed(site, "egg_logic.wasm")})
    (site / "egg_logic.js").unlink()
    (site / "worker.js").write_text(worker, encoding="utf-8")
    texts = {code: addressed(site, f"texts/{code}.json") for code, _ in own_names[1:]}
    page = bundled(top, site / "page" / "main.js", {"HATCHLEX_ADDRESSES": {"worker": addressed(site, "worker.js"),
                                                                          "texts": texts}})
    shutil.rmtree(site / "page")
    (site / "page").mkdir()
    (site / "page" / "main.js").write_text(page, encoding="utf-8")
    index = site / "index.html"
    # Firefox keeps a style sheet in memory by its address, across pages.
    for name in ["page/main.js", "style.css"]:
        filled(index, f'="{name}"', f'="{addressed(site, name)}"')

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


if __name__ == "__main__":
    main(*sys.argv[1:])
