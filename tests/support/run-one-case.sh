#!/usr/bin/env bash
# Runs one case of a test executable as a test of its own (VG_TEST_ALONE in
# tests/CMakeLists.txt). A name that selects no case fails, so that a case
# renamed without its entry is not left passing unrun (its executable's
# other tests no longer leave it out: it runs there).
# Usage: run-one-case.sh <test executable> <Suite.Case>
set -u
exe="$1"
case="$2"
listed=$("$exe" --gtest_list_tests --gtest_filter="$case") || exit 1
[ "$(grep -c '^  ' <<< "$listed")" -eq 1 ] || { echo "no single test case is named $case"; exit 1; }
exec "$exe" --gtest_filter="$case"
