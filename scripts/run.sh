#!/usr/bin/env bash
# Installs what is needed, builds, and starts Kelvarro.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
exec ./build/bin/Kelvarro
