#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package and the checks that the desktop's tools make of it.
#
#   package.sh build SOURCE OUT     the Release build in SOURCE/build/release
#                                   (the one ./run.sh and ./test.sh make: the
#                                   hardened programs that ship), brought up
#                                   to date, its .deb (stripped) as
#                                   OUT/fablewick.deb and unpacked in OUT/root
#   package.sh lintian OUT          lintian, pedantic, info tags included
#   package.sh appstream OUT        appstreamcli validate-tree --pedantic
#   package.sh desktop OUT          desktop-file-validate on the desktop entry
#   package.sh mime OUT             a book file is a book to the MIME database
#                                   that the package's type joins, other XML
#                                   stays XML
#   package.sh reproducible SOURCE OUT
#                                   the package made again, its inputs newer,
#                                   the data file cut anew: the same bytes
#   package.sh install SOURCE OUT   cmake --install into a prefix: no file of
#                                   Debian's alone, and the programs there
#                                   find their data file
#
# Each check fails on any finding, however small.
set -euo pipefail

command=$1
shift

# Lines that say nothing about the package.
drop() {
  grep -Ev "$1" || true
}

clean_or_fail() {
  # $1: what printed it; stdin: its findings.
  local findings
  findings=$(cat)
  if [ -n "$findings" ]; then
    printf '%s found:\n%s\n' "$1" "$findings" >&2
    exit 1
  fi
}

case "$command" in
build)
  src=$1 out=$2
  mkdir -p "$out"
  # Quiet unless it fails.
  logged() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 || { tail -n 40 "$log" >&2; exit 1; }
  }
  # The release preset's tree: ./test.sh builds it before the tests and
  # ./run.sh builds it to start the app, so this is mostly up to date.
  release="$src/build/release"
  # A configured tree configures itself again when it needs to.
  if [ ! -f "$release/CMakeCache.txt" ]; then
    logged "$out/configure.log" cmake -S "$src" --preset release
  fi
  logged "$out/build.log" cmake --build "$release" -j "${FABLEWICK_PACKAGE_JOBS:-6}"
  rm -f "$release"/fablewick_*.deb
  logged "$out/cpack.log" sh -c 'cd "$1" && cpack -G DEB' cpack "$release"
  cp "$release"/fablewick_*.deb "$out/fablewick.deb"
  rm -rf "$out/root"
  mkdir "$out/root"
  dpkg-deb -x "$out/fablewick.deb" "$out/root"
  ;;
lintian)
  out=$1
  # As root, lintian only warns that it is root; the checks are the same.
  lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
    "$out/fablewick.deb" 2>&1 | drop '^running with root privileges is not recommended!$' | clean_or_fail lintian
  ;;
appstream)
  out=$1
  # --no-net: the screenshots' addresses are not fetched. Its words in
  # English whatever the locale; the mark before them depends on the
  # locale's charset (a check mark, or "?" under C), so only the words count.
  report=$(LC_ALL=C.UTF-8 LANGUAGE= appstreamcli validate-tree --pedantic --no-net "$out/root" 2>&1) || { echo "$report" >&2; exit 1; }
  drop '^(.*Validation was successful\.)?$' <<<"$report" | clean_or_fail appstreamcli
  ;;
