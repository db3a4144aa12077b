#!/bin/sh
# Plays the walk through the two test levels (the cellar key taken, a door to the attic, a door
# back) and has the .NET peer (Mono's BinaryFormatter, through the team's nrbf-oracle tool) read
# the save that play wrote: `read --strict` must accept it and see the record our reader sees.
# Exits 77 (skipped) when the oracle's sources are not there or Mono is not installed.
# usage: level_save_oracle.sh RUVEVA RUVEVA_SAVE ORACLE_DIR WALK_SCRIPT
set -u
game=$1
tool=$2
oracle_src=$3
script=$4
. "$(dirname "$0")/../support/oracle.sh"
oracle_build "$oracle_src"

"$game" --headless --scene 94 --frames 900 --input "$script" --data-dir "$tmp/data" --config-dir "$tmp/config" \
  >"$tmp/game.log" 2>&1 || { echo "FAIL: the game run"; cat "$tmp/game.log"; exit 1; }
save="$tmp/data/gamesave.dat"
[ -f "$save" ] || { echo "FAIL: play wrote no save"; exit 1; }
mono "$oracle" read --strict "$save" >"$tmp/oracle.txt" 2>"$tmp/oracle.err" ||
  { echo "FAIL: the oracle refused the save written in play: $(cat "$tmp/oracle.err")"; exit 1; }
"$tool" dump "$save" >"$tmp/ours.txt" || { echo "FAIL: our reader refused the save"; exit 1; }
cmp -s "$tmp/oracle.txt" "$tmp/ours.txt" || { echo "FAIL: the oracle and our reader disagree"; diff "$tmp/oracle.txt" "$tmp/ours.txt" | head -5; exit 1; }
grep -q '^currentLevel=94$' "$tmp/oracle.txt" || { echo "FAIL: the save is not of the cellar"; exit 1; }
grep -q '^itemsInInventory="Key_Cellar"' "$tmp/oracle.txt" || { echo "FAIL: the save lacks the key"; exit 1; }
echo "oracle: the save written in play reads the same in .NET"
