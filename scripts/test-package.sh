#!/usr/bin/env bash
# shellcheck disable=SC2016  # dpkg-query formats and the window's inner script are literal
# Builds the Debian package and tries it on a clean machine: a minimal Debian 12 root
# made with debootstrap, where apt-get installs the package with what it declares and
# nothing else. There the headless command runs on the worked example and on the example
# project (summary, reports, DXF) and the window starts under xvfb-run; then the root is
# removed. Run by hand, as root, before a release: it takes minutes and fetches from
# Debian's archive (ZV_MIRROR, default http://deb.debian.org/debian). ZV_BAZA names a
# root made earlier with debootstrap --variant=minbase bookworm, to copy instead.
set -euo pipefail
cd "$(dirname "$0")/.."
MIRROR=${ZV_MIRROR:-http://deb.debian.org/debian}

korak() { printf '\n==> %s\n' "$*"; }
greska() { printf 'test-package: %s\n' "$*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || greska "run as root (debootstrap and chroot need it)"

korak "Tools"
bash scripts/deps.sh
NEDOSTAJE=()
for p in debootstrap lintian appstream devscripts dpkg-dev binutils xvfb xauth x11-utils unzip python3-ezdxf python3-pil; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || NEDOSTAJE+=("$p")
done
if [ ${#NEDOSTAJE[@]} -gt 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${NEDOSTAJE[@]}"
fi

korak "Package"
# The archive's times come from the changelog's last entry, so the package's bytes do not
# depend on the day it is built.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l instalacija/changelog -STimestamp)
export SOURCE_DATE_EPOCH
cmake -S . -B build-pkg -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DZELVARINTA_TESTS=OFF -DZELVARINTA_BENCH=OFF > /dev/null
cmake --build build-pkg -j"$(nproc)" > /dev/null
rm -f build-pkg/zelvarinta_*.deb
(cd build-pkg && cpack -G DEB > /dev/null)
DEB=$(ls build-pkg/zelvarinta_*.deb)
VERZIJA=$(dpkg-deb -f "$DEB" Version)
echo "$DEB: $(stat -c %s "$DEB") bytes, Installed-Size $(dpkg-deb -f "$DEB" Installed-Size) KiB"
dpkg-deb -f "$DEB" Depends Recommends

korak "Hardening"
BINARNE=$(mktemp -d)
dpkg-deb -x "$DEB" "$BINARNE"
for program in zelvarinta zelvarinta-cli; do
  # Control-flow protection needs every object linked in to carry it, Debian 12's C
  # runtime does not: it is asked of the compiler, not checked here.
  hardening-check --nocfprotection "$BINARNE/usr/bin/$program" || greska "$program is not hardened"
  readelf -S "$BINARNE/usr/bin/$program" | grep -q '\.comment' && greska "$program keeps its .comment section"
done
rm -rf "$BINARNE"
echo "both programs: PIE, stack protector, FORTIFY, RELRO, BIND_NOW; no .comment"

korak "lintian"
lintian -I --pedantic --fail-on error,warning "$DEB" || greska "lintian reports errors or warnings"
echo "lintian: no error, no warning (the I: and P: lines above are information and pedantic notes)"

RADNA=$(mktemp -d /var/tmp/zelvarinta-paket.XXXXXX)
KORIJEN=$RADNA/korijen
pocisti() {
  mountpoint -q "$KORIJEN/proc" 2>/dev/null && umount "$KORIJEN/proc"
  rm -rf --one-file-system "$RADNA"
}
trap pocisti EXIT

korak "AppStream"
dpkg-deb -x "$DEB" "$RADNA/sadrzaj"
appstreamcli validate --no-net "$RADNA/sadrzaj/usr/share/metainfo/hr.zelvarinta.Zelvarinta.metainfo.xml"

if [ -n "${ZV_BAZA:-}" ]; then
  # A root debootstrapped earlier, copied, for repeated runs while working on the package.
  korak "Minimal Debian 12 root (a copy of $ZV_BAZA)"
  cp -a "$ZV_BAZA" "$KORIJEN"
else
  korak "Minimal Debian 12 root (debootstrap --variant=minbase bookworm, $MIRROR)"
  debootstrap --variant=minbase bookworm "$KORIJEN" "$MIRROR" > "$RADNA/debootstrap.log" 2>&1 ||
    { tail -20 "$RADNA/debootstrap.log"; greska "debootstrap failed"; }
fi
cp /etc/resolv.conf "$KORIJEN/etc/resolv.conf"
mount -t proc proc "$KORIJEN/proc"
u_korijenu() { chroot "$KORIJEN" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
u_korijenu dpkg-query -W -f='${Package}\n' | sort > "$RADNA/prije.txt"
PRIJE=$(wc -l < "$RADNA/prije.txt")
echo "packages in the root: $PRIJE"

korak "apt-get install --no-install-recommends ./$(basename "$DEB") (Depends only)"
cp "$DEB" "$KORIJEN/root/"
u_korijenu apt-get update -qq
u_korijenu sh -c "cd /root && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ./$(basename "$DEB")" \
  > "$RADNA/apt.log" 2>&1 || { tail -30 "$RADNA/apt.log"; greska "apt-get install failed"; }
u_korijenu dpkg-query -W -f='${Package}\n' | sort > "$RADNA/poslije.txt"
POSLIJE=$(wc -l < "$RADNA/poslije.txt")
echo "installed zelvarinta $(u_korijenu dpkg-query -W -f='${Version}' zelvarinta) with $((POSLIJE - PRIJE - 1)) dependencies:"
comm -13 "$RADNA/prije.txt" "$RADNA/poslije.txt" | grep -vx zelvarinta | tr '\n' ' ' | fmt -w 92 | sed 's/^/    /'

u_korijenu test -f /usr/share/mime/application/x-zelvarinta-projekt.xml ||
  greska "shared-mime-info did not take the type of project files"
echo "project files (*.zelvarinta): application/x-zelvarinta-projekt"

korak "Headless command"
I=/root/izlaz
u_korijenu mkdir -p $I
for program in zelvarinta-cli zelvarinta; do
  ispis=$(u_korijenu "$program" --version)
  echo "$program --version: $ispis"
  [ "$ispis" = "Zelvarinta $VERZIJA" ] || greska "$program --version does not say Zelvarinta $VERZIJA"
done
u_korijenu zelvarinta --help | grep -q '^Upotreba: zelvarinta ' ||
  greska "zelvarinta --help without a display does not print the usage"
echo "zelvarinta --help: the usage, without a display"
PRIMJERI=/usr/share/doc/zelvarinta/examples
u_korijenu sh -c "echo '{}' | zelvarinta-cli --docx $I/primjer.docx --dxf $I/primjer.dxf" > "$RADNA/primjer.txt"
sed 's/^/    /' "$RADNA/primjer.txt"
grep -qx 'Usvojeno: 16 krakova × 3 opsega = 48 kom' "$RADNA/primjer.txt" ||
  greska "the worked example's summary lacks its layout of 16 rails x 3 studs"
u_korijenu zelvarinta-cli --docx $I/kat/ --dxf $I/kat/ --project-report $I/kat.docx \
  $PRIMJERI/kat.zelvarinta > "$RADNA/kat.txt"
echo "    kat.zelvarinta: $(grep -c '^=== ' "$RADNA/kat.txt") columns summarised"
grep '^=== \|^Usvojeno\|^Armatura za proboj nije\|^NE ZADOVOLJAVA' "$RADNA/kat.txt" | sed 's/^/    /'

u_korijenu zelvarinta-cli --json $PRIMJERI/kat.zelvarinta > "$RADNA/kat-korijen.jsonl"
build-pkg/cli/zelvarinta-cli --json examples/kat.zelvarinta > "$RADNA/kat-domacin.jsonl"
cmp -s "$RADNA/kat-korijen.jsonl" "$RADNA/kat-domacin.jsonl" ||
  greska "the installed program's --json of kat.zelvarinta differs from the build's"
echo "    --json of kat.zelvarinta: the same bytes as the build's on this machine"

korak "Files written in the root, read on the host"
(
  cd "$KORIJEN$I"
  for f in primjer.docx kat.docx kat/*.docx; do
    unzip -tq "$f" > /dev/null || greska "$f is not a sound archive"
    echo "    $f: $(stat -c %s "$f") bytes, archive sound"
  done
  for f in primjer.dxf kat/*.dxf; do
    /usr/bin/python3 -c 'import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); print(len(d.modelspace()), "entities")' "$f" \
      > "$RADNA/dxf.txt" || greska "$f is not read by ezdxf"
    echo "    $f: $(stat -c %s "$f") bytes, ezdxf reads $(cat "$RADNA/dxf.txt")"
  done
)

# The window in the root on a virtual display of the host: after a few seconds it must
# still run, with the project's name in a window title; a picture of the screen is kept.
prozor() {
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    cp "$XAUTHORITY" "$1/root/.Xauthority"
    mkdir -p -m 700 "$1/run/user/0"
    chroot "$1" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" \
      XAUTHORITY=/root/.Xauthority XDG_RUNTIME_DIR=/run/user/0 QT_QPA_PLATFORM=xcb \
      zelvarinta "$2" > "$3" 2>&1 &
    pid=$!
    sleep 6
    xwininfo -root -tree > "$3.prozori"
    /usr/bin/python3 -c "import sys; from PIL import ImageGrab; ImageGrab.grab(xdisplay=sys.argv[1]).save(sys.argv[2])" \
      "$DISPLAY" "$4"
    kill -0 $pid || { wait $pid; echo "    exited with $?"; exit 1; }
    kill $pid; wait $pid || true' _ "$KORIJEN" "$1" "$RADNA/prozor.txt" "$2"
  grep -F "\"$(basename "$1") - Zelvarinta" "$RADNA/prozor.txt.prozori" | sed 's/^ */    window: /' | grep . ||
    { cat "$RADNA/prozor.txt.prozori"; return 1; }
  echo "    screen: $2"
}
korak "Window under xvfb-run (Depends only)"
prozor $PRIMJERI/kat.zelvarinta build-pkg/test-package-prozor.png ||
  { cat "$RADNA/prozor.txt"; greska "the window did not start"; }
sed 's/^/    stderr: /' "$RADNA/prozor.txt"

korak "Recommends: $(dpkg-deb -f "$DEB" Recommends)"
# shellcheck disable=SC2046
u_korijenu env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  $(dpkg-deb -f "$DEB" Recommends | tr -d ',') > "$RADNA/apt2.log" 2>&1 ||
  { tail -30 "$RADNA/apt2.log"; greska "installing the recommended packages failed"; }
for f in Calibri Arial; do echo "    $f -> $(u_korijenu fc-match "$f")"; done
u_korijenu fc-match Calibri | grep -q Carlito || greska "Calibri is not rendered with Carlito"
prozor $PRIMJERI/kat.zelvarinta build-pkg/test-package-prozor-preporuke.png ||
  { cat "$RADNA/prozor.txt"; greska "the window did not start"; }
sed 's/^/    stderr: /' "$RADNA/prozor.txt"

korak "Done"
echo "zelvarinta $VERZIJA installed in a minimal Debian 12 root ($((POSLIJE - PRIJE - 1)) dependencies), the headless"
echo "command wrote the worked example's and the example project's reports and DXF, the window started."
echo "Removing $RADNA."
