#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The app's memory, whole process, in a real window under an Xvfb of our
# own, and fablewick-book's exports of the largest book within the limits:
# each figure beside its target, with their ratio.
#
#   bench/memory.sh [BUILD_DIR] [PAGES_READ]
#
# - menu: resident memory on the menu once it has settled (32 MB)
# - tour: peak after `fablewick --tour`, every screen once (50 MB)
# - reader, 4 pages of 200 pictures: peak after the cover, OPEN and three
#   turns (64 MB)
# - a long read: 100 pages of 200 pictures read to the last page and back
#   ten, peak against the resident memory at the first page (64 MB more);
#   the same for an ordinary book of 60 pages of 10 pictures
# - exports: the largest book (500 pages of 200 pictures, full texts and
#   cover lines) to PDF, PNG, EPUB and HTML, each a process's peak (300 MB)
#
# EXPORTS=0 leaves the exports out, LONG=0 the long reads. BREAKDOWN=1
# prints the menu's resident memory by mapping (each library and file, the
# heap and the anonymous maps), the largest first.
#
# Each start is a cold one, as after a boot: the program and its data file
# are first dropped from the page cache (their pages only). A file just
# written (a fresh build) sits in the cache in large folios, which a fault
# maps whole, so the same program would count more or less of its file
# depending on how it came to be in the cache.
#
# Needs Xvfb and xdotool (Debian: xvfb, xdotool) and python3.
set -euo pipefail
set +m
cd "$(dirname "$0")/.."
build=${1:-build/release}
read_pages=${2:-100}

for tool in Xvfb xdotool python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "Missing: $tool (Debian: xvfb, xdotool, python3)" >&2; exit 1; }
done
if [ ! -x "$build/fablewick" ] || [ ! -x "$build/fablewick-book" ]; then
  if [ "$build" = build/release ]; then
    cmake --preset release >/dev/null && cmake --build --preset release -j4 --target fablewick fablewick-book
  else
    echo "No fablewick and fablewick-book in $build: build them there first" >&2
    exit 1
  fi
fi

