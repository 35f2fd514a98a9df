# Helpers the Windows build scripts share; sourced, not run.
. "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/packages.sh"

# Where built dependencies are kept: outside the clone, so a fresh clone or
# `git clean` does not cost another Qt build.
windows_cache_root() {
  echo "${ORVENDAL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvendal}"
}

# The name the Qt and HarfBuzz recipes call it by; their text is their
# cache key, so it stays.
windows_install_packages() {
  install_packages "$@"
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
  sed -E 's/^Types:.*/Types: deb-src/' "$sources" | as_root tee "$added" >/dev/null
  as_root apt-get update -qq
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
