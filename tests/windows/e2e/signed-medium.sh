#!/bin/bash
# End to end: a medium carrying the launcher and the driver remover, imaged by the Linux support
# tool with a certificate of a throwaway authority and its time-stamp server. The image's programs
# are signed (SHA-256) and time-stamped, and verify against that authority, the author's folder is left as it was, the verifier finds the
# signed medium clean, warns of the unsigned one and fails a program changed after signing; the
# signed launcher and remover start under wine.
#   signed-medium.sh <Linux support> <laid-out medium> <EffacePiloteORVEXPCI.exe> <window_probe.exe> <folder for the screenshots>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
support=$(realpath "$1")
medium=$(realpath "$2")
remover=$(realpath "$3")
probe=$(realpath "$4")
shots=$5
source "$here/common.sh"
source "$here/test-authority.sh"
[ -x "$support" ] || fail "no Linux support tool at $support (the asan-ubsan build makes it)"
export LSAN_OPTIONS=suppressions=$here/../../sanitizers/lsan.supp:print_suppressions=0

work=$(mktemp -d)
server=
trap 'stop; [ -z "$server" ] || kill "$server"; rm -rf "$work"' EXIT
make_test_authority "$work"
python3 "$here/timestamp-server.py" "$work/timestamp.cnf" "$work/timestamp.port" &
server=$!
listening() { [ -s "$work/timestamp.port" ]; }
poll 5 listening || fail "the time-stamp server did not start"
author=$work/medium
cp -r "$medium" "$author"
cp "$remover" "$author/OrvexPCI/"
programs=$(cd "$author" && find . -name '*.exe' | sed 's|^\./||' | sort)
[ "$(wc -l <<<"$programs")" -ge 3 ] || fail "too few Windows programs on the medium: $programs"
before=$(cd "$author" && find . -type f -exec sha256sum {} + | sort)

# --- Unsigned: one warning per program.
report=$("$support" verifier "$author") || fail "the unsigned medium has errors: $report"
for p in $programs; do
  grep -qF "${p//\//\\} : programme Windows sans signature" <<<"$report" ||
    fail "no windows-unsigned warning for $p in: $report"
done
! "$support" verifier --strict "$author" >/dev/null || fail "--strict passed an unsigned medium"

# --- Signed into the image, the password from the environment, then from a file.
NORDALE_PFX=$(cat "$work/password.txt") "$support" image "$author" "$work/signe.iso" \
  --signer "$work/signer.pfx" --mot-de-passe-variable NORDALE_PFX \
  --horodatage "http://127.0.0.1:$(cat "$work/timestamp.port")/" >"$work/image.txt" 2>&1 ||
  fail "support image --signer failed: $(cat "$work/image.txt")"
! grep -q windows-unsigned "$work/image.txt" || fail "image warned of what it signs: $(cat "$work/image.txt")"
"$support" image "$author" "$work/fichier.iso" --signer "$work/signer.pfx" \
  --mot-de-passe-fichier "$work/password.txt" >"$work/image2.txt" 2>&1 ||
  fail "support image --signer with a password file failed: $(cat "$work/image2.txt")"
[ "$(cd "$author" && find . -type f -exec sha256sum {} + | sort)" = "$before" ] ||
  fail "support image changed the author's folder"
! "$support" image "$author" "$work/faux.iso" --signer "$work/signer.pfx" >"$work/image3.txt" 2>&1 ||
  fail "signed without the certificate's password"

signed=$work/signe
xorriso -no_rc -osirrox on -indev "$work/signe.iso" -extract / "$signed" >/dev/null 2>&1 ||
  fail "the image cannot be extracted"
for p in $programs; do
  osslsigncode verify -CAfile "$work/authority.crt" -TSA-CAfile "$work/authority.crt" \
    -in "$signed/$p" >"$work/verify.txt" 2>&1 ||
    fail "$p does not verify against the test authority: $(cat "$work/verify.txt")"
  grep -q "Message digest algorithm  : SHA256" "$work/verify.txt" || fail "$p: not SHA-256"
  grep -q "Timestamp Server Signature verification: ok" "$work/verify.txt" ||
    fail "$p: not time-stamped: $(cat "$work/verify.txt")"
done
report=$("$support" verifier --strict "$signed") || fail "the signed medium is not clean: $report"

# --- A program changed after signing: an error, as Windows would refuse it.
tampered=$work/modifie
cp -r "$signed" "$tampered"
printf 'X' | dd of="$tampered/Install.exe" bs=1 seek=4096 conv=notrunc status=none
if report=$("$support" verifier "$tampered"); then fail "a changed program passed: $report"; fi
grep -qF "erreur: Install.exe : sa signature Authenticode ne correspond pas" <<<"$report" ||
  fail "no windows-signature-invalid error for Install.exe in: $report"
[ "$(grep -c windows-signature-invalid <<<"$report")" = 1 ] || fail "more than Install.exe: $report"

# --- The signed programs start under wine.
(cd "$signed" && exec wine Install.exe) >/dev/null 2>&1 &
pid=$!
client " NORDALE - Installations"
take
save "signed-launcher"
kill "$pid"
wait "$pid" 2>/dev/null || true
wine "$signed/OrvexPCI/$(basename "$remover")" >/dev/null 2>&1 &
pid=$!
client " Effacement du pilote ORVEX-PCI"
take
save "signed-remover"
echo "PASS: $(paste -sd ' ' <<<"$programs") signed, verified against the test authority and started"
