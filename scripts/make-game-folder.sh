#!/bin/sh
# Builds a throw-away game folder for trying the program and for its tests,
# from Debian's openarena-server and openarena-data packages:
#   <dir>/baseq3       OpenArena's archives (the maps among them), where the
#                      program's map search looks; the generated scripts go
#                      here too
#   <dir>/baseoa       OpenArena's pak0.pk3 and its server module: the engine
#                      takes a baseq3/pak0.pk3 for Quake III's own and refuses
#                      to start on another one
#   <dir>/baseq3/levelshots
#                      the maps' level pictures, taken out of the archives,
#                      where the program looks for a map's picture
#   <dir>/home         the engine's own home folder
#   <dir>/ioq3ded      runs the engine on this folder as Debian's
#                      openarena-server does (extra arguments follow)
#   <dir>/quake3.exe   the same, under the name the program's game-location
#                      check looks for
# Usage: scripts/make-game-folder.sh <dir>
set -eu

if [ $# -ne 1 ] || [ -z "$1" ]; then
    echo "usage: $0 <dir>" >&2
    exit 2
fi

engine=/usr/lib/ioquake3/ioq3ded
data=/usr/share/games/openarena/baseoa
module=/usr/lib/openarena-server/baseoa/qagamex86_64.so

mkdir -p "$1"
dir=$(cd "$1" && pwd)
mkdir -p "$dir/baseoa" "$dir/baseq3" "$dir/home"

found=0
for pk3 in "$data"/*.pk3; do
    [ -e "$pk3" ] || continue
    case "$(basename "$pk3")" in
        pak0.pk3) ln -sf "$pk3" "$dir/baseoa/" ;;
        *) ln -sf "$pk3" "$dir/baseq3/" ;;
    esac
    found=1
done
[ "$found" = 1 ] || echo "warning: no game archives in $data (install openarena-data)" >&2
# The level pictures, loose as a player who unpacked them would have them.
if command -v unzip >/dev/null 2>&1; then
    for pk3 in "$data"/*.pk3; do
        [ -e "$pk3" ] || continue
        unzip -qqoC "$pk3" 'levelshots/*.jpg' 'levelshots/*.tga' -d "$dir/baseq3" 2>/dev/null || true
    done
fi
if [ -e "$module" ]; then
    ln -sf "$module" "$dir/baseoa/"
fi

# The settings of Debian's openarena-server wrapper (OpenArena is a game of
# its own on the engine, and its clients speak protocol 71), on this folder.
# The folder's path is written into the wrapper quoted for the shell.
quoted=$(printf '%s' "$dir" | sed "s/'/'\\\\''/g")
cat > "$dir/ioq3ded" <<WRAPPER
#!/bin/sh
# Runs the game server on this folder.
exec $engine +set com_basegame baseoa +set fs_game baseq3 +set fs_basepath '$quoted' +set fs_homepath '$quoted/home' +set com_legacyprotocol 71 +set com_protocol 71 +set sv_master1 dpmaster.deathmask.net "\$@"
WRAPPER
chmod 755 "$dir/ioq3ded"
cp "$dir/ioq3ded" "$dir/quake3.exe"
chmod 755 "$dir/quake3.exe"

[ -x "$engine" ] || echo "warning: $engine is missing (install openarena-server)" >&2
echo "$dir"
