/*
 * Turns a password into a text that carries its own cost and salt, and checks typed passwords
 * against it. makeVerifier draws a salt, derives a digest and joins the fields with "$";
 * matchPassword takes them apart and repeats the derivation with the values found there, so a
 * changed default cost leaves stored verifiers usable. The default cost and the random source are
 * shared by the whole process, one atomic, the other behind a mutex.
 */
#include "common/Password.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <atomic>
#include <mutex>

namespace password {
namespace {

constexpr int SaltBytes = 16;
constexpr int DigestBytes = 32;

std::atomic<int> g_defaultIterations{ProductionIterations};

std::mutex g_randomMutex;
RandomSource g_random;

// The lock is held while the source runs, so a replacement source must not call setRandomSource:
// the mutex is not recursive.
bool randomBytes(unsigned char* buffer, int n) {
    std::lock_guard<std::mutex> lock(g_randomMutex);
    if (g_random) return g_random(buffer, n);
    return RAND_bytes(buffer, n) == 1;
}

QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations) {
    QByteArray out(DigestBytes, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                                     reinterpret_cast<const unsigned char*>(salt.constData()),
                                     int(salt.size()), iterations, EVP_sha256(), DigestBytes,
                                     reinterpret_cast<unsigned char*>(out.data()));
    // An empty array signals failure; a success has DigestBytes bytes.
    if (ok != 1) return {};
    return out;
}

bool decodeBase64(const QString& text, QByteArray& out) {
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(),
                                                 QByteArray::AbortOnBase64DecodingErrors);
    if (!result) return false;
    out = *result;
    return true;
}

struct Parsed {
    int iterations = 0;
    QByteArray salt;
    QByteArray digest;
};

// "$pbkdf2-sha256$<n>$<salt>$<digest>" split at "$": "", "pbkdf2-sha256", n, salt, digest.
bool parse(const QString& stored, Parsed& p) {
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 5) return false;
    const QString& n = parts[2];
    // Nine digits at most keep toInt in range (999999999 is below 2147483647); the loop refuses
    // signs and blanks, which toInt would accept.
    if (n.isEmpty() || n.size() > 9) return false;
    for (QChar c : n)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    p.iterations = n.toInt();
    if (p.iterations < 1 || p.iterations > MaxIterations) return false;
    // The salt may be longer than SaltBytes, but the digest must have the exact length that
    // matchPassword compares.
    if (!decodeBase64(parts[3], p.salt) || p.salt.size() < SaltBytes) return false;
    if (!decodeBase64(parts[4], p.digest) || p.digest.size() != DigestBytes) return false;
    return true;
}

}  // namespace

QString makeVerifier(const QString& password, int iterations) {
    if (iterations <= 0) iterations = defaultIterations();
    // parse refuses a higher cost, so a verifier written with one would never match its own
    // password.
    if (iterations > MaxIterations) iterations = MaxIterations;
    QByteArray salt(SaltBytes, '\0');
    if (!randomBytes(reinterpret_cast<unsigned char*>(salt.data()), SaltBytes))
        throw RandomError("Sumber acak gagal: kata kunci tidak dapat disimpan");
    const QByteArray digest = pbkdf2(password.toUtf8(), salt, iterations);
    if (digest.isEmpty()) throw RandomError("Perhitungan kata kunci gagal");
    return QString::fromLatin1(Marker) + QString::number(iterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') +
           QString::fromLatin1(digest.toBase64());
}

bool isVerifier(const QString& stored) { return stored.startsWith(QLatin1String(Marker)); }

bool matchPassword(const QString& stored, const QString& typed) {
    // An empty stored value (NULL reads as empty) is no password: it switches off, never admits.
    if (stored.isEmpty()) return false;
    if (!isVerifier(stored)) return stored == typed;
    Parsed p;
    if (!parse(stored, p)) return false;
    const QByteArray digest = pbkdf2(typed.toUtf8(), p.salt, p.iterations);
    // The size is tested first because a failed derivation is empty and the comparison would read
    // past its end. CRYPTO_memcmp takes the same time wherever the bytes differ.
    return digest.size() == DigestBytes &&
           CRYPTO_memcmp(digest.constData(), p.digest.constData(), DigestBytes) == 0;
}

int defaultIterations() { return g_defaultIterations.load(); }

void setDefaultIterations(int iterations) {
    g_defaultIterations.store(iterations > 0 ? iterations : ProductionIterations);
}

void setRandomSource(RandomSource source) {
    std::lock_guard<std::mutex> lock(g_randomMutex);
    g_random = std::move(source);
}

}  // namespace password
