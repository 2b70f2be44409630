# shellcheck shell=bash
# What the project's scripts share. Sourced, from any directory.

project=$(dirname "$(dirname "$(realpath "${BASH_SOURCE[0]}")")")

# install_packages NAME...: installs those that are missing. Where it cannot, it names them and goes
# on, since the system may have them in some other way.
install_packages() {
  local missing as_root=()
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. Going on, in the hope that you have the like of these Debian packages: $*" >&2
    return
  fi
  mapfile -t missing < <(printf '%s\n' "$@" | grep -vxFf <(
    dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null | sed -n 's/ installed$//p'))
  ((${#missing[@]})) || return 0

  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  # One source that cannot be reached need not stop the installation.
  "${as_root[@]}" apt-get update >&2 || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}" >&2 ||
    echo "Could not install these packages; going on without them: ${missing[*]}" >&2
}

# install_listed FILE [HEADING]: the same for a list of packages, or its part above that heading.
install_listed() {
  local packages
  mapfile -t packages < <(awk -v stop="# ${2-}" '$0 == stop { exit } /^[^#]/ { print $1 }' "$1")
  install_packages "${packages[@]}"
}

configure() { (cd "$project" && cmake --preset "$1" --log-level=WARNING >/dev/null); }

# build PRESET [OPTION...]
build() {
  configure "$1"
  cmake --build "$project/build/$1" "${@:2}"
}
