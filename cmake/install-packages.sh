#!/bin/sh
# Installs those Debian packages of a list that are missing, through sudo when not run as root.
set -eu

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see $1 for what the build needs." >&2
    exit 0
fi

missing=
for package in $(sed 's/#.*//' "$1"); do
    dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
        missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing:$missing"
as_root=
[ "$(id -u)" -eq 0 ] || as_root=sudo
$as_root apt-get update
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends $missing
