# Sourced, never run: make_test_authority <folder> makes there a throwaway certificate authority
# (authority.crt), a code-signing certificate it issued, in signer.pfx, whose password is in
# password.txt, and a time-stamping one with the configuration of `openssl ts` that answers with
# it (timestamp.cnf). Nothing of it outlives the test's folder.
make_test_authority() {
  local d=$1
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Autorite de test NORDALE" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign" \
    -keyout "$d/authority.key" -out "$d/authority.crt" 2>/dev/null
  issue() {  # <name> <CN> <extended key usage>
    openssl req -newkey rsa:2048 -nodes -subj "/CN=$2" -keyout "$d/$1.key" -out "$d/$1.csr" 2>/dev/null
    printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=%s\n' "$3" \
      >"$d/$1.ext"
    openssl x509 -req -days 2 -in "$d/$1.csr" -CA "$d/authority.crt" -CAkey "$d/authority.key" \
      -CAcreateserial -extfile "$d/$1.ext" -out "$d/$1.crt" 2>/dev/null
  }
  issue signer "NORDALE (test)" codeSigning
  issue timestamp "Horodatage de test" critical,timeStamping
  openssl rand -hex 16 >"$d/password.txt"
  openssl pkcs12 -export -inkey "$d/signer.key" -in "$d/signer.crt" -certfile "$d/authority.crt" \
    -passout "file:$d/password.txt" -out "$d/signer.pfx"
  echo 01 >"$d/timestamp.serial"
  cat >"$d/timestamp.cnf" <<END
[ tsa ]
default_tsa = test
[ test ]
serial = $d/timestamp.serial
signer_cert = $d/timestamp.crt
signer_key = $d/timestamp.key
certs = $d/authority.crt
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256, sha384, sha512, sha1
accuracy = secs:1
ess_cert_id_alg = sha256
END
}
