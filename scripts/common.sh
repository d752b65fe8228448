# Shared by the scripts beside it: moves to the project's root and offers `need` and `build`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-serialport-dev qt6-qpa-plugins libgl-dev libgtest-dev
    libgmock-dev fonts-liberation fonts-wqy-microhei)
# A private X display, for what has to run the real program.
DISPLAY_PACKAGES=(xvfb xauth openbox xdotool)

# need PACKAGE...: installs those that are missing. With none missing the package manager is left alone.
need() {
    local missing=() package as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: warnings are errors in CI only, so that a newer compiler cannot stop a user's build.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING -DSONAVEL_WERROR="${CI:-false}" >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}
