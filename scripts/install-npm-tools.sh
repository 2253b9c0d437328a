#!/usr/bin/env bash
# Installs the npm packages the tests compare Quorvel with into BUILD_DIR/npm:
# the spintax library cnc-spintax (MIT), which the template agreement test
# runs with Node.js. Installs Debian's npm first when there is no npm at all.
# Safe to run again: it does nothing when the pinned version is there.
#
# usage: install-npm-tools.sh BUILD_DIR
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
prefix="$1/npm"
package=cnc-spintax
version=1.0.1

installed="$prefix/node_modules/$package/package.json"
if [ -f "$installed" ] && grep -q "\"version\": *\"$version\"" "$installed"; then
    echo "install-npm-tools: $package $version is installed"
    exit 0
fi

if ! command -v npm >/dev/null 2>&1; then
    echo "install-npm-tools: installing Debian's npm"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends npm
fi

mkdir -p "$prefix"
# A package.json of its own keeps npm from looking for one further up.
[ -f "$prefix/package.json" ] || echo '{"name": "quorvel-test-tools", "private": true}' > "$prefix/package.json"
npm install --prefix "$prefix" --no-audit --no-fund --save-exact "$package@$version"
echo "install-npm-tools: $package $version installed in $prefix"
