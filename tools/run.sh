#!/usr/bin/env bash
# Installs what is needed, builds and starts Plaitwork Box.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/bin/plaitwork "$@"
