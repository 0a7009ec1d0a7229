#!/usr/bin/env bash
# Bounded fuzz runs of every target built by the fuzz configuration. Each run starts from the
# target's seeds in corpus/<target>/ (left unchanged; new inputs go to BUILD/fuzz-corpus/) and
# stops after SECONDS or at the first finding, whose input is left in BUILD/findings/<target>/.
# Exits non-zero when any target found something.
#   tests/fuzz/run.sh BUILD [SECONDS]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build_dir="$(cd "${1:?usage: $0 BUILD [SECONDS]}" && pwd)"
seconds="${2:-60}"

# Longest input per target: the collection seeds include a text with a 32-bit length prefix.
declare -A max_len=(
    [collection_reader]=72000
    [text_reader]=8192
    [board_lines]=8192
    [password_digest]=512
    [settings_load]=4096
)

failed=()
for target in collection_reader text_reader board_lines password_digest settings_load; do
    program="$build_dir/tests/fuzz/fuzz_$target"
    if [ ! -x "$program" ]; then
        echo "fuzz: $program is missing" >&2
        failed+=("$target")
        continue
    fi
    corpus="$build_dir/fuzz-corpus/$target"
    findings="$build_dir/findings/$target"
    mkdir -p "$corpus" "$findings"
    echo "fuzz: $target for ${seconds}s"
    if ! (cd "$findings" && "$program" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -malloc_limit_mb=256 -max_len="${max_len[$target]}" \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$here/corpus/$target"); then
        echo "fuzz: finding in $target, input in $findings" >&2
        failed+=("$target")
    fi
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz: findings or failures in: ${failed[*]}" >&2
    exit 1
fi
