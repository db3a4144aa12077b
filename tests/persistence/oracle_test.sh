#!/bin/sh
# Has the .NET peer (Mono's BinaryFormatter, through the team's nrbf-oracle tool) read save files
# that our writer produced: `read --strict` must accept each one and print exactly the record
# we wrote. The oracle is built in a temporary folder (its own folder may be read-only).
# Exits 77 (skipped) when the oracle's sources are not there (a plain clone) or Mono's compiler
# is not installed (apt-get install mono-mcs).
# usage: oracle_test.sh RUVEVA_SAVE ORACLE_DIR FIXTURE_DIR
set -u
tool=$1
oracle_src=$2
fixtures=$3
if [ ! -f "$oracle_src/build.sh" ]; then
  echo "SKIPPED: the .NET save-file peer is not at $oracle_src (it lives beside the repository)"
  exit 77
fi
if ! command -v mcs >/dev/null 2>&1 || ! command -v mono >/dev/null 2>&1; then
  echo "SKIPPED: mono-mcs is not installed, so the .NET save-file peer cannot run"
  exit 77
fi
[ -f "$fixtures/gamedata-typical.txt" ] || { echo "FAIL: no reference dumps in $fixtures"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
OUT="$tmp/oracle" sh "$oracle_src/build.sh" >/dev/null || { echo "FAIL: oracle build"; exit 1; }
oracle="$tmp/oracle/nrbf-oracle.exe"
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
