#pragma once

#include <QByteArray>

#include <sodium.h>

#include <cstddef>

namespace patcher {

// An Ed25519 signature checked over a message that comes in pieces, so that
// a large file is never held whole for it. It accepts what a check of the
// whole message in one call accepts for a signer's own signatures, and
// refuses a little more: a scalar out of range, a key or first point off the
// curve, of small order or outside the prime-order group, and any signature
// whose equation holds only up to a small-order part.
class SignatureCheck
{
public:
    static constexpr int SignatureBytes = crypto_sign_BYTES;

    SignatureCheck(const QByteArray &signature, const QByteArray &publicKey);

    void add(const unsigned char *bytes, std::size_t count);
    // Whether the signature is the pieces' under the key; once, after the last piece.
    bool matches();

private:
    crypto_hash_sha512_state hash;
    unsigned char signature[crypto_sign_BYTES] = {};
    unsigned char key[crypto_sign_PUBLICKEYBYTES] = {};
    bool usable = false;
};

} // namespace patcher
