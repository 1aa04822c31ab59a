#!/bin/sh
# The RPM package holds what the .deb holds, names the libraries it needs, and rpmlint finds no error.
#   rpm_package_test.sh PACKAGE.rpm PACKAGE.deb SOURCE_DIR
set -eu
rpm_file=$1
deb=$2
source_dir=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

[ -f "$rpm_file" ] || { echo "FAILED: no package at $rpm_file" >&2; exit 1; }
echo "== $rpm_file"

echo "== rpmlint"
# rpmlint exits non-zero for errors only; its warnings are printed for the reader.
rpmlint -r "$source_dir/packaging/talven.rpmlintrc" "$rpm_file" || fail "rpmlint reports errors"

echo "== the same files as the .deb"
# Files and links only (each package lists its folders its own way); a path may hold blanks.
rpm -qlvp "$rpm_file" 2>/dev/null | grep -E '^[-l]' | sed -E 's/^([^ ]+ +){8}//' | sort >"$scratch/rpm-files"
dpkg-deb -c "$deb" | grep -E '^[-l]' | sed -E 's/^([^ ]+ +){5}\.//' | sort >"$scratch/deb-files"
if ! diff "$scratch/deb-files" "$scratch/rpm-files"; then
  fail "the two packages install different files"
fi

echo "== what it needs"
rpm -qp --requires "$rpm_file" 2>/dev/null >"$scratch/requires"
for library in libQt6Widgets.so.6 libQt6Core.so.6 libsqlite3.so.0 libxml2.so.2; do
  grep -q "^$library" "$scratch/requires" || fail "the package does not require $library"
done
version=$(rpm -qp --queryformat '%{VERSION}' "$rpm_file" 2>/dev/null)
[ "$version" = "$(dpkg-deb -f "$deb" Version)" ] || fail "the package's version $version differs from the .deb's"
rpm -qp --changelog "$rpm_file" 2>/dev/null | grep -q -- "- $version" ||
  fail "the change history has no entry of version $version"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "the RPM package is complete"
