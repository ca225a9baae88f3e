#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine (as root), else says
# which apt-get line to run. Sourced by ./run and ./test.
set -euo pipefail
MDCALC_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
                 fonts-wine poppler-utils ccache xvfb openbox xdotool locales)
missing=()
for p in "${MDCALC_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" = 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  else
    echo "Missing packages. Run as root:"
    echo "  apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

# The tests run the program under decimal-comma and Turkish locales as well as C.
MDCALC_LOCALES=(de_DE.UTF-8 tr_TR.UTF-8 fr_FR.UTF-8)
have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf8$/utf-8/')
absent=()
for l in "${MDCALC_LOCALES[@]}"; do
  grep -qx "$(echo "$l" | tr '[:upper:]' '[:lower:]')" <<<"$have" || absent+=("$l")
done
if ((${#absent[@]})); then
  if [ "$(id -u)" = 0 ]; then
    echo "Generating locales: ${absent[*]}"
    for l in "${absent[@]}"; do
      grep -qx "$l UTF-8" /etc/locale.gen 2>/dev/null ||
        sed -i "s/^# *$l UTF-8\$/$l UTF-8/" /etc/locale.gen 2>/dev/null || true
      grep -qx "$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$l UTF-8" >>/etc/locale.gen
    done
    locale-gen >/dev/null
  else
    echo "Missing locales. Run as root:"
    for l in "${absent[@]}"; do echo "  sed -i 's/^# *$l UTF-8\$/$l UTF-8/' /etc/locale.gen"; done
    echo "  locale-gen"
    exit 1
  fi
fi
