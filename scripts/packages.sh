# The Debian packages the scripts install, and how; sourced, not run.
# debian/control is the one list of what building, testing and running
# Orvendal needs: the scripts read it rather than keep lists of their own.

# control_packages FIELD [PROFILE...]: the packages FIELD of debian/control
# names (Build-Depends, or Depends or Recommends of the binary package), one a
# line: the first of alternatives, without versions, architectures or
# substitution variables. An entry restricted to build profiles (<!nocheck>,
# <pkg.orvendal.x>) is kept when the profiles given satisfy it, as apt-get
# build-dep -P would.
control_packages() {
  local field=$1
  shift
  local control
  control="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/debian/control"
  awk -v field="$field" -v profiles=" $* " '
    function active(restrictions,   groups, g, terms, t, n, ok, name) {
      if (restrictions == "") return 1
      n = split(restrictions, groups, ">")
      for (g = 1; g <= n; g++) {
        sub(/^[[:space:]]*</, "", groups[g])
        if (groups[g] ~ /^[[:space:]]*$/) continue
        ok = 1
        split(groups[g], terms, " ")
        for (t in terms) {
          name = terms[t]
          if (name ~ /^!/) { if (index(profiles, " " substr(name, 2) " ")) ok = 0 }
          else if (!index(profiles, " " name " ")) ok = 0
        }
        if (ok) return 1
      }
      return 0
    }
    /^[^[:space:]#]/ {
      inside = (tolower($0) ~ "^" tolower(field) ":")
      if (inside) { line = $0; sub(/^[^:]*:/, "", line); value = value "," line }
      next
    }
    /^[[:space:]]/ && inside { value = value " " $0; next }
    /^$/ { inside = 0 }
    END {
      n = split(value, entries, ",")
      for (i = 1; i <= n; i++) {
        entry = entries[i]
        restrictions = ""
        if (match(entry, /<.*>/)) restrictions = substr(entry, RSTART, RLENGTH)
        if (!active(restrictions)) continue
        sub(/\|.*/, "", entry)
        gsub(/\([^)]*\)|\[[^]]*\]|<[^>]*>/, "", entry)
        gsub(/[[:space:]]/, "", entry)
        if (entry != "" && entry !~ /^\$\{/) print entry
      }
    }' "$control"
}

# as_root COMMAND...: runs it as root, through sudo when not root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages PACKAGE...: installs those not installed yet with apt-get,
# as root or through sudo, without asking. Where neither can be had, prints
# the command root has to run and exits with status 100 (apt-get's own for an
# install that cannot happen).
install_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
    echo "$0: these packages are missing, and installing them needs root (there is no sudo):" >&2
    echo "  ${missing[*]}" >&2
    echo "Run this as root, then start again:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 100
  fi
  echo "Installing: ${missing[*]}" >&2
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null >&2
}
