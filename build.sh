#!/usr/bin/env bash
# Set-up and build entry point: installs what is missing, builds, then runs the tests or the game.
#   ./build.sh test   install, build and run every test, check the Debian package, run the tests
#                     again under the sanitizers, then a bounded fuzz run of every fuzz target
#   ./build.sh run    install, build and start the game
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build_dir="${KELRO_BUILD_DIR:-$here/build}"

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
    libssl-dev fonts-ipafont-gothic
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev desktop-file-utils poppler-utils
    dpkg-dev file binutils lintian appstream man-db xdg-utils shared-mime-info
    libfile-mimeinfo-perl libglib2.0-bin libqqwing-dev time
    xvfb xauth x11-utils xdotool
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {
    cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

build() {
    configure
    cmake --build "$build_dir" --parallel
}

run_tests() {
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 300
}

# The Debian package built as a packager builds it, then checked by lintian, appstreamcli,
# desktop-file-validate, man and xdg-mime.
run_package_tests() {
    "$here/packaging/check-package.sh" "$build_dir/package"
}

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, kept lean (-O1, no
# benchmarks); any report fails its test.
sanitizer_flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

run_sanitizer_tests() {
    local dir="$build_dir/asan"
    cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS="$sanitizer_flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
        -DCMAKE_EXE_LINKER_FLAGS="$sanitizer_flags" -DKELRO_BUILD_BENCH=OFF
    cmake --build "$dir" --parallel
    UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 900
}

# libFuzzer builds of the fuzz targets (clang), each run for a minute; any finding fails.
run_fuzz_tests() {
    local dir="$build_dir/fuzz"
    cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++-14 -DKELRO_FUZZ=ON -DKELRO_BUILD_BENCH=OFF \
        -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
    cmake --build "$dir" --parallel --target kelro_fuzz_targets
    "$here/tests/fuzz/run.sh" "$dir" 60
}

# Only what the player needs, so the first start does not wait for the tests.
start_game() {
    configure
    cmake --build "$build_dir" --parallel --target kelro kelro-tool
    exec "$build_dir/shell/kelro" "$here/samples/shokyu.kelro"
}

case "${1:-}" in
    test) install_missing; build; run_tests; run_package_tests; run_sanitizer_tests; run_fuzz_tests ;;
    run) install_missing; start_game ;;
    *) echo "usage: $0 test|run" >&2; exit 2 ;;
esac
