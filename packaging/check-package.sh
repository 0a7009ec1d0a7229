#!/usr/bin/env bash
# Builds the Debian package as a packager would (hardening flags of dpkg-buildflags, release
# build, stripped) and checks it: lintian, the AppStream metainfo and the languages it lists, the
# desktop entry and the window class it names, the manual pages and the MIME type's magic on a
# collection without its extension.
#   packaging/check-package.sh BUILD_DIR
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${1:?usage: $0 BUILD_DIR}"
fail() { echo "package check: $*" >&2; exit 1; }

build_package() {
    # The flags as Debian's own packages get them, full RELRO and now-binding included.
    local flags
    flags="$(cd "$here" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
    (
        eval "$flags"
        export CXXFLAGS="$CPPFLAGS $CXXFLAGS" LDFLAGS
        cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
            -DKELRO_BUILD_TESTS=OFF -DKELRO_BUILD_BENCH=OFF >/dev/null
    )
    cmake --build "$dir" --parallel >/dev/null
    (cd "$dir" && cpack -G DEB >/dev/null)
}

check_lintian() {
    local deb="$1" report
    # Any error or warning fails; informational tags are shown for the reader.
    report="$(lintian --info --display-info --fail-on error,warning "$deb")" ||
        { echo "$report" >&2; fail "lintian reports errors or warnings"; }
    [ -z "$report" ] || echo "$report"
}

