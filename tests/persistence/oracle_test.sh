#!/bin/sh
# Has the .NET peer (Mono's BinaryFormatter, through the team's nrbf-oracle tool) read save files
# that our writer produced: `read --strict` must accept each one and print exactly the record
# we wrote. Exits 77 (skipped) without the peer or Mono (see ../support/oracle.sh).
# usage: oracle_test.sh RUVEVA_SAVE ORACLE_DIR FIXTURE_DIR
set -u
tool=$1
oracle_src=$2
fixtures=$3
[ -f "$fixtures/gamedata-typical.txt" ] || { echo "FAIL: no reference dumps in $fixtures"; exit 1; }
. "$(dirname "$0")/../support/oracle.sh"
oracle_build "$oracle_src"
failures=0
checked=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Dumps to write: every golden dump, plus records the fixtures lack (long and escaped strings,
# strings shared across arrays, every slot used).
mkdir "$tmp/cases"
cp "$fixtures"/*.txt "$tmp/cases/"
long=$(printf 'Ж%.0s' $(seq 1 300))
sed -e "s|^itemsInInventory=.*|itemsInInventory=\"$long\",\"tab\\\\there\",\"quote\\\\\"back\\\\\\\\slash\",\"ctl\\\\u0001\\\\u007F\",\"\",<null>,\"Fuse\",\"Fuse\"|" \
    -e 's|^itemsInStorageBox="Crowbar",<null>|itemsInStorageBox="Fuse","Crowbar"|' \
    "$fixtures/gamedata-typical.txt" >"$tmp/cases/ours-strings.txt"
sed -e 's|^currentMonster=.*|currentMonster=-2147483648|' -e 's|^topScore_base=.*|topScore_base=2147483647|' \
    "$fixtures/gamedatalight-typical.txt" >"$tmp/cases/ours-light.txt"

for txt in "$tmp"/cases/*.txt; do
  name=$(basename "$txt" .txt)
  "$tool" make "$txt" "$tmp/$name.dat" || { fail "ruveva-save make $name"; continue; }
  if ! mono "$oracle" read --strict "$tmp/$name.dat" >"$tmp/$name.oracle" 2>"$tmp/$name.err"; then
    fail "the oracle refused our $name.dat: $(cat "$tmp/$name.err")"
    continue
  fi
  cmp -s "$tmp/$name.oracle" "$txt" || { fail "the oracle read a different record from our $name.dat"; diff "$tmp/$name.oracle" "$txt" | head -5; }
  "$tool" dump "$tmp/$name.dat" | cmp -s - "$tmp/$name.oracle" || fail "our reader and the oracle disagree on $name.dat"
  checked=$((checked + 1))
done

echo "oracle: $checked files checked, $failures failures"
[ $failures -eq 0 ] && [ $checked -gt 0 ]
