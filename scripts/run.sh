#!/usr/bin/env bash
# Sets up, builds and starts the window: only what building and running need.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" run "$root/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DORVENDAL_BENCH=OFF
exec "$root/build/app/orvendal"