# The relations as Debian expresses them, and one version in the package, both programs and the
# AppStream release.
check_control() {
    local deb="$1" root="$2" version
    version="$(dpkg-deb -f "$deb" Version)"
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
    grep -qF "fonts-ipafont-gothic | fonts-japanese-gothic" <<<"$(dpkg-deb -f "$deb" Depends)" ||
        fail "the Japanese font is not a dependency"
    # Loaded at run time, so shlibdeps does not see it.
    grep -qF "libssl3 (>= 3.0.0)" <<<"$(dpkg-deb -f "$deb" Depends)" ||
        fail "libcrypto's package is not a dependency"
    grep -qF qt6-translations-l10n <<<"$(dpkg-deb -f "$deb" Recommends)" ||
        fail "Qt's translations are not recommended"
    [ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root"/usr/games/kelro --version)" = "kelro $version" ] ||
        fail "kelro --version is not $version"
    [ "$("$root"/usr/games/kelro-tool --version)" = "kelro-tool $version" ] ||
        fail "kelro-tool --version is not $version"
    grep -qF "<release version=\"$version\"" "$root"/usr/share/metainfo/*.metainfo.xml ||
        fail "the metainfo's release is not $version"
}

# What lintian infers from symbols, checked outright: full RELRO, now-binding, stack protector
# and fortified functions.
check_hardening() {
    local root="$1" program headers dynamic symbols
    for program in $(find "$root"/usr/games "$root"/usr/libexec -type f 2>/dev/null); do
        headers="$(readelf -lW "$program")" dynamic="$(readelf -dW "$program")"
        symbols="$(nm -D "$program")"
        grep -q GNU_RELRO <<<"$headers" || fail "no RELRO in $program"
        grep -q BIND_NOW <<<"$dynamic" || fail "no now-binding in $program"
        grep -q __stack_chk_fail <<<"$symbols" || fail "no stack protector in $program"
        [ -z "$(nm "$program" 2>/dev/null)" ] || fail "$program is not stripped"
    done
    # The tools call no function that fortification replaces; the game does.
    grep -q '_chk@' <<<"$(nm -D "$root"/usr/games/kelro)" || fail "no fortified functions in kelro"
}

check_metadata() {
    local root="$1" report
    report="$(appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml 2>&1)" ||
        { echo "$report" >&2; fail "appstreamcli validate failed"; }
    echo "$report" | grep -Eq '^[EWIP]:' && { echo "$report" >&2; fail "appstreamcli has remarks"; }
    desktop-file-validate "$root"/usr/share/applications/*.desktop ||
        fail "desktop-file-validate failed"
}

# The languages the metainfo lists are those the package speaks: Japanese, the language of the
# source texts, and one for each translation it installs.
check_languages() {
    local root="$1" listed shipped
    listed="$(sed -n 's:.*<lang>\(.*\)</lang>.*:\1:p' "$root"/usr/share/metainfo/*.metainfo.xml | sort)"
    shipped="$( (echo ja; find "$root"/usr/share/kelro/translations -name 'kelro_*.qm' \
        -printf '%f\n' | sed 's/^kelro_\(.*\)\.qm$/\1/') | sort -u)"
    [ "$listed" = "$shipped" ] ||
        fail "the metainfo lists the languages $(echo $listed), the package ships $(echo $shipped)"
}

# Docks find the desktop entry of a window by its class (WM_CLASS on X11): the packaged game is
# started on a virtual display, and the class of its window must be the entry's StartupWMClass.
check_window_class() {
    local root="$1" entry wanted class
    entry="$root/usr/share/applications/jp.vantrel.kelro.desktop"
    wanted="$(sed -n 's/^StartupWMClass=//p' "$entry")"
    [ -n "$wanted" ] || fail "the desktop entry names no StartupWMClass"
    mkdir -p "$dir/window-class"
    class="$(HOME="$dir/window-class" XDG_CONFIG_HOME="$dir/window-class" \
        XDG_CACHE_HOME="$dir/window-class" XDG_DATA_HOME="$dir/window-class" \
        timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
            "$1" >/dev/null 2>&1 &
            game=$!
            window="$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | head -n 1)"
            xprop -id "$window" WM_CLASS
            kill "$game"' window-class "$root/usr/games/kelro")" ||
        fail "the packaged game showed no window on a virtual display"
    class="$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$class")"
    [ "$class" = "$wanted" ] ||
        fail "the game's window class is \"$class\", the desktop entry's StartupWMClass \"$wanted\""
}

check_manuals() {
    local root="$1" index="$dir/mandb" page
    for page in "$root"/usr/share/man/man6/kelro.6.gz "$root"/usr/share/man/man1/kelro-tool.1.gz; do
        [ -f "$page" ] || fail "missing manual page $page"
        LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null |
            grep . && fail "groff warnings in $page"
    done
    # man -k reads an index; build one for the unpacked tree alone.
    rm -rf "$index" && mkdir -p "$index"
    cp -r "$root"/usr/share/man "$index"/
    printf 'MANDB_MAP %s %s\n' "$index/man" "$index/cache" >"$dir/man_db.conf"
    mandb -C "$dir/man_db.conf" -q -c "$index/man" >/dev/null 2>&1 || true
    local listed
    listed="$(MANPATH="$index/man" man -C "$dir/man_db.conf" -k kelro 2>/dev/null || true)"
    for page in "kelro (6)" "kelro-tool (1)"; do
        grep -qF "$page" <<<"$listed" || { echo "$listed" >&2; fail "man -k kelro lacks $page"; }
    done
}

check_mime_magic() {
    local root="$1" data="$dir/mime-data" type
    rm -rf "$data" && mkdir -p "$data/mime/packages"
    cp "$root"/usr/share/mime/packages/kelro.xml "$data/mime/packages/"
    update-mime-database "$data/mime" >/dev/null 2>&1
    cp "$here/samples/shokyu.kelro" "$dir/collection-without-extension"
    type="$(XDG_DATA_DIRS="$data:/usr/share" XDG_CURRENT_DESKTOP='' DE='' \
        xdg-mime query filetype "$dir/collection-without-extension")"
    [ "$type" = "application/x-kelro" ] || fail "xdg-mime query filetype gave \"$type\""
}

build_package
deb="$(ls "$dir"/kelro_*.deb)"
root="$dir/unpacked"
rm -rf "$root" && dpkg-deb -x "$deb" "$root"
check_lintian "$deb"
check_control "$deb" "$root"
check_hardening "$root"
check_metadata "$root"
check_languages "$root"
check_window_class "$root"
check_manuals "$root"
check_mime_magic "$root"
echo "package check: $(basename "$deb") passed"
