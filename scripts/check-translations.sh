#!/bin/sh
# SPDX-License-Identifier: MIT
# Fails where a shipped language lacks a string of the sources: lupdate
# brings copies of translations/*.ts up to date with src/ (as the build's
# update_translations does to the files themselves), and every message
# that it leaves unfinished, or whose translation is empty, is listed.
#   check-translations.sh SOURCE_DIR [LUPDATE]
set -eu
src=$1
lupdate=${2:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$src"/translations/*.ts "$work"/
"$lupdate" -silent -locations none -no-obsolete -no-ui-lines -extensions cpp,h \
  "$src/src/runtime" "$src/src/app" "$src/src/harness" "$src/src/tools" "$src/src/main.cpp" -ts "$work"/*.ts >"$work/log" 2>&1 ||
  { cat "$work/log"; exit 1; }
rc=0
for ts in "$work"/*.ts; do
  # One message a record: its source and whether its translation is whole.
  missing=$(python3 - "$ts" <<'PY'
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
for ctx in root.iter("context"):
    name = ctx.findtext("name")
    for m in ctx.iter("message"):
        t = m.find("translation")
        forms = [n.text for n in t.iter("numerusform")] if m.get("numerus") == "yes" else [t.text]
        if t.get("type") in ("unfinished",) or not all(f and f.strip() for f in forms):
            print(f"  {name}: {m.findtext('source')!r}")
PY
)
  if [ -n "$missing" ]; then
    echo "$(basename "$ts"): not translated:"
    echo "$missing"
    rc=1
  fi
done
[ "$rc" = 0 ] && echo "every string is translated in $(ls "$work"/*.ts | wc -l) languages"
exit "$rc"
