#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors, and runs every test
# through CTest. Under CI the tests run a second time in a sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

bash scripts/build.sh build -DKV_WERROR=ON
(cd build && ctest --output-on-failure --parallel "$jobs")

if [ "${CI:-}" = "true" ] || [ "${KV_SANITIZE:-}" = "1" ]; then
  bash scripts/build.sh build-asan -DKV_WERROR=ON -DKV_SANITIZE=ON -DKV_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  (cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     ctest --output-on-failure --parallel "$jobs")
fi
