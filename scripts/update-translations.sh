#!/usr/bin/env bash
# Brings translations/ringglory_en.ts up to date with the texts of src/: new texts are added
# unfinished, texts no longer in the sources are dropped. Run it after adding or changing a
# text, then translate the new entries (Qt Linguist, or by hand) and commit the file.
# With an argument, writes the result to that file instead (the currency test uses this).
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:-translations/ringglory_en.ts}"
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
"$lupdate" -locations none -no-obsolete -source-language ja -target-language en src -ts "$target"
