#pragma once

#include <random>
#include <string>

namespace Veltrane {

// A pair of doubles. Unlike the other pairs it draws from a generator of its
// own, seeded from the clock on first use (main thread only, not guarded).
class DuoDouble {
public:
    double firstValue = 0.0;
    double secondValue = 0.0;

    DuoDouble() = default;
    DuoDouble(double first, double second) : firstValue(first), secondValue(second) {}
    DuoDouble(double value) : firstValue(value), secondValue(value) {}

    static DuoDouble One() { return DuoDouble(1.0, 1.0); }
    static DuoDouble Zero() { return DuoDouble(0.0, 0.0); }

    // first + u * (second - first), u in [0, 1).
    double Random() const;
    double Clamp(double value) const;
    std::string ToString() const;
    static std::string FormatValue(double value);

    friend bool operator==(const DuoDouble&, const DuoDouble&) = default;

private:
    static std::mt19937_64& Generator();
};

DuoDouble operator*(const DuoDouble& a, const DuoDouble& b);
// Throws std::domain_error when an end of b is zero.
DuoDouble operator/(const DuoDouble& a, const DuoDouble& b);

}  // namespace Veltrane
