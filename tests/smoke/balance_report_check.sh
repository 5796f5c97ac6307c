#!/bin/sh
# usage: balance_report_check.sh REPORT GAME CONTENT_DIR OUT_DIR
# The balance report over a few runs of a 20-second chapter writes its table
# (a header and a row per run) and every picture.
set -e
report=$1
game=$2
content=$3
out=$4
rm -rf "$out"
"$report" "$out" --game "$game" --content "$content" --preset new --preset new --seeds 3 --jobs 2 > "$out.goals"
rows=$(tail -n +2 "$out/report.csv" | grep -c '^[123],new,1,\(survived\|died\),')
[ "$rows" -eq 3 ] || { echo "report.csv has $rows good rows, not 3"; exit 1; }
for picture in survival-new deaths-new level-new alive-new survival-table; do
  [ -s "$out/$picture.png" ] || { echo "no $picture.png"; exit 1; }
  head -c 8 "$out/$picture.png" | grep -q PNG || { echo "$picture.png is not a PNG"; exit 1; }
done
grep -q "new, chapter 1: survival under 20 %" "$out.goals"
grep -q "^\(PASS\|FAIL\)  new, chapter 1: survival under 20 %: " "$out/goals.txt"
