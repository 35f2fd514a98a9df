# Helpers the Windows build scripts share; sourced, not run.

# Where built dependencies are kept: outside the clone, so a fresh clone or
# `git clean` does not cost another Qt build.
windows_cache_root() {
  echo "${ORVENDAL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvendal}"
}

windows_sudo() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages given that are not installed yet.
windows_install_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
    # Nothing here can become root: say what root has to run, and stop with
    # apt-get's own status for an install that could not happen.
    echo "$0: these packages are missing, and installing them needs root (there is no sudo):" >&2
    echo "  ${missing[*]}" >&2
    echo "Run this as root, then start again:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 100
  fi
  echo "Installing: ${missing[*]}" >&2
  windows_sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive windows_sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# apt-get source needs source entries; they mirror the system's own binary
# ones so the source matches the installed host packages.
windows_ensure_deb_src() {
  local sources=/etc/apt/sources.list.d/debian.sources
  local added=/etc/apt/sources.list.d/orvendal-deb-src.sources
  if grep -Eqs '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources ||
     grep -Eqs '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list; then
    return 0
  fi
  if [ ! -f "$sources" ]; then
    echo "No deb-src entry and no $sources to copy one from; add one for the Debian archive." >&2
    return 1
  fi
  echo "Adding deb-src entries beside $sources" >&2
  # Each stanza again, as a source one; comments and Signed-By stay.
  sed -E 's/^Types:.*/Types: deb-src/' "$sources" | windows_sudo tee "$added" >/dev/null
  windows_sudo apt-get update -qq
}

# A short key for a recipe: the hash of its files' contents and of any extra
# words (such as the Debian source version) that change what it makes.
windows_recipe_key() {
  local words=$1
  shift
  { cat "$@"; printf '%s\n' "$words"; } | sha256sum | cut -c1-16
}

# Fetches and unpacks a Debian source package at a given version into DIR
# (a fresh one), and prints the unpacked tree's path.
windows_fetch_source() {
  local package=$1 version=$2 dir=$3
  windows_ensure_deb_src
  rm -rf "$dir"
  mkdir -p "$dir"
  (cd "$dir" && apt-get source -qq "$package=$version" >fetch.log 2>&1) || { tail -n 20 "$dir/fetch.log" >&2; return 1; }
  find "$dir" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n1
}

# windows_cached_build NAME KEY: sets prefix and work for the build of NAME
# under KEY. Holds its lock, so a second caller waits and then finds it done:
# when the prefix is complete, prints it and ends the calling script.
# Otherwise the prefix and the work folder are emptied for a fresh build.
windows_cached_build() {
  local cache
  cache=$(windows_cache_root)
  prefix=$cache/$1-mingw-$2
  work=$cache/work/$1-mingw-$2
  mkdir -p "$cache"
  exec 9>"$prefix.lock"
  flock 9
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
  fi
  rm -rf "$prefix" "$work"
  mkdir -p "$work"
}
