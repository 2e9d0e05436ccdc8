#pragma once
// Password verifiers: every password the system writes is stored as
//   $pbkdf2-sha256$<iterations>$<salt, base64>$<digest, base64>
// (PBKDF2-HMAC-SHA256, a fresh random salt of 16 bytes, a 32-byte digest). A stored value
// without the leading marker is a plain password of an old file and is compared exactly.

#include <QString>

#include <functional>
#include <stdexcept>

namespace password {

// The fixed leading marker of a verifier.
inline constexpr const char Marker[] = "$pbkdf2-sha256$";

// Production cost; tests lower the default through setDefaultIterations.
inline constexpr int ProductionIterations = 200000;
// Verifiers asking for more than this are taken as damaged (they would stall the program).
inline constexpr int MaxIterations = 10000000;

// The random source failed: no verifier was made, so nothing may be written.
class RandomError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A new verifier of password with a fresh salt; iterations <= 0 takes the default.
// Throws RandomError when the random source fails.
QString makeVerifier(const QString& password, int iterations = 0);

// True when typed is the password that stored holds: for a verifier, PBKDF2 of typed with the
// stored salt and cost equals the stored digest; for a plain value, the two texts are equal
// character for character. An empty stored value, and a verifier that cannot be decoded, match
// nothing.
bool matchPassword(const QString& stored, const QString& typed);

// True when stored begins with the marker (whether or not it can be decoded).
bool isVerifier(const QString& stored);

// The cost of new verifiers when makeVerifier is not given one.
int defaultIterations();
void setDefaultIterations(int iterations);   // <= 0 restores ProductionIterations

// The random source: fills n bytes, false on failure. Tests replace it to see a failure;
// an empty function restores OpenSSL's RAND_bytes.
using RandomSource = std::function<bool(unsigned char* buffer, int n)>;
void setRandomSource(RandomSource source);

}  // namespace password
