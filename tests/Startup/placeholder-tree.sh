#!/usr/bin/env bash
# The placeholder tree: made from a tour of the game and the sound names of its code, it holds a
# file for each picture, sound, song, cinematic and font the game asks for; the game started on it
# finds them, the play-through's route played on the whole tree finds every picture, sound, video
# and font it asks for, and a newcomer's first minute plays on it headless: Start, Go, the opening
# cinematic to its end by itself, the first location, a remark. The grounds outline the areas
# that the real art shows by what it draws there.
set -euo pipefail
maker=$1
game=$2
newcomer=$3
playthrough=$4
scripts=$(cd "$(dirname "$0")/../../Scripts" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree

started=$(date +%s%N)
"$maker" "$tree" >"$work/maker.out"
echo "placeholder-tree: the tree took $((($(date +%s%N) - started) / 1000000)) ms"
for file in Assets/Misc/quorvel_logo.png Assets/UI/InGame/Inventory/inventory_main.png \
  Assets/SceneAssets/InGameScene/Scene1/scene1.png Assets/Fonts/im-fell-great-primer.roman.ttf \
  Audio/Music/TZ_ch1_homescreensong.mp3 Audio/Music/TZ_ch1_ingamesong1.mp3 \
  Audio/Sound/Ambience/ambience_forest_01.ogg; do
  [ -s "$tree/$file" ] || { echo "placeholder-tree: the tree lacks $file" >&2; cat "$work/maker.out" >&2; exit 1; }
done
# What only the album, the combine window and the hint window show, which the route reaches in
# part or not at all.
album=Assets/UI/InGame/Album
for file in $album/ImageFrame_01.png $album/ImageFrame_02.png $album/ImageFrame_03.png $album/PaperClip_01.png \
  $album/PaperClip_02.png $album/Tape_13.png $album/PhotoAlbum_Page6.png $album/Button_CloseUp_ZoomOut_Normal.png \
  Assets/LUT/AlbumPhotoLUT.png Assets/UI/InGame/Combine/Button_CloseUp_X_Normal.png \
  Assets/UI/InGame/Hints/scene53_hint6.png Assets/UI/InGame/Hints/scene23_hint1_cb.png; do
  [ -s "$tree/$file" ] || { echo "placeholder-tree: the tree lacks $file" >&2; exit 1; }
done
for number in 1 2 3 4 5; do
  for file in "Assets/Videos/cinematic_0$number.ogv" "Audio/Cinematic/cinematic_0$number.mp3"; do
    [ -s "$tree/$file" ] || { echo "placeholder-tree: the tree lacks $file" >&2; exit 1; }
  done
done
# Each sound name the game's code writes out, where the sound catalogue looks for it: a file of
# either sound folder whose name up to its first dot is the sound's name.
grep -rhoE '"(sfx|ambience)_[a-z0-9_]+"' "$scripts" | tr -d '"' | sort -u >"$work/named.txt"
find "$tree/Audio/Sound/SFX" "$tree/Audio/Sound/Ambience" -maxdepth 1 -type f \
  \( -name '*.wav' -o -name '*.ogg' -o -name '*.mp3' \) -printf '%f\n' | sed 's/\..*//' | sort -u >"$work/sounds.txt"
if comm -23 "$work/named.txt" "$work/sounds.txt" | grep .; then
  echo "placeholder-tree: the tree lacks these sounds the game's code names" >&2
  exit 1
fi
# A name put together at run time is found by no reading of the code, only by a tour that happens
# to reach it: the game writes each of its sound names out whole.
if grep -rnE '"(sfx|ambience)_[a-z0-9_]*"[[:space:]]*\+' "$scripts"; then
  echo "placeholder-tree: a sound name is put together at run time; write out its names instead" >&2
  exit 1
fi
# Scene 1's two exits and scene 14's car, which takes the car keys.
grounds=$tree/Assets/SceneAssets/InGameScene
for expected in "Scene1/scene1.png exit 2" "Scene14/scene14.png item 1"; do
  read -r picture kind count <<<"$expected"
  found=$("$newcomer" outlines "$grounds/$picture" "$kind" | wc -l)
  [ "$found" -eq "$count" ] || {
    echo "placeholder-tree: $picture outlines $found areas of the kind $kind, not $count" >&2
    exit 1
  }
done
if find "$tree" -name '*.partial' | grep .; then
  echo "placeholder-tree: half-written files were left behind" >&2
  exit 1
fi

(cd "$tree" && SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_DATA_HOME="$work/data" \
  timeout -s TERM 6 "$game" >"$work/run.log" 2>&1) || [ $? -eq 124 ]
for missing in "quorvel_logo.png" "Can't load font" "not in sound data" "NewSound == null" "has no sound to play" \
  "texture is null"; do
  if grep -F "$missing" "$work/run.log"; then
    echo "placeholder-tree: the game started on the tree misses something ($missing)" >&2
    exit 1
  fi
done

# Its save folder in memory where there is one: durable writes are not what is checked here.
scratch=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch=/dev/shm
TMPDIR=$scratch RANGER_PLAYTHROUGH_TREE=$tree "$playthrough" >"$work/playthrough.out" 2>&1 || {
  grep -E 'lacks|Failure|FAILED' "$work/playthrough.out" >&2
  echo "placeholder-tree: the play-through's route on the whole tree fails" >&2
  exit 1
}

"$newcomer" path "$tree" 1280 720 >"$work/path.txt" || { echo "placeholder-tree: the newcomer's path does not play" >&2; exit 1; }
grep -q '^hotspot ' "$work/path.txt" || { cat "$work/path.txt" >&2; exit 1; }
echo "placeholder-tree: passed"
