#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian package into a fresh Debian 12 root, as a new machine
# would get it (apt, from the machine's own Debian sources), and there opens
# a book given on the command line, in a real window under an Xvfb that runs
# here: the reader's cover must come up. Also draws a screen there with
# --screenshot. Needs root, mmdebstrap and a few hundred MB of downloads, so
# it is not part of ctest.
#
#   scripts/check-clean-install.sh [PACKAGE.deb] [BOOK.xml]
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(realpath "${1:-$(ls build/release/fablewick_*.deb | head -n 1)}")
book=$(realpath "${2:-tests/data/book-sample.xml}")
for tool in mmdebstrap Xvfb xwd convert; do
  command -v "$tool" >/dev/null || { echo "needs $tool (Debian: mmdebstrap, xvfb, x11-apps, imagemagick)" >&2; exit 1; }
done
[ "$(id -u)" = 0 ] || { echo "run as root" >&2; exit 1; }

work=$(mktemp -d)
cleanup() {
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
. scripts/xvfb.sh
start_xvfb 1024x600 "$work"
display=$DISPLAY

# A minimal root with apt and the MIME database, the package installed by
# apt with what it depends on and nothing it recommends; then, inside it,
# the book file's type is looked up and the app is started
# on the book (it reaches the X server through its abstract socket, which a
# chroot shares) and a screen is drawn.
sources=/etc/apt/sources.list.d/debian.sources
[ -f "$sources" ] || sources=/etc/apt/sources.list
cat >"$work/open-book.sh" <<'INNER'
set -eu
export HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/run QT_QPA_PLATFORM=xcb DISPLAY="$1"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fablewick --version
QT_QPA_PLATFORM=offscreen fablewick --screenshot reader-cover /tmp/reader-cover.png
FABLEWICK_REPORT_FIRST_FRAME=1 fablewick /tmp/book.xml >/tmp/app.log 2>&1 &
echo $! >/tmp/app.pid
INNER
mmdebstrap --variant=apt --mode=root --format=directory \
  --customize-hook="copy-in $deb $book $work/open-book.sh /tmp" \
  --customize-hook="chroot \"\$1\" sh -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends shared-mime-info libglib2.0-bin' >$work/apt-mime.log" \
  --customize-hook="chroot \"\$1\" sh -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends /tmp/$(basename "$deb")' >$work/apt.log" \
  --customize-hook="mv \"\$1/tmp/$(basename "$book")\" \"\$1/tmp/book.xml\"" \
  --customize-hook="chroot \"\$1\" gio info -a standard::content-type /tmp/book.xml >$work/mime.txt" \
  --customize-hook="chroot \"\$1\" sh /tmp/open-book.sh $display" \
  --customize-hook="sleep 6" \
  --customize-hook="xwd -display $display -root -silent | convert xwd:- $work/screen.png" \
  --customize-hook="kill \$(cat \"\$1/tmp/app.pid\") || true; sleep 1" \
  --customize-hook="copy-out /tmp/reader-cover.png /tmp/app.log $work" \
  bookworm "$work/root" "$sources"

grep -E '^(Setting up|Unpacking) fablewick' "$work/apt.log"
# shared-mime-info was there first: the package's type came in through its trigger.
grep -q 'standard::content-type: application/x-fablewick-book' "$work/mime.txt" || { cat "$work/mime.txt"; echo "FAIL: the book is no book to the MIME database"; exit 1; }
grep -q first-frame-painted "$work/app.log" || { cat "$work/app.log"; echo "FAIL: the app painted no frame"; exit 1; }
rgb=$(convert "$work/screen.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+80+200" info:)
echo "$rgb" | awk -F, '{ exit !($3 > $1 + 80 && $3 > 120) }' || { echo "FAIL: no book cover on the screen ($rgb)"; exit 1; }
[ -s "$work/reader-cover.png" ] || { echo "FAIL: no screenshot drawn"; exit 1; }
mkdir -p build/clean-install
cp "$work/screen.png" build/clean-install/opened-book.png
cp "$work/reader-cover.png" "$work/app.log" build/clean-install/
echo "clean install: the package installs and opens $book (build/clean-install/opened-book.png)"
