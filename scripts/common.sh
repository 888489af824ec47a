# Shared by play.sh, test.sh and .ci/run. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

game_packages=(
  g++ cmake ninja-build pkg-config ccache mold
  libsdl2-dev libepoxy-dev libegl1 libegl-mesa0 libgl1 libgl1-mesa-dri libglm-dev libtinygltf-dev
  libpng-dev zlib1g-dev libturbojpeg0-dev libcli11-dev libfreetype-dev fonts-dejavu-core
)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool assimp-testmodels)

# Installs those of the named Debian packages that are missing, or stops the script when it cannot.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. The build needs your equivalents of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Missing Debian packages, and no sudo to install them: as root, run apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [CMAKE OPTION...]
build() {
  (cd "$root" && cmake --preset "$@" --log-level=WARNING >/dev/null && cmake --build --preset "$1" >&2)
}
