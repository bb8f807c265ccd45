#!/usr/bin/env bash
# run-fuzzers.sh <fuzz build folder> <seconds>: runs every libFuzzer program
# of the build side by side for that many seconds each, growing its corpus in
# <build>/fuzz-corpus/<name> from the seeds in tests/fuzz/corpus/<name>.
# A finding (a broken property, a crash, a sanitizer report, a timeout) is
# kept in <build>/fuzz-findings/<name>/; the run fails when there is one.
set -uo pipefail
build=${1:?fuzz build folder}
seconds=${2:?seconds per target}
here="$(cd "$(dirname "$0")" && pwd)"
# FUZZ_TARGETS picks some of them ("planner_file").
targets=(${FUZZ_TARGETS:-field_number calculator_checks money_text order_quantity order_state numeric_model payoff_run planner_file})

pids=()
for t in "${targets[@]}"; do
  rm -rf "$build/fuzz-findings/$t"  # each run reports only its own findings
  mkdir -p "$build/fuzz-corpus/$t" "$build/fuzz-findings/$t"
  "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/fuzz-findings/$t/" \
      "$build/fuzz-corpus/$t" "$here/corpus/$t" > "$build/fuzz-$t.log" 2>&1 &
  pids+=($!)
done
failed=0
printf '%-18s %12s %8s %8s  %s\n' target execs corpus findings result
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  wait "${pids[$i]}"; rc=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-$t.log" | tail -1)
  corpus=$(find "$build/fuzz-corpus/$t" -type f | wc -l)
  findings=$(find "$build/fuzz-findings/$t" -type f | wc -l)
  result=ok
  if [ "$rc" -ne 0 ] || [ "$findings" -ne 0 ]; then
    result="FAILED (exit $rc), see $build/fuzz-$t.log"
    failed=1
  fi
  printf '%-18s %12s %8s %8s  %s\n' "$t" "${execs:-?}" "$corpus" "$findings" "$result"
done
exit $failed
