# Shared by the quick-start scripts: run as root or through sudo, and install from
# Debian's packages only what is not installed yet.

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# package_lists FILE...: the package names in the lists, without comments.
package_lists() {
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$@"
}

ensure_packages() {
    local missing=()
    local pkg
    for pkg in $(package_lists "$@"); do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

has_display() {
    [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]
}
