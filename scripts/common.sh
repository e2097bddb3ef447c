# Shared by the scripts of this folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs what is missing of the given groups of packages.txt.
install_packages() {
    local group package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that the equivalents of scripts/packages.txt are installed." >&2
        return
    fi
    while read -r group package; do
        [[ " $* " == *" $group "* ]] || continue
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Generates the locale, such as cs_CZ.UTF-8, when the system lacks it: the tests run where the users are.
generate_locale() {
    local name=$1 as_root=()
    locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | grep -qxF "$(tr '[:upper:]' '[:lower:]' <<<"${name/UTF-8/utf8}")" && return
    echo "Generating the locale $name" >&2
    ((EUID == 0)) || as_root=(sudo)
    if grep -q "^# *$name UTF-8" /etc/locale.gen; then
        "${as_root[@]}" sed -i "s/^# *\($name UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$name UTF-8" /etc/locale.gen; then
        echo "$name UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${as_root[@]}" locale-gen >&2
}

# build <preset> <with tests: ON or OFF> [target...]
build() {
    local preset=$1 tests=$2
    shift 2
    cmake -S "$root" --preset "$preset" -DBUILD_TESTING="$tests" --log-level=WARNING >/dev/null
    cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}
