# Shared by the project's commands. Source it with the repository root as the working folder.

# Installs whatever packages.txt lists and the machine lacks.
install_missing_packages() {
    local package missing=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(grep -vE '^\s*(#|$)' packages.txt)
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        echo "Some packages are missing; sudo will ask for your password to install them." >&2
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_missing_packages
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
