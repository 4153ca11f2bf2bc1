# Debian packages the module needs to build and test; installed when missing.
HAL_DEB_PACKAGES=(cmake g++ make libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux)

hal_install_deps() {
  local missing=()
  for p in "${HAL_DEB_PACKAGES[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Please install these Debian packages: ${missing[*]}" >&2
    return 1
  fi
}