desktop)
  out=$1
  entries=("$out"/root/usr/share/applications/*.desktop)
  [ -f "${entries[0]}" ] || { echo "no desktop entry in the package" >&2; exit 1; }
  desktop-file-validate "${entries[@]}" 2>&1 | clean_or_fail desktop-file-validate
  ;;
mime)
  out=$1
  db=$(mktemp -d)
  trap 'rm -rf "$db"' EXIT
  # The system's types with the package's, as update-mime-database makes
  # them once the package is installed.
  mkdir -p "$db/mime/packages"
  cp /usr/share/mime/packages/freedesktop.org.xml "$out"/root/usr/share/mime/packages/*.xml "$db/mime/packages/"
  update-mime-database "$db/mime" 2>/dev/null
  printf '<?xml version="1.0" encoding="UTF-8"?>\n<book>\n  <title>A</title>\n</book>\n' >"$db/saved.xml"
  printf '<!-- a comment first -->\n<book><title>B</title></book>\n' >"$db/comment.xml"
  printf '<?xml version="1.0"?>\n<catalog><item>C</item></catalog>\n' >"$db/other.xml"
  fail=0
  for c in "saved.xml application/x-fablewick-book" "comment.xml application/x-fablewick-book" "other.xml application/xml"; do
    read -r file want <<<"$c"
    got=$(XDG_DATA_DIRS="$db" XDG_DATA_HOME="$db/none" gio info -a standard::content-type "$db/$file" 2>/dev/null |
      sed -n 's/^ *standard::content-type: //p')
    if [ "$got" != "$want" ]; then
      echo "$file: $got, expected $want" >&2
      fail=1
    fi
  done
  exit $fail
  ;;
reproducible)
  src=$1 out=$2
  release="$src/build/release"
  again=$(mktemp -d)
  trap 'rm -rf "$again"' EXIT
  # Every file the package is made of newer than it was, so that a date
  # taken from a file, not from SOURCE_DATE_EPOCH, shows; the data file
  # and the compressed pages made again from them.
  # (Only their dates change: git sees the same files. The tables that
  # configure the build are left alone: a configure is no part of this.)
  find "$src/assets" "$src/packaging" -type f ! -name '*.tsv' -exec touch {} +
  touch "$release/fablewick" "$release/fablewick-book"
  cmake --build "$release" >"$again/build.log" 2>&1 || { tail -n 40 "$again/build.log" >&2; exit 1; }
  (cd "$release" && cpack -G DEB -B "$again") >"$again/cpack.log" 2>&1 || { tail -n 40 "$again/cpack.log" >&2; exit 1; }
  if ! cmp "$out/fablewick.deb" "$again"/fablewick_*.deb; then
    for part in control.tar data.tar; do
      diff <(dpkg-deb --ctrl-tarfile "$out/fablewick.deb" 2>/dev/null | tar -tvf - 2>/dev/null) \
        <(dpkg-deb --ctrl-tarfile "$again"/fablewick_*.deb 2>/dev/null | tar -tvf - 2>/dev/null) >&2 || true
    done
    diff <(dpkg-deb -c "$out/fablewick.deb") <(dpkg-deb -c "$again"/fablewick_*.deb) >&2 || true
    echo "two packages of one build differ" >&2
    exit 1
  fi
  # Every date in it is the commit's.
  dates=$(dpkg-deb -c "$out/fablewick.deb" | awk '{ print $4 " " $5 }' | sort -u)
  [ "$(wc -l <<<"$dates")" = 1 ] || { printf 'files of several dates:\n%s\n' "$dates" >&2; exit 1; }
  echo "the same package twice; its files dated $dates"
  ;;
install)
  src=$1 out=$2
  prefix=$(mktemp -d)
  trap 'rm -rf "$prefix"' EXIT
  cmake --install "$src/build/release" --prefix "$prefix/usr" >/dev/null
  for debian in usr/share/lintian usr/share/doc/fablewick/changelog.gz usr/share/doc/fablewick/changelog.Debian.gz; do
    [ ! -e "$prefix/$debian" ] || { echo "cmake --install put Debian's $debian in place" >&2; exit 1; }
  done
  for wanted in usr/share/fablewick/fablewick.rcc usr/share/doc/fablewick/copyright usr/bin/fablewick usr/bin/fablewick-book; do
    [ -f "$prefix/$wanted" ] || { echo "cmake --install left out $wanted" >&2; exit 1; }
  done
  # The installed tool draws with the installed data file: the fonts go
  # into the book.
  printf '<book><title>A</title><author>B</author><color>red</color><pages><1><Text><x>0</x><y>0</y><text>Hi</text></Text></1></pages></book>\n' >"$prefix/book.xml"
  QT_QPA_PLATFORM=offscreen "$prefix/usr/bin/fablewick-book" export "$prefix/book.xml" "$prefix/book.epub" 2>"$prefix/err" ||
    { cat "$prefix/err" >&2; exit 1; }
  [ ! -s "$prefix/err" ] || { cat "$prefix/err" >&2; exit 1; }
  unzip -l "$prefix/book.epub" | grep -q 'fonts/ComicNeue-Regular.otf' || { echo "the installed tool found no fonts" >&2; exit 1; }
  QT_QPA_PLATFORM=offscreen "$prefix/usr/bin/fablewick" --screenshot menu "$prefix/menu.png" 2>"$prefix/err" || { cat "$prefix/err" >&2; exit 1; }
  QT_QPA_PLATFORM=offscreen "$src/build/release/fablewick" --screenshot menu "$prefix/menu-built.png" 2>/dev/null
  cmp -s "$prefix/menu.png" "$prefix/menu-built.png" || { echo "the installed app draws the menu otherwise than the built one" >&2; exit 1; }
  echo "cmake --install: no Debian file, the data file found"
  ;;
*)
  echo "unknown command $command" >&2
  exit 2
  ;;
esac
