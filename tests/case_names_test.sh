#!/usr/bin/env bash
# Every parametrised case has a name of its own: gtest's default, the
# index, says nothing and shifts when a case is added.
# Usage: case_names_test.sh TEST_BINARY...
set -euo pipefail
status=0
for binary in "$@"; do
  suite=""
  while IFS= read -r line; do
    if [[ "$line" != " "* ]]; then
      suite="${line%%.*}"
      continue
    fi
    name="${line#  }"
    name="${name%%  #*}"
    if [[ "$name" =~ /[0-9]+$ || "$suite" =~ /[0-9]+$ ]]; then
      echo "FAIL: $(basename "$binary"): $suite.$name is named by its index"
      status=1
    fi
  done < <("$binary" --gtest_list_tests)
done
[ "$status" -eq 0 ] && echo "every parametrised case has a name"
exit "$status"
