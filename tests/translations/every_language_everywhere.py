#!/usr/bin/python3
"""Every language a translations/hatchlex_*.ts gives is spoken wherever the
program's words are written by hand: the desktop entry, the file types, the
metainfo, the installer's strings and the Windows ZIP's read-me. (The windows, the page and the
installer's language list find the languages from the .ts files themselves.)

    every_language_everywhere.py TOP
"""
import importlib.util
import re
import sys
from pathlib import Path


def nsis_names(top):
    """The installer's names of the languages, from installer/languages_nsh.py."""
    found = importlib.util.spec_from_file_location("languages_nsh", top / "installer" / "languages_nsh.py")
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module.NSIS_NAMES


def missing_in(top, code, names):
    resources = top / "resources"
    desktop = (resources / "io.github.hatchlex.Hatchlex.desktop").read_text(encoding="utf-8")
    mime = (resources / "io.github.hatchlex.Hatchlex.mime.xml").read_text(encoding="utf-8")
    metainfo = (resources / "io.github.hatchlex.Hatchlex.metainfo.xml.in").read_text(encoding="utf-8")
    installer = (top / "installer" / "hatchlex.nsi").read_text(encoding="utf-8")
    checks = {f"the desktop entry's {key}": re.search(rf"^{key}\[{code}\]=", desktop, re.MULTILINE)
              for key in ("GenericName", "Comment", "Keywords")}
    checks["both file types' comments"] = mime.count(f'<comment xml:lang="{code}">') == 2
    checks["the metainfo's summary"] = f'<summary xml:lang="{code}">' in metainfo
    checks["the Windows ZIP's read-me"] = (resources / "windows" / "readme" / f"{code}.txt").is_file()
    for name in sorted(set(re.findall(r"^LangString (\w+) ", installer, re.MULTILINE))):
        checks[f"the installer's {name}"] = re.search(
            rf"^LangString {name} \$\{{LANG_{names.get(code, '?').upper()}\}} ", installer, re.MULTILINE)
    return [where for where, found in checks.items() if not found]


def main(top):
    top = Path(top)
    codes = sorted(path.stem.removeprefix("hatchlex_") for path in (top / "translations").glob("hatchlex_*.ts"))
    names = nsis_names(top)
    failures = [f"{code}: not in {where}" for code in codes for where in missing_in(top, code, names)]
    print("\n".join(failures) or f"{len(codes)} languages, each in every place")
    return 1 if failures or not codes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
