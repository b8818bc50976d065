"""Prints every character the game can draw as text: all the characters of
the text files and of the C++ sources (rules pages, numbers, symbols), and
printable ASCII. The font subsets of the browser build keep these glyphs."""
import pathlib
import sys

root = pathlib.Path(sys.argv[1])
chars = {chr(c) for c in range(0x20, 0x7F)}
files = list((root / "assets" / "text").glob("*"))
files += [p for p in (root / "src").rglob("*") if p.suffix in (".cpp", ".h")]
for path in files:
    if path.is_file():
        chars.update(path.read_text(encoding="utf-8", errors="ignore"))
chars = {c for c in chars if c >= " " and c != "\x7f"}
sys.stdout.write("".join(sorted(chars)))
