# Sourced by the install checks. work_folder NAME [OUT_DIR] sets `out` to
# OUT_DIR, or without it to a temporary folder of the check's own, which goes
# after a pass; after a failure the folder stays and is named.
work_folder() {
  local name=$1
  out=${2:-}
  made=""
  if [ -z "$out" ]; then
    out=$(mktemp -d "${TMPDIR:-/tmp}/koikoi-$name.XXXXXX")
    made=1
  fi
  trap "finish_work_folder $name" EXIT
}
finish_work_folder() {
  local status=$?
  if [ "$status" -eq 0 ] && [ -n "$made" ]; then
    rm -rf "$out"
  elif [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    echo "$1: files kept in $out" >&2
  fi
}
