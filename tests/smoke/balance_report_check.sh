#!/bin/sh
# usage: balance_report_check.sh REPORT GAME CONTENT_DIR OUT_DIR
# The balance report over a few runs of a 20-second chapter for two heroes,
# and a season of two runs from the home, writes its tables (a header and a
# row per run), its goals and every picture; the kit the report dresses its
# common-kit hero in is worn in the battle.
set -e
report=$1
game=$2
content=$3
out=$4
rm -rf "$out"
"$report" "$out" --game "$game" --content "$content" --preset new --preset common-kit --seeds 3 --jobs 2 \
  --season 2 > "$out.goals"
for preset in new common-kit; do
  rows=$(tail -n +2 "$out/report.csv" | grep -c "^[123],$preset,1,\(survived\|died\),")
  [ "$rows" -eq 3 ] || { echo "report.csv has $rows good $preset rows, not 3"; exit 1; }
  for picture in survival-$preset deaths-$preset level-$preset alive-$preset; do
    [ -s "$out/$picture.png" ] || { echo "no $picture.png"; exit 1; }
  done
done
for picture in survival-table season; do
  [ -s "$out/$picture.png" ] || { echo "no $picture.png"; exit 1; }
done
for picture in "$out"/*.png; do
  head -c 8 "$picture" | grep -q PNG || { echo "$picture is not a PNG"; exit 1; }
done
# The season's first run wins the short chapter 1; the next one plays the chapter it unlocked.
grep -q '^1,1,survived,' "$out/season.csv" || { echo "the season's first run did not win chapter 1"; exit 1; }
grep -q '^2,2,\(survived\|died\),' "$out/season.csv" || { echo "the season's second run is not on chapter 2"; exit 1; }
# The hero's attack as its first battle begins: bare hands and a kunai, against a whole kit.
attack() { grep -m1 '"hpMax":[1-9]' "$out/logs/$1-ch1-seed1.jsonl" | sed 's/.*"atk":\([0-9]*\).*/\1/'; }
[ "$(attack common-kit)" -gt "$(attack new)" ] || { echo "the common kit adds no attack"; exit 1; }
grep -q "new, chapter 1: survival under 20 %" "$out.goals"
grep -q "^\(PASS\|FAIL\)  new, chapter 1: survival under 20 %: " "$out/goals.txt"
grep -q "^\(PASS\|FAIL\)  common-kit, chapter 1: survival 40-70 %: " "$out/goals.txt"
grep -q "^\(PASS\|FAIL\)  season: chapter 1 first won between the 4th and the 12th run: " "$out/goals.txt"
