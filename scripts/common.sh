# What ./play and ./check share: the Debian packages and the way to build. Sourced, with $root set.

build_packages=(
    ccache clang-16 cmake mold ninja-build pkgconf openjdk-17-jdk-headless fonts-lxgw-wenkai
    libbenchmark-dev libboost1.81-dev libcairo2-dev libcurl4-openssl-dev libfmt-dev libgmock-dev libgtest-dev
    libpugixml-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libsqlite3-dev libssl-dev
    libjpeg-dev libpng-dev nlohmann-json3-dev
)
check_packages=(clang-format-16 libclang-rt-16-dev llvm-16 xauth xdotool xvfb)

# Without this, ccache keeps nothing that uses a precompiled header.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}
# Paths inside the checkout are hashed as relative ones, so that two checkouts share one cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

die() {
    echo "bxxl: $*" >&2
    exit 1
}

# install_missing PACKAGE...
install_missing() {
    command -v dpkg-query >/dev/null || return 0 # not Debian: the build names whatever it lacks
    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status}:${Package} ' "$@" 2>/dev/null) || true
    for package; do
        [[ " $installed" == *" installed:$package "* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "install these packages first: ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
    "${apt[@]}" update >&2 </dev/null || true # one unreachable source need not stop the install
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2 </dev/null ||
        die "could not install: ${missing[*]}"
}

# build PRESET [TARGET...]: silent when there is nothing to do. A second build of the same preset waits for the first.
build() {
    local preset=$1 folder=$root/build/$1
    shift
    mkdir -p "$folder"
    (
        flock 9
        [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING || exit
        ninja -C "$folder" ${BXXL_JOBS:+-j "$BXXL_JOBS"} "$@" | sed -uE '/^ninja: (Entering|no work)|Re-checking globbed/d'
    ) 9>"$folder/.lock" >&2 </dev/null || die "the $preset build failed"
}
