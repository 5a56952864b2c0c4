#!/usr/bin/env bash
# Runs every fuzz target for SECONDS, from its seeds. Run through ./dev fuzz.
# A find is kept in build/fuzz/finds/; give it to its program in build/fuzz/bin/ to see it again.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../build/fuzz"
export seconds=$1
rm -rf corpus
mkdir -p finds

# Leaks are looked for at the end only: caches that fill would start a slow search after most inputs.
fuzz() {
    mkdir -p "corpus/$1"
    if "bin/fuzz-$1" -seed=1 -max_total_time="$seconds" -max_len=16384 -timeout=60 -close_fd_mask=2 \
        -detect_leaks=0 -entropic_scale_per_exec_time=1 -artifact_prefix="finds/$1-" "corpus/$1" >"$1.log" 2>&1; then
        echo "$1: $(grep -w DONE "$1.log")"
    else
        echo "$1 failed:" && tail -n 80 "$1.log" && return 1
    fi
}
export -f fuzz
basename -s .cpp ../../fuzz/targets/*.cpp | xargs -P "${JOBS:-$(nproc)}" -I {} bash -c 'fuzz {}'
