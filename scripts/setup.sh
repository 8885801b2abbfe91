# Shared by ./play and ./check, which source it from the project's folder.

# install_packages LAST_SECTION: installs what is missing from scripts/packages.txt, up to the end of that section.
install_packages() {
    local missing=() package as_root=()
    for package in $(awk -v last="# $1" '/^#/ { if (done) exit; done = ($0 == last); next } NF' scripts/packages.txt); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing the Debian packages that are missing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" >/dev/null
    ninja -C "$folder" "$@"
}

# install_node_packages SOURCE FOLDER: installs the exact node packages that SOURCE's lock file names into FOLDER,
# unless FOLDER already has them.
install_node_packages() {
    local source=$1 folder=$2 as_root=()
    if ! command -v npm >/dev/null; then
        echo "Installing the Debian package that is missing: npm"
        [ "$(id -u)" = 0 ] || as_root=(sudo)
        "${as_root[@]}" apt-get update -qq
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm
    fi
    mkdir -p "$folder"
    cmp -s "$source/package-lock.json" "$folder/package-lock.json" && [ -d "$folder/node_modules" ] && return 0
    cp "$source/package.json" "$source/package-lock.json" "$source/.npmrc" "$folder/"
    (cd "$folder" && npm ci --silent)
}
