#!/usr/bin/env bash
# What a distribution would look at in the .deb `make package` just built: its size, its
# dependencies, lintian's word on it, and whether its contents, unpacked, start.
set -euo pipefail
build=${1:-build}
deb=$(ls -t "$build"/package/gladwhirl_*.deb | head -n 1)
echo "== $deb ($(du -h "$deb" | cut -f1))"
dpkg-deb --field "$deb" Installed-Size Depends
echo "== lintian"
# Errors and warnings fail; the remaining information tags are explained in
# packaging/lintian-notes.md.
lintian --display-info --pedantic --fail-on error,warning "$deb"
echo "== unpacked contents start"
GW_DEB="$deb" /usr/bin/python3 tests/e2e/install_test.py "$build/gladwhirl" PackageTest
