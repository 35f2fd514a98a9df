#!/usr/bin/env bash
# Sets up, builds and starts the window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release
exec "$root/build/app/orvendal"
