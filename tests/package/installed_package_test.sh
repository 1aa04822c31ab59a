#!/bin/sh
# The built package, installed as a user's machine would get it: unpacked into a scratch root (no root
# rights needed, nothing outside the folder touched), its programs started from there.
#   installed_package_test.sh PACKAGE.deb SOURCE_DIR
# SOURCE_DIR is the project, whose data/ folder lists the files the package must ship.
set -eu
deb=$1
source_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

[ -f "$deb" ] || { echo "FAILED: no package at $deb" >&2; exit 1; }
echo "== $deb"
dpkg-deb -x "$deb" "$root"

echo "== lintian"
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"
desktop-file-validate "$root/usr/share/applications/talven.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/ru.talven.Talven.metainfo.xml" ||
  fail "the AppStream description is not valid"

echo "== what the package installs"
for file in usr/bin/talven usr/bin/talven-cli usr/share/icons/hicolor/scalable/apps/talven.svg \
  "usr/share/talven/Перечень льготных профессий - Руководство пользователя.pdf"; do
  [ -s "$root/$file" ] || fail "the package lacks $file"
done
# Every shipped data file, in whatever folder of data/ it lies: nobody has to name a new one here.
(cd "$source_dir/data" && find . -path ./manual -prune -o -type f -print) | while read -r file; do
  cmp -s "$source_dir/data/$file" "$root/usr/share/talven/$file" || echo "$file"
done >"$scratch/missing"
[ ! -s "$scratch/missing" ] || fail "data files missing or different in /usr/share/talven: $(cat "$scratch/missing")"
for program in talven talven-cli; do
  ! ldd "$root/usr/bin/$program" | grep "not found" || fail "$program needs a library nobody provides"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libsqlite3-0 libxml2 qt6-qpa-plugins; do
  echo "$depends" | grep -q "\\b$package\\b" || fail "the package does not depend on $package: $depends"
done
version=$(dpkg-deb -f "$deb" Version)
history=$(zcat "$root/usr/share/doc/talven/changelog.gz" | head -n 1)
case "$history" in
  "talven ($version) "*) ;;
  *) fail "the latest entry of the change history is not version $version: $history" ;;
esac

echo "== talven-cli from the installed files"
"$root/usr/bin/talven-cli" --help >"$scratch/help" || fail "talven-cli --help fails"
grep -q "lists" "$scratch/help" || fail "talven-cli --help names no commands"
# A file only the installed share folder has: found in the program folder after the first start,
# it shows that the data came from beside the executable and not from the tree it was built in.
echo "installed" >"$root/usr/share/talven/installed-marker.txt"
home="$scratch/home"
"$root/usr/bin/talven-cli" --home "$home" lists || fail "talven-cli --home DIR lists fails"
for file in installed-marker.txt perech-vemt.xsd perech-vemt-additional.xml professions.tsv \
  "Перечень льготных профессий - Руководство пользователя.pdf"; do
  [ -s "$home/$file" ] || fail "the first start did not copy $file into the program folder"
done

# Without --home the program folder is the user's own even where the executable's folder is
# writable, as /usr/bin is for root: an installed program keeps no database beside itself.
user="$scratch/user"
mkdir "$user"
env -u TALVEN_HOME HOME="$user" "$root/usr/bin/talven-cli" lists || fail "talven-cli lists fails without --home"
[ -s "$user/.local/share/talven/installed-marker.txt" ] || fail "the data files did not reach ~/.local/share/talven"
leftovers=$(ls -A "$root/usr/bin" | grep -v -x -e talven -e talven-cli || true)
[ -z "$leftovers" ] || fail "the program wrote beside its executable: $leftovers"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "the installed package works"
