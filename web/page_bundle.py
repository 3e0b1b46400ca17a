#!/usr/bin/python3
"""The page's modules as one module, so that a first visit fetches one
script and not one a module. Each module runs in a function of its own, in
the order its imports need, and hands on what it exports; the modules keep
to forms this understands, or the build fails:

    import { a, b } from "./name.js";       at the start of a line
    export function / async function / const / class NAME   likewise

    page_bundle.py FOLDER   prints the bundle of FOLDER/main.js
"""
import re
import sys
from pathlib import Path

IMPORT = re.compile(r'^import \{ ([\w$]+(?:, [\w$]+)*) \} from "\./(\w+)\.js";$', re.MULTILINE)
EXPORT = re.compile(r"^export ((?:async )?(?:function\*?|const|class) ([\w$]+))", re.MULTILINE)
# Anything else that imports or exports: a live binding (export let), a
# default, a list, a dynamic import would change meaning in a bundle.
OTHER = re.compile(r"^(?:import|export)\b|\bimport\s*\(", re.MULTILINE)


def bundle(folder, entry="main"):
    """The module entry of folder with everything it imports, as one text."""
    folder = Path(folder)
    ordered, visiting = {}, []

    def visit(name):
        if name in ordered:
            return
        if name in visiting:
            sys.exit(f"page_bundle.py: the page's modules import in a circle: {' -> '.join(visiting + [name])}")
        visiting.append(name)
        text = (folder / f"{name}.js").read_text(encoding="utf-8")
        for _, imported in IMPORT.findall(text):
            visit(imported)
        visiting.pop()
        body = EXPORT.sub(r"\1", IMPORT.sub(lambda found: f"const {{ {found[1]} }} = {found[2]}_js;", text))
        if other := OTHER.search(body):
            sys.exit(f"page_bundle.py: {name}.js imports or exports in a form the bundle cannot keep: "
                     f"{other.group(0)!r}")
        exported = ", ".join(found[1] for found in EXPORT.findall(text))
        ordered[name] = f"const {name}_js = (() => {{\n{body}return {{ {exported} }};\n}})();\n"

    visit(entry)
    return "".join(ordered.values()), [f"{name}.js" for name in ordered]


if __name__ == "__main__":
    print(bundle(sys.argv[1])[0], end="")
