#!/usr/bin/env bash
# Runs box2d-swarm and morbelix-swarm (with and without --layers) once for a small N and fails
# unless all three print the same steps, hits and checksum.
set -euo pipefail
raw=$1 engine=$2 n=${3:-40} frames=${4:-1200}
fields() { sed -e 's/^impl=[^ ]* //'; }
want=$("$raw" "$n" --frames "$frames" | fields)
for extra in "" --layers; do
    got=$("$engine" "$n" $extra --frames "$frames" | fields)
    if [[ "$got" != "$want" ]]; then
        echo "morbelix-swarm $extra: $got" >&2
        echo "box2d-swarm: $want" >&2
        exit 1
    fi
done
echo "$want"
