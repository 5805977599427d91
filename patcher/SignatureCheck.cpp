/*
 * Checks an Ed25519 signature over a message fed in pieces. The constructor tests the encodings
 * and starts a SHA-512 with R and the key, add feeds the message in its order, and matches ends
 * the hash and computes R anew from it. The running hash and the usable flag tie these calls
 * together, so one object serves one signature and one message.
 */
#include "patcher/SignatureCheck.h"

#include <cstring>

namespace patcher {

namespace {

constexpr std::size_t PointBytes = crypto_core_ed25519_BYTES;

// Whether the scalar's encoding is below the group's order.
bool canonicalScalar(const unsigned char *scalar)
{
    // The reduction takes 64 bytes, so the 32-byte scalar is padded with zeros at its high end. A
    // scalar below the order comes back unchanged; the order itself comes back as 0, differs and
    // is refused.
    unsigned char wide[crypto_core_ed25519_NONREDUCEDSCALARBYTES] = {};
    std::memcpy(wide, scalar, crypto_core_ed25519_SCALARBYTES);
    unsigned char reduced[crypto_core_ed25519_SCALARBYTES];
    crypto_core_ed25519_scalar_reduce(reduced, wide);
    return std::memcmp(reduced, scalar, sizeof reduced) == 0;
}

} // namespace

SignatureCheck::SignatureCheck(const QByteArray &signatureBytes, const QByteArray &publicKey)
{
    if (sodium_init() < 0 || signatureBytes.size() != crypto_sign_BYTES
        || publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return;
    std::memcpy(signature, signatureBytes.constData(), sizeof signature);
    std::memcpy(key, publicKey.constData(), sizeof key);
    // The signature is R, a point, then S, a scalar; the hash is of R, the
    // key and the message.
    usable = crypto_core_ed25519_is_valid_point(key) == 1
        && crypto_core_ed25519_is_valid_point(signature) == 1 && canonicalScalar(signature + PointBytes);
    crypto_hash_sha512_init(&hash);
    crypto_hash_sha512_update(&hash, signature, PointBytes);
    crypto_hash_sha512_update(&hash, key, sizeof key);
}

void SignatureCheck::add(const unsigned char *bytes, std::size_t count)
{
    crypto_hash_sha512_update(&hash, bytes, count);
}

bool SignatureCheck::matches()
{
    unsigned char digest[crypto_hash_sha512_BYTES];
    crypto_hash_sha512_final(&hash, digest);
    if (!usable)
        return false;
    // One answer per object: a later call returns false.
    usable = false;
    unsigned char h[crypto_core_ed25519_SCALARBYTES];
    crypto_core_ed25519_scalar_reduce(h, digest);
    // S·B − h·A must be R itself.
    unsigned char sB[PointBytes];
    unsigned char hA[PointBytes];
    unsigned char r[PointBytes];
    // Clamping would change bits of S and h and break the equation, hence the noclamp calls.
    if (crypto_scalarmult_ed25519_base_noclamp(sB, signature + PointBytes) != 0
        || crypto_scalarmult_ed25519_noclamp(hA, h, key) != 0 || crypto_core_ed25519_sub(r, sB, hA) != 0)
        return false;
    return sodium_memcmp(r, signature, PointBytes) == 0;
}

} // namespace patcher
