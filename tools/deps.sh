#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages the game needs to build, when missing.
# Sourced by play.sh, test.sh and bench.sh; extra packages may be passed as
# arguments. It writes nothing on standard output.
set -euo pipefail

tessolina_need_packages() {
    # The linguist tools compile the translations; Qt's own translations put
    # its dialogs in the player's language; the image-format plugins read
    # WebP, TIFF and more when the game runs; TurboJPEG decodes the JPEGs.
    local wanted=(cmake g++ make pkg-config qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools
                  qt6-translations-l10n qt6-image-formats-plugins libturbojpeg0-dev "$@")
    local missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    # Standard output belongs to the caller (the benchmark's JSON, say): every
    # word about installing goes to standard error.
    if [ "$(id -u)" -eq 0 ]; then
        {
            echo "Installing: ${missing[*]}"
            apt-get update -qq
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
        } >&2
    else
        echo "Missing packages. Run:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}
