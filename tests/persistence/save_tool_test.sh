#!/bin/sh
# Checks the ruveva-save tool against the golden save files.
# usage: save_tool_test.sh RUVEVA_SAVE FIXTURE_DIR
set -u
tool=$1
fixtures=$2
[ -f "$fixtures/gamedata-typical.dat" ] || { echo "FAIL: no reference save files in $fixtures"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for dat in "$fixtures"/*.dat "$fixtures"/variants/*.dat; do
  "$tool" dump "$dat" >"$tmp/out.txt" || fail "dump $dat exited $?"
  cmp -s "$tmp/out.txt" "${dat%.dat}.txt" || fail "dump $dat differs from its text"
done

for txt in "$fixtures"/*.txt; do
  "$tool" make "$txt" "$tmp/made.dat" || { fail "make $txt exited $?"; continue; }
  case $txt in
    # The dump cannot tell that one storage slot shares the inventory's string object, so ours
    # writes it again: same record, 20 bytes longer.
    */gamedata-nonascii.txt)
      "$tool" dump "$tmp/made.dat" | cmp -s - "$txt" || fail "make $txt does not read back to its text" ;;
    *)
      cmp -s "$tmp/made.dat" "${txt%.txt}.dat" || fail "make $txt is not byte-identical to the golden file" ;;
  esac
done

for dat in "$fixtures"/invalid/*.dat "$fixtures"/gamedata-typical.txt; do
  "$tool" dump "$dat" >"$tmp/out.txt" 2>"$tmp/err.txt"
  rc=$?
  [ $rc -eq 1 ] || fail "dump $dat exited $rc, expected 1"
  [ ! -s "$tmp/out.txt" ] || fail "dump $dat printed a record"
  [ "$(wc -l <"$tmp/err.txt")" -eq 1 ] || fail "dump $dat gave not exactly one error line"
done

# Only regular files are read: a named pipe is refused at once instead of waiting for a writer.
mkfifo "$tmp/pipe"
timeout 10 "$tool" dump "$tmp/pipe" >/dev/null 2>"$tmp/err.txt"
rc=$?
[ $rc -eq 1 ] && grep -q "not a regular file" "$tmp/err.txt" || fail "dump of a named pipe exited $rc: $(cat "$tmp/err.txt")"
timeout 10 "$tool" make "$tmp/pipe" "$tmp/never.dat" 2>/dev/null
rc=$?
[ $rc -eq 1 ] && [ ! -e "$tmp/never.dat" ] || fail "make from a named pipe exited $rc"

# The game's size limits: make refuses a record whose file would be over 1 MiB (eight different
# names of 140 000 bytes: none is shared), dump refuses a file over 1 MiB; neither writes anything.
awk 'BEGIN { s = "a"; while (length(s) < 140000) s = s s; s = substr(s, 1, 139999); line = "\"" s "0\""
             for (i = 1; i < 8; i++) line = line ",\"" s i "\"" }
     /^itemsInInventory=/ { print "itemsInInventory=" line; next } { print }' \
  "$fixtures/gamedata-typical.txt" >"$tmp/huge.txt"
"$tool" make "$tmp/huge.txt" "$tmp/never.dat" 2>"$tmp/err.txt"
rc=$?
[ $rc -eq 1 ] && [ ! -e "$tmp/never.dat" ] && grep -q "more than the game reads" "$tmp/err.txt" ||
  fail "make of a record over the game's limit exited $rc: $(cat "$tmp/err.txt")"
{ cat "$fixtures/gamedata-typical.dat"; head -c 1048576 /dev/zero; } >"$tmp/huge.dat"
"$tool" dump "$tmp/huge.dat" >"$tmp/out.txt" 2>"$tmp/err.txt"
rc=$?
[ $rc -eq 1 ] && [ ! -s "$tmp/out.txt" ] && grep -q "too large" "$tmp/err.txt" ||
  fail "dump of a file over the game's limit exited $rc: $(cat "$tmp/err.txt")"

printf 'currentSanity=oops\n' >"$tmp/bad.txt"
"$tool" make "$tmp/bad.txt" "$tmp/never.dat" 2>"$tmp/err.txt"
[ $? -eq 1 ] && [ ! -e "$tmp/never.dat" ] && [ "$(wc -l <"$tmp/err.txt")" -eq 1 ] ||
  fail "make of a bad dump must fail with one line and write nothing"
"$tool" >/dev/null 2>&1
[ $? -eq 2 ] || fail "no arguments must be a usage error (2)"

[ $failures -eq 0 ] && echo "ruveva-save: all checks passed"
[ $failures -eq 0 ]
