# Sourced by the tests of the real programs: a fresh folder $root removed
# at the end, and fail, which notes a failure in $status and goes on.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}
