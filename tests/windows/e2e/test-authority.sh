# Sourced, never run: make_test_authority <folder> makes there a throwaway certificate authority
# (authority.crt) and a code-signing certificate it issued, in signer.pfx, whose password is in
# password.txt. Nothing of it outlives the test's folder.
make_test_authority() {
  local d=$1
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Autorite de test NORDALE" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign" \
    -keyout "$d/authority.key" -out "$d/authority.crt" 2>/dev/null
  openssl req -newkey rsa:2048 -nodes -subj "/CN=NORDALE (test)" -keyout "$d/signer.key" \
    -out "$d/signer.csr" 2>/dev/null
  printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' \
    >"$d/signer.ext"
  openssl x509 -req -days 2 -in "$d/signer.csr" -CA "$d/authority.crt" -CAkey "$d/authority.key" \
    -CAcreateserial -extfile "$d/signer.ext" -out "$d/signer.crt" 2>/dev/null
  openssl rand -hex 16 >"$d/password.txt"
  openssl pkcs12 -export -inkey "$d/signer.key" -in "$d/signer.crt" -certfile "$d/authority.crt" \
    -passout "file:$d/password.txt" -out "$d/signer.pfx"
}
