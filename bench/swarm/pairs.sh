#!/usr/bin/env bash
# Paired runs of the swarm, pinned to one core: for each N, PAIRS rounds of box2d-swarm,
# morbelix-swarm and morbelix-swarm --layers (their order turning each round), then one table row
# of medians and ratios to raw Box2D, for wall time and for CPU time (user + system; on a busy
# machine a pinned process also waits for its core, which only the wall time counts), each median
# with the spread of its runs (lowest-highest).
# With SIDE=1 the three of a round run at the same time, on cores CORE, CORE + 1 and CORE + 2,
# so that a load that comes and goes weighs on all three alike.
# Usage: [FRAMES=F] [SIDE=1] pairs.sh BUILD_DIR CORE PAIRS N...  (FRAMES: fewer than 3,600 frames)
set -euo pipefail
build=$1 core=$2 pairs=$3
shift 3
frames=${FRAMES:-3600}
side=${SIDE:-0}
run() {  # "wall cpu" seconds of one run pinned to $pin; its output line must match the others'
    local t out
    t=$(mktemp)
    out=$(/usr/bin/time -o "$t" -f "%e %U %S" taskset -c "$pin" "$@" --frames "$frames")
    echo "$out" | sed -e 's/^impl=[^ ]* //' >>"$lines"
    awk '{printf "%.3f %.3f\n", $1, $2 + $3}' "$t"
    rm -f "$t"
}
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
col() { printf '%s\n' "$@" | awk -v c="$column" '{print $c}' | median; }
spread() { printf '%s\n' "$@" | awk -v c="$column" '{print $c}' | sort -g | awk 'NR == 1 {lo = $1} {hi = $1} END {printf "%.3f-%.3f", lo, hi}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "| N | time | box2d-swarm s | morbelix-swarm s | ratio | --layers s | ratio |"
echo "|---|---|---|---|---|---|---|"
for n in "$@"; do
    lines=$(mktemp)
    raw=() eng=() lay=()
    for ((i = 0; i < pairs; i++)); do
        if [[ $side == 1 ]]; then
            a=$(mktemp) b=$(mktemp) c=$(mktemp)
            pin=$core run "$build/box2d-swarm" "$n" >"$a" &
            pin=$((core + 1)) run "$build/morbelix-swarm" "$n" >"$b" &
            pin=$((core + 2)) run "$build/morbelix-swarm" "$n" --layers >"$c" &
            wait
            raw+=("$(cat "$a")") eng+=("$(cat "$b")") lay+=("$(cat "$c")")
            rm -f "$a" "$b" "$c"
            continue
        fi
        pin=$core
        for k in 0 1 2; do
            case $(((i + k) % 3)) in
                0) raw+=("$(run "$build/box2d-swarm" "$n")") ;;
                1) eng+=("$(run "$build/morbelix-swarm" "$n")") ;;
                2) lay+=("$(run "$build/morbelix-swarm" "$n" --layers)") ;;
            esac
        done
    done
    if [[ $(sort -u "$lines" | wc -l) -ne 1 ]]; then
        echo "N=$n: the programs disagree:" >&2
        sort -u "$lines" >&2
    fi
    rm -f "$lines"
    for column in 1 2; do
        r=$(col "${raw[@]}") e=$(col "${eng[@]}") l=$(col "${lay[@]}")
        printf '| %s | %s | %.3f (%s) | %.3f (%s) | %s | %.3f (%s) | %s |\n' "$n" \
            "$([[ $column == 1 ]] && echo wall || echo CPU)" "$r" "$(spread "${raw[@]}")" "$e" \
            "$(spread "${eng[@]}")" "$(ratio "$e" "$r")" "$l" "$(spread "${lay[@]}")" \
            "$(ratio "$l" "$r")"
    done
done
