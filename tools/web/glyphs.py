"""Prints every character the game can draw as text in one face's script:
printable ASCII, the characters of the C++ sources (numbers, symbols, the
terms of every language) and of the texts and rules page of each language
drawn in that face, and of the English texts (what a missing text falls
back to). The font subsets of the browser build keep these glyphs.
    glyphs.py ROOT FACE    FACE: JP (Japanese and English), SC or TC

A face holds only its own languages' glyphs: the game draws a language's
texts in the face of its script (src/engine/sdl/FontLocator.cpp), so the
Chinese faces need no kana of the Japanese texts, and so on."""
import pathlib
import sys

# The text files (assets/text/NAME) and the rules page of the languages each
# face draws.
LANGUAGES = {
    "JP": [("Japanese", "RulePageJapanese.cpp"), ("English", "RulePageEnglish.cpp")],
    "SC": [("ChineseSimplified", "RulePageSimplified.cpp")],
    "TC": [("ChineseTraditional", "RulePageTraditional.cpp")],
}

root = pathlib.Path(sys.argv[1])
face = sys.argv[2]
rule_pages = {page for languages in LANGUAGES.values() for _, page in languages}
files = [p for p in (root / "src").rglob("*") if p.suffix in (".cpp", ".h") and p.name not in rule_pages]
text = root / "assets" / "text"
files.append(text / "English")
for language, page in LANGUAGES[face]:
    files.append(text / language)
    files += list((root / "src").rglob(page))
chars = {chr(c) for c in range(0x20, 0x7F)}
for path in files:
    if path.is_file():
        chars.update(path.read_text(encoding="utf-8", errors="ignore"))
chars = {c for c in chars if c >= " " and c != "\x7f"}
sys.stdout.write("".join(sorted(chars)))
