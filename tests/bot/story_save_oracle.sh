#!/bin/sh
# Plays the real story from the title to the report and back (every level's Ruveva awake), then
# has the .NET peer (Mono's BinaryFormatter, through the team's nrbf-oracle tool) read the two
# files play wrote: `read --strict` must accept the story save and the score file and see what our
# reader sees, and the score file must hold the run's fortune as
# the story's best.
# Exits 77 (skipped) when the oracle's sources are not there or Mono is not installed.
# usage: story_save_oracle.sh RUVEVA RUVEVA_SAVE ORACLE_DIR SOURCE_DIR
set -u
game=$1
tool=$2
oracle_src=$3
source=$4
. "$(dirname "$0")/../support/oracle.sh"
oracle_build "$oracle_src"

"$game" --headless --autoplay story --seed 1 --frames 72000 --assets "$source/assets" --data-dir "$tmp/data" \
  --config-dir "$tmp/config" >"$tmp/game.log" 2>&1 || { echo "FAIL: the story run"; tail -20 "$tmp/game.log"; exit 1; }
summary=$(grep '^\[bot\] finished story in ' "$tmp/game.log") || { echo "FAIL: no summary line"; exit 1; }
fortune=$(echo "$summary" | sed -n 's/.*, fortune \([0-9]*\),.*/\1/p')
[ -n "$fortune" ] && [ "$fortune" -gt 0 ] || { echo "FAIL: no loot in \"$summary\""; exit 1; }

for file in gamesave.dat gamesave_ext.dat; do
  save="$tmp/data/$file"
  [ -f "$save" ] || { echo "FAIL: play wrote no $file"; exit 1; }
  mono "$oracle" read --strict "$save" >"$tmp/oracle.txt" 2>"$tmp/oracle.err" ||
    { echo "FAIL: the oracle refused the $file written in play: $(cat "$tmp/oracle.err")"; exit 1; }
  "$tool" dump "$save" >"$tmp/ours.txt" || { echo "FAIL: our reader refused $file"; exit 1; }
  cmp -s "$tmp/oracle.txt" "$tmp/ours.txt" ||
    { echo "FAIL: the oracle and our reader disagree on $file"; diff "$tmp/oracle.txt" "$tmp/ours.txt" | head -5; exit 1; }
done
grep -q "^topScore_base=$fortune\$" "$tmp/oracle.txt" ||
  { echo "FAIL: the score file does not hold the story's $fortune: $(grep topScore_base "$tmp/oracle.txt")"; exit 1; }
echo "oracle: $summary; both files read the same in .NET, the story's best is $fortune"
