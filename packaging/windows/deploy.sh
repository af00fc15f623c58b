#!/usr/bin/env bash
# deploy.sh KIT BUILD DEST QML_DIR: lays out the portable program in DEST — the exe and its sound
# module, the DLLs, plugins and QML modules they load, and qt.conf — then takes out what the
# kit's helper copies whole but the program never loads.
set -euo pipefail
kit=$1 build=$2 dest=$3 qml=$4
rm -rf "$dest"
mkdir -p "$dest"
# The sound module first, so the helper follows its imports (Qt Multimedia) as well.
cp "$build/gladwhirl-sound.dll" "$dest/"
"$kit/share/win64-deploy.sh" "$build/gladwhirl.exe" "$dest" "$qml" >/dev/null

# The controls draw in the Basic style, set by the program; the other styles never load.
controls="$dest/qml/QtQuick/Controls"
for style in Fusion Imagine Material Universal Windows designer; do
  rm -rf "${controls:?}/$style"
done
# The helper copies QtQuick and QtQml with every module beneath them; the screens import none of
# these, and only these modules' plugins load the DLLs that go with them.
for module in QtQuick/Dialogs QtQuick/LocalStorage QtQuick/Particles QtQuick/NativeStyle \
  QtQuick/tooling QtQml/XmlListModel; do
  rm -rf "${dest:?}/qml/$module"
done
for dll in Qt6QuickDialogs2 Qt6QuickDialogs2QuickImpl Qt6QuickDialogs2Utils Qt6QmlLocalStorage \
  Qt6Sql Qt6QuickParticles Qt6QmlXmlListModel; do
  rm -f "$dest/$dll.dll"
done
# Pictures are PNG, which Qt Gui reads itself: no image-format plugins.
rm -rf "$dest/plugins/imageformats"
# Type descriptions are for tools, not for the running program.
find "$dest/qml" -name '*.qmltypes' -delete
echo "$(du -sh "$dest" | cut -f1) in $dest"
