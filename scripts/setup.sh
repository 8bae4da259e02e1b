# Sourced by the other scripts: installs the Debian packages the build needs
# when any is missing (apt-get update first), using sudo when not root.
vinkor_packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  qt6-base-dev qt6-charts-dev qt6-translations-l10n libqt6opengl6-dev libgl1-mesa-dev xvfb xauth
  fonts-dejavu-core fonts-liberation2 parallel openbox xdotool
  clang-format dpkg-dev desktop-file-utils appstream
)

vinkor_install_missing() {
  local missing=() p
  for p in "${vinkor_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
