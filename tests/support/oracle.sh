# Builds the .NET save-file peer (Mono's BinaryFormatter, through the team's nrbf-oracle tool) in
# a temporary folder (its own folder may be read-only). Sourced by the tests that have it read
# save files; sets $tmp (removed at exit) and $oracle (the built peer).
# Exits 77 (skipped) when the oracle's sources are not there (a plain clone) or Mono's compiler is
# not installed (apt-get install mono-mcs).
# usage: oracle_build ORACLE_DIR
oracle_build() {
  if [ ! -f "$1/build.sh" ]; then
    echo "SKIPPED: the .NET save-file peer is not at $1 (it lives beside the repository)"
    exit 77
  fi
  if ! command -v mcs >/dev/null 2>&1 || ! command -v mono >/dev/null 2>&1; then
    echo "SKIPPED: mono-mcs is not installed, so the .NET save-file peer cannot run"
    exit 77
  fi
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  OUT="$tmp/oracle" sh "$1/build.sh" >/dev/null || { echo "FAIL: oracle build"; exit 1; }
  oracle="$tmp/oracle/nrbf-oracle.exe"
}
