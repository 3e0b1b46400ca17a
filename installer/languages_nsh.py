#!/usr/bin/python3
"""Writes the installer's list of languages, one for each
translations/hatchlex_*.ts, English first: the language pages NSIS builds in,
and the cases that choose among them as the program chooses its language.

    languages_nsh.py TOP OUTPUT.nsh
"""
import sys
from pathlib import Path

# NSIS's names of the languages it has, by the code of the .ts files.
NSIS_NAMES = {
    "ca": "Catalan", "cs": "Czech", "da": "Danish", "de": "German", "el": "Greek", "es": "Spanish",
    "fi": "Finnish", "fr": "French", "hu": "Hungarian", "it": "Italian", "ja": "Japanese", "ko": "Korean",
    "nb": "Norwegian", "nl": "Dutch", "pl": "Polish", "pt": "Portuguese", "ro": "Romanian", "ru": "Russian",
    "sk": "Slovak", "sv": "Swedish", "tr": "Turkish", "uk": "Ukrainian",
}


def main(top, output):
    codes = sorted(path.stem.removeprefix("hatchlex_") for path in (Path(top) / "translations").glob("hatchlex_*.ts"))
    unknown = [code for code in codes if code not in NSIS_NAMES]
    if unknown:
        sys.exit(f"languages_nsh.py: no NSIS name for {unknown}: add it to NSIS_NAMES")
    names = [("en", "English")] + [(code, NSIS_NAMES[code]) for code in codes]
    lines = [f'!insertmacro MUI_LANGUAGE "{name}"' for _, name in names]
    lines += ["!macro LanguageCases"]
    for code, name in names:
        lines += [f'  ${{Case}} "{code}"', f"    StrCpy $LANGUAGE ${{LANG_{name.upper()}}}", "    ${Break}"]
    lines += ["!macroend"]
    Path(output).write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
