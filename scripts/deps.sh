# Debian packages the module needs to build and test; installed when missing.
HAL_DEB_PACKAGES=(cmake g++ make libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev tmux locales)

# The locale with a decimal comma that the tests switch to, to show that
# numbers are written and read the same whatever the user's locale.
HAL_COMMA_LOCALE=de_DE.UTF-8

hal_install_deps() {
  local missing=()
  for p in "${HAL_DEB_PACKAGES[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
      apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" || return 1
    elif command -v sudo >/dev/null 2>&1; then
      sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" || return 1
    else
      echo "Please install these Debian packages: ${missing[*]}" >&2
      return 1
    fi
  fi
  hal_provide_comma_locale
}

# Generates the comma locale when it is missing and this runs as root;
# otherwise the tests that need it are skipped.
hal_provide_comma_locale() {
  local wanted=${HAL_COMMA_LOCALE%%.*}
  if locale -a 2>/dev/null | grep -qiE "^${wanted}\.utf-?8\$"; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ] || ! command -v localedef >/dev/null 2>&1; then
    echo "Note: no ${HAL_COMMA_LOCALE} locale; the tests that need a decimal comma are skipped" >&2
    return 0
  fi
  echo "Generating the ${HAL_COMMA_LOCALE} locale"
  localedef -i "$wanted" -f UTF-8 "$HAL_COMMA_LOCALE" ||
    echo "Note: ${HAL_COMMA_LOCALE} could not be generated; the tests that need it are skipped" >&2
  return 0
}