work=$(mktemp -d)
x_pid=""
app_pid=""
# Ends what this script started and nothing else: the measured app and our Xvfb.
cleanup() {
  if [ -n "$app_pid" ]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  end_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
. scripts/xvfb.sh
private_session 1024x600 "$work"
mkdir -p "$HOME/Documents" "$work/books"

# BOOK PAGES PICTURES [full]: a book as the editor leaves one, pictures
# scattered, scaled and turned; "full" fills the texts to their limits.
make_book() {
  python3 - "$@" <<'EOF'
import random, sys
path, pages, pictures = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
full = len(sys.argv) > 4
names = [l.split("\t")[0] for l in open("assets/pictures.tsv") if l.strip() and not l.startswith("#")]
rng = random.Random(7)
line = lambda n: ("A long story line. " * (n // 19 + 1))[:n]
out = ["<book><title>%s</title><author>%s</author><color>blue</color><pages>"
       % (line(1000) if full else "Memory", line(1000) if full else "Bench")]
for n in range(1, pages + 1):
    text = line(10000) if full else "Page %d of a long story." % n
    out.append("<%d><Text><x>519</x><y>25</y><text>%s</text></Text>" % (n, text))
    for _ in range(pictures):
        s = 0.5 + 0.1 * rng.randrange(11)
        name = rng.choice(names)
        out.append("<%sIcon><x>%.1f</x><y>%.1f</y><scaleX>%.1f</scaleX><scaleY>%.1f</scaleY><rotation>%d</rotation></%sIcon>"
                   % (name, rng.uniform(0, 460), rng.uniform(0, 380), s, s, 15 * (rng.randrange(24) - 11), name))
    out.append("</%d>" % n)
out.append("</pages></book>")
open(path, "w").write("".join(out))
EOF
}

target_line() { # NAME FIGURE_KB TARGET_MB
  awk -v n="$1" -v kb="$2" -v t="$3" 'BEGIN { printf "%-44s %8.1f MB   target %5d MB   ratio %.2f\n", n, kb / 1024, t, kb / 1024 / t }'
}
status_kb() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"; }

asked=0
settle() {
  asked=$((asked + 1))
  await_settled "$app_pid" "$work/app.log" "$asked" 60 || { echo "the screen did not settle" >&2; exit 1; }
}
tap() {
  xdotool mousemove "$1" "$2" sleep 0.05 click 1
  settle
}
# Drops the program's and the data file's pages from the page cache (once
# written back), so that a start reads them as after a boot.
cold_files() {
  python3 - "$build/fablewick" "$build/share/fablewick/fablewick.rcc" <<'EOF'
import os, sys
for path in sys.argv[1:]:
    if os.path.exists(path):
        fd = os.open(path, os.O_RDONLY)
        os.fdatasync(fd)
        os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
        os.close(fd)
EOF
}
# The resident memory of process $1 by mapping, the largest first.
breakdown() {
  python3 - "$1" <<'EOF'
import collections, sys
rss, kind = collections.Counter(), {}
name = None
for line in open("/proc/%s/smaps" % sys.argv[1]):
    f = line.split()
    if not f[0].endswith(":"):
        name = f[5] if len(f) > 5 else "[anonymous]"
        kind[name] = "file" if name.startswith("/") and not name.startswith("/memfd:") else "anon"
    elif f[0] == "Rss:":
        rss[name] += int(f[1])
for k in ("file", "anon"):
    print("  %-5s %8.1f MB" % (k, sum(v for n, v in rss.items() if kind[n] == k) / 1024))
for n, kb in rss.most_common(30):
    print("  %8.1f MB  %s" % (kb / 1024, n))
EOF
}
start_app() {
  asked=0
  cold_files
  FABLEWICK_REPORT_SETTLED=1 "$build/fablewick" --books "$work/books" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  for _ in $(seq 200); do xdotool search --onlyvisible --name Fablewick >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 1
  settle
}
stop_app() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}
# Reads the book at $1 in the window: OPEN, then $2 pages forwards and $3
# back. Sets first_kb (resident at the first page) and peak_kb.
read_book() {
  start_app "$1"
  tap 790 125 # OPEN
  sleep 2
  settle
  first_kb=$(status_kb "$app_pid" VmRSS)
  for _ in $(seq 2 "$2"); do tap 917 560; done # Page next
  for _ in $(seq "$3"); do tap 711 560; done   # Page back
  peak_kb=$(status_kb "$app_pid" VmHWM)
  stop_app
}

echo "fablewick's memory ($build), whole-process resident set"
start_app
target_line "menu, settled" "$(status_kb "$app_pid" VmRSS)" 32
[ "${BREAKDOWN:-0}" = 1 ] && breakdown "$app_pid"
stop_app

cold_files
peak=$("$build/fablewick" --tour --books "$work/books" 2>/dev/null | awk '$1 == "peak-rss-kb" { print $2 }')
target_line "tour of every screen, peak" "$peak" 50

make_book "$work/four.xml" 4 200
read_book "$work/four.xml" 4 0
target_line "reader, 4 pages of 200 pictures, peak" "$peak_kb" 64

if [ "${LONG:-1}" != 0 ]; then
make_book "$work/long.xml" 100 200
read_book "$work/long.xml" "$read_pages" 10
echo "reader, 100 pages x 200 pictures: at page 1 $((first_kb / 1024)) MB, peak after $read_pages pages and 10 back $((peak_kb / 1024)) MB"
target_line "  growth over the first page" "$((peak_kb - first_kb))" 64

make_book "$work/ordinary.xml" 60 10
read_book "$work/ordinary.xml" 60 10
echo "reader, 60 pages x 10 pictures: at page 1 $((first_kb / 1024)) MB, peak $((peak_kb / 1024)) MB"
target_line "  growth over the first page" "$((peak_kb - first_kb))" 64
fi

[ "${EXPORTS:-1}" = 0 ] && exit 0
make_book "$work/largest.xml" 500 200 full
echo "largest book: 500 pages x 200 pictures, full texts, $(($(stat -c %s "$work/largest.xml") / 1024 / 1024)) MB"
for out in book.pdf pngs book.epub book.html; do
  args=("$work/largest.xml" "$work/$out")
  [ "$out" = pngs ] && args+=(--png)
  line=$(python3 - "$build/fablewick-book" "${args[@]}" <<'EOF'
import resource, subprocess, sys, time
start = time.monotonic()
rc = subprocess.call([sys.argv[1], "export"] + sys.argv[2:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss, "%.1f" % (time.monotonic() - start), rc)
EOF
)
  read -r kb secs rc <<<"$line"
  target_line "export $out, peak ($secs s, exit $rc)" "$kb" 300
  rm -rf "${work:?}/$out"
done
